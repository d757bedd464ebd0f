#pragma once

#include <cstdint>
#include <vector>

namespace sorvane::demo {

struct PcaResult
{
    std::vector<double> eigenvalues; // largest first
    std::vector<std::vector<double>> scores; // per animal, one coordinate per component
};

// Principal components of genotypes (copies 0, 1, 2 per marker and animal):
// each marker is centred and scaled by its binomial standard deviation, the
// animals' genomic relationship matrix is formed, and its leading
// eigenvectors are found by subspace iteration with a Rayleigh–Ritz step.
// An animal's score on a component is its eigenvector entry times the square
// root of the eigenvalue. Monomorphic markers are skipped.
PcaResult principalComponents(const std::vector<std::vector<std::uint8_t>> &genotypes, int components);

// Eigenvalues and eigenvectors (columns of `vectors`) of a small symmetric
// matrix by cyclic Jacobi rotations, largest eigenvalue first.
void symmetricEigen(std::vector<std::vector<double>> matrix, std::vector<double> &values,
                    std::vector<std::vector<double>> &vectors);

} // namespace sorvane::demo
