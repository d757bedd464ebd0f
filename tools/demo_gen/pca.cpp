/*
 * Finds the main axes of variation among genotyped animals. principalComponents() standardises the
 * markers, forms the animal-by-animal relationship matrix, and narrows it to a small block by
 * repeated multiply() and orthonormalise() calls. symmetricEigen() then solves the small problem,
 * and its solution is mapped back to one score per animal and component. No random numbers are
 * used, so equal input gives equal scores. Mind the two layouts: in the block each inner vector is
 * a whole column, while symmetricEigen() returns eigenvectors as vectors[row][column].
 */
#include "demo_gen/pca.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sorvane::demo {

namespace {

using Matrix = std::vector<std::vector<double>>;

// Works in place from the first column on, since each column is cleared of the unit-length ones
// before it. The dot product is taken from the column as already reduced, which loses less
// orthogonality to rounding than using the original column.
void orthonormalise(Matrix &columns) // modified Gram–Schmidt over column vectors
{
    for (std::size_t j = 0; j < columns.size(); ++j) {
        for (std::size_t k = 0; k < j; ++k) {
            const double dot = std::inner_product(columns[j].begin(), columns[j].end(), columns[k].begin(), 0.0);
            for (std::size_t i = 0; i < columns[j].size(); ++i)
                columns[j][i] -= dot * columns[k][i];
        }
        const double norm =
            std::sqrt(std::inner_product(columns[j].begin(), columns[j].end(), columns[j].begin(), 0.0));
        // A column with nothing left after the subtractions becomes zeros instead of being divided
        // by zero.
        for (double &x : columns[j])
            x = norm > 0 ? x / norm : 0;
    }
}

// Each inner vector of columns and of the result is one column, so out[c] is g times columns[c].
Matrix multiply(const Matrix &g, const Matrix &columns)
{
    Matrix out(columns.size(), std::vector<double>(g.size(), 0.0));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        for (std::size_t i = 0; i < g.size(); ++i)
            out[c][i] = std::inner_product(g[i].begin(), g[i].end(), columns[c].begin(), 0.0);
    }
    return out;
}

} // namespace

// Takes the matrix by value because the rotations overwrite it until its diagonal holds the
// eigenvalues.
void symmetricEigen(Matrix a, std::vector<double> &values, Matrix &vectors)
{
    const std::size_t n = a.size();
    vectors.assign(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        vectors[i][i] = 1;
    // Each sweep visits every pair above the diagonal once. The sweeps end when the squared
    // off-diagonal entries sum to less than 1e-22, or after 100 rounds.
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q)
                off += a[p][q] * a[p][q];
        if (off < 1e-22)
            break;
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                // An entry this small needs no rotation, and dividing by it below could overflow.
                if (std::abs(a[p][q]) < 1e-300)
                    continue;
                // Picks the rotation that makes a[p][q] zero, using the smaller root t so that the
                // angle is at most 45 degrees. For the matrix 2 1 / 1 2, theta is 0, t is 1 and c
                // = s = 0.7071; the diagonal becomes 1 and 3 and the off-diagonal 0.
                const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const double t = (theta >= 0 ? 1 : -1) / (std::abs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1);
                const double s = t * c;
                for (std::size_t k = 0; k < n; ++k) { // A ← A J (columns p, q)
                    const double akp = a[k][p], akq = a[k][q];
                    a[k][p] = c * akp - s * akq;
                    a[k][q] = s * akp + c * akq;
                }
                // Must follow the column pass and work on its results; the two together keep the
                // matrix symmetric and its eigenvalues unchanged.
                for (std::size_t k = 0; k < n; ++k) { // A ← J' A (rows p, q)
                    const double apk = a[p][k], aqk = a[q][k];
                    a[p][k] = c * apk - s * aqk;
                    a[q][k] = s * apk + c * aqk;
                }
                // Collects the same rotation in the columns of vectors, so that they end up as the
                // eigenvectors.
                for (std::size_t k = 0; k < n; ++k) {
                    const double vkp = vectors[k][p], vkq = vectors[k][q];
                    vectors[k][p] = c * vkp - s * vkq;
                    vectors[k][q] = s * vkp + c * vkq;
                }
            }
        }
    }
    // Sorting indices instead of values lets each eigenvalue and its column move together.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return a[x][x] > a[y][y]; });
    values.clear();
    Matrix sorted(n, std::vector<double>(n));
    for (std::size_t j = 0; j < n; ++j) {
        values.push_back(a[order[j]][order[j]]);
        for (std::size_t k = 0; k < n; ++k)
            sorted[k][j] = vectors[k][order[j]];
    }
    vectors = std::move(sorted);
}

// Fewer than three animals give an empty result. All rows must be as long as the first, whose
// length sets the number of markers.
PcaResult principalComponents(const std::vector<std::vector<std::uint8_t>> &genotypes, int components)
{
    PcaResult result;
    const std::size_t n = genotypes.size();
    if (n < 3)
        return result;
    const std::size_t m = genotypes.front().size();
    // Standardised genotypes, marker by marker.
    Matrix z(n);
    for (auto &row : z)
        row.reserve(m);
    // Genotypes 0, 1, 1, 2 give p = 4 / 8 = 0.5 and sd = 0.7071, so the standardised values are
    // -1.414, 0, 0 and 1.414. A marker with p at 0 or 1 has sd 0 and could not be divided.
    for (std::size_t j = 0; j < m; ++j) {
        double sum = 0;
        for (const auto &g : genotypes)
            sum += g[j];
        const double p = sum / (2.0 * double(n));
        if (p <= 0 || p >= 1)
            continue;
        const double sd = std::sqrt(2 * p * (1 - p));
        for (std::size_t i = 0; i < n; ++i)
            z[i].push_back((genotypes[i][j] - 2 * p) / sd);
    }
    // Dividing by the number of markers kept makes each relationship an average, comparable
    // between chips of different size.
    const double used = double(z.front().size());
    Matrix g(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = i; k < n; ++k) {
            const double v = std::inner_product(z[i].begin(), z[i].end(), z[k].begin(), 0.0) / used;
            g[i][k] = g[k][i] = v;
        }
    }
    // Subspace iteration on a block a little wider than the components wanted.
    const std::size_t k = std::min<std::size_t>(n, std::size_t(components) + 6);
    // The six extra columns make the wanted ones converge faster; k stops at n because n animals
    // allow no more independent vectors.
    Matrix q(k, std::vector<double>(n));
    // A fixed, uneven start in place of random numbers, so that runs repeat exactly.
    for (std::size_t c = 0; c < k; ++c)
        for (std::size_t i = 0; i < n; ++i)
            q[c][i] = std::sin(double((c + 1) * (i + 1)) * 0.7548776662) + (i % (c + 2) == 0 ? 0.5 : 0.0);
    orthonormalise(q);
    // Always 300 rounds, with no convergence test. Without orthonormalising after each product,
    // the columns would all drift towards the leading eigenvector.
    for (int iteration = 0; iteration < 300; ++iteration) {
        q = multiply(g, q);
        orthonormalise(q);
    }
    // Projects the large matrix onto the block: h is only k by k, and its eigenvectors say how to
    // mix the columns of q.
    const Matrix gq = multiply(g, q);
    Matrix h(k, std::vector<double>(k));
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = 0; b < k; ++b)
            h[a][b] = std::inner_product(q[a].begin(), q[a].end(), gq[b].begin(), 0.0);
    for (std::size_t a = 0; a < k; ++a) // symmetrise rounding noise
        for (std::size_t b = a + 1; b < k; ++b)
            h[a][b] = h[b][a] = (h[a][b] + h[b][a]) / 2;
    std::vector<double> values;
    Matrix vectors;
    symmetricEigen(h, values, vectors);

    // Can be fewer than asked for: 5 animals and 10 components give k = 5 and five scores each.
    const std::size_t kept = std::min<std::size_t>(std::size_t(components), k);
    result.scores.assign(n, std::vector<double>(kept));
    for (std::size_t c = 0; c < kept; ++c) {
        std::vector<double> v(n, 0.0);
        for (std::size_t b = 0; b < k; ++b)
            for (std::size_t i = 0; i < n; ++i)
                v[i] += vectors[b][c] * q[b][i];
        // A fixed sign: the entry of largest magnitude is positive.
        const auto big =
            std::max_element(v.begin(), v.end(), [](double x, double y) { return std::abs(x) < std::abs(y); });
        const double sign = *big < 0 ? -1 : 1;
        // Rounding can leave a tiny negative eigenvalue, whose square root would be NaN. The clamp
        // affects the scores only; the eigenvalue is reported as found.
        const double scale = std::sqrt(std::max(values[c], 0.0)) * sign;
        for (std::size_t i = 0; i < n; ++i)
            result.scores[i][c] = v[i] * scale;
        result.eigenvalues.push_back(values[c]);
    }
    return result;
}

} // namespace sorvane::demo
