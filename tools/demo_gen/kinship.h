#pragma once

#include "demo_gen/pedigree.h"

#include <vector>

namespace sorvane::demo {

// Exact kinship coefficients from the pedigree by Colleau's indirect method:
// a column of the relationship matrix A = T D T' is one backward pass up
// through the ancestors of the animal and one forward pass down the whole
// pedigree, so a table of many mares by a few hundred stallions costs a few
// hundred linear passes. Kinship is half the relationship: 0.5 for an
// outbred animal with itself, 0.25 for parent and offspring or full siblings.
class KinshipCalculator
{
public:
    KinshipCalculator(const Pedigree &pedigree, std::vector<double> mendelianVariances);

    // Kinship of `animal` with every animal of the pedigree.
    std::vector<double> column(int animal) const;

    // Kinship of each of `columns` with each of `rows`: result[c][r]. The
    // columns are shared out over the machine's cores.
    std::vector<std::vector<double>> table(const std::vector<int> &columns, const std::vector<int> &rows) const;

private:
    const Pedigree &m_pedigree;
    std::vector<double> m_d;
};

} // namespace sorvane::demo
