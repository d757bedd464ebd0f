/*
 * Turns the parents' allele copies into foal genotype odds, then weights the index and points of
 * the 27 three-locus combinations by their probability, treating the loci as independent.
 */
#include "demo_gen/punnett.h"

#include "demo_gen/loci.h"
#include "demo_gen/score.h"

#include <algorithm>
#include <cmath>

namespace sorvane::demo {

CopyOdds foalCopies(int sireCopies, int damCopies)
{
    const double s = sireCopies / 2.0;
    const double d = damCopies / 2.0;
    // Sire with 1 copy, dam with 2: s = 0.5 and d = 1 give {0, 0.5, 0.5}.
    return {(1 - s) * (1 - d), s * (1 - d) + d * (1 - s), s * d};
}

int bsiClass(double index)
{
    // Half goes up, so 4.5 becomes 5; the clamp keeps the class minus 1 a valid index into the ten
    // classes.
    return std::clamp(int(std::floor(index + 0.5)), 1, 10);
}

BsiOutlook bsiOutlook(const std::array<int, 3> &sire, const std::array<int, 3> &dam)
{
    const CopyOdds l = foalCopies(sire[0], dam[0]);
    const CopyOdds z = foalCopies(sire[1], dam[1]);
    const CopyOdds a = foalCopies(sire[2], dam[2]);
    BsiOutlook out;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
                const double p = l[std::size_t(i)] * z[std::size_t(j)] * a[std::size_t(k)];
                if (p == 0)
                    continue;
                const double index = bodySizeIndex(i, j, k);
                out.classes[std::size_t(bsiClass(index) - 1)] += p;
                out.expectedMean += p * index;
                out.expectedPoints += p * bsiPoints(index);
            }
        }
    }
    return out;
}

} // namespace sorvane::demo
