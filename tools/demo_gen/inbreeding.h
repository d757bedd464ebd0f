#pragma once

#include "demo_gen/pedigree.h"

#include <vector>

namespace sorvane::demo {

// Pedigree inbreeding coefficient F of every animal, exact for the recorded
// pedigree (animals without recorded parents count as unrelated and not
// inbred), by the method of Meuwissen and Luo: each animal's row of the
// Cholesky factor of the relationship matrix is traced through its ancestors.
// Full siblings share their F, so it is computed once per pair of parents.
std::vector<double> inbreedingCoefficients(const Pedigree &pedigree);

// Within-family variance of each animal's Mendelian sampling, in units of the
// additive variance: 1 without parents, 0.75 − F/4 with one, 0.5 − (Fs + Fd)/4 with two.
std::vector<double> mendelianVariances(const Pedigree &pedigree, const std::vector<double> &f);

// Equivalent complete generations: the sum over known ancestors of (1/2)^g.
std::vector<double> equivalentGenerations(const Pedigree &pedigree);
// Deepest generation traced: 0 without parents, else 1 + the deepest of the parents.
std::vector<int> deepestGenerations(const Pedigree &pedigree);

} // namespace sorvane::demo
