#pragma once

#include <array>

namespace sorvane::demo {

// Probabilities that a foal carries 0, 1 or 2 copies of an allele, from the
// copies its sire and dam carry: each parent passes the allele with
// probability copies / 2, independently (a Punnett square).
using CopyOdds = std::array<double, 3>;
CopyOdds foalCopies(int sireCopies, int damCopies);

// The foal's body size outlook from the parents' copies at LCORL, ZFAT and
// LASP1 (in that order): the chance of each BSI class 1 … 10 (the index
// rounded half up), the expected index, and the expected body-size points of
// the compatibility score.
struct BsiOutlook
{
    std::array<double, 10> classes{};
    double expectedMean = 0;
    double expectedPoints = 0;
};
BsiOutlook bsiOutlook(const std::array<int, 3> &sire, const std::array<int, 3> &dam);
int bsiClass(double index);

} // namespace sorvane::demo
