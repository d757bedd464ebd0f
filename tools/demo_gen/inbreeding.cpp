/*
 * Computes inbreeding, Mendelian sampling variances and pedigree depth from parent indices, where
 * a negative index means an unknown parent. The passes run once from the first animal to the last
 * and read results already stored for the parents, so parents must stand before their offspring in
 * the pedigree. The inbreeding pass and the variance function feed each other: an animal's
 * variance needs its parents' F, and its own F needs the variances of its ancestors.
 */
#include "demo_gen/inbreeding.h"

#include <algorithm>
#include <cstdint>
#include <queue>
#include <unordered_map>

namespace sorvane::demo {

namespace {

// With one parent known, max() picks it, since the unknown one is negative. Two parents with F =
// 0.25 each give 0.5 - 0.25 × 0.5 = 0.375.
double variance(int s, int d, const std::vector<double> &f)
{
    if (s >= 0 && d >= 0)
        return 0.5 - 0.25 * (f[std::size_t(s)] + f[std::size_t(d)]);
    if (s >= 0 || d >= 0)
        return 0.75 - 0.25 * f[std::size_t(std::max(s, d))];
    return 1.0;
}

} // namespace

std::vector<double> mendelianVariances(const Pedigree &pedigree, const std::vector<double> &f)
{
    std::vector<double> d(static_cast<std::size_t>(pedigree.size()));
    for (int i = 0; i < pedigree.size(); ++i)
        d[std::size_t(i)] = variance(pedigree.sire[std::size_t(i)], pedigree.dam[std::size_t(i)], f);
    return d;
}

std::vector<double> inbreedingCoefficients(const Pedigree &pedigree)
{
    const auto n = std::size_t(pedigree.size());
    // row and queued are scratch space shared by the animals and must be all zero again before the
    // next one starts.
    std::vector<double> f(n, 0.0), d(n, 1.0), row(n, 0.0);
    std::vector<char> queued(n, 0);
    std::unordered_map<std::uint64_t, double> byParents;
    std::priority_queue<int> ancestors; // youngest first: every descendant is done before its parents

    for (std::size_t i = 0; i < n; ++i) {
        const int s = pedigree.sire[i];
        const int dm = pedigree.dam[i];
        // Set before either shortcut below, because descendants need this variance even when the
        // animal's own F is not traced.
        d[i] = variance(s, dm, f);
        if (s < 0 || dm < 0)
            continue; // F = 0: without both parents nothing can be identical by descent
        // Ordering the pair gives the same key whichever way round the two parents stand. Both are
        // non-negative here, so each fits its 32-bit half.
        const std::uint64_t key = (std::uint64_t(std::min(s, dm)) << 32) | std::uint64_t(std::max(s, dm));
        if (const auto it = byParents.find(key); it != byParents.end()) {
            f[i] = it->second;
            continue;
        }
        // Row i of L, where A = L D L': L(i,i) = 1 and each ancestor receives
        // half of each of its offspring's entries. A(i,i) = sum of L(i,j)^2 d(j).
        double diagonal = 0;
        // Example: full siblings from unrelated founders are mated. The foal adds 1 × 0.5, its
        // parents 0.25 × 0.5 each and the two founders, reached twice, 0.25 × 1 each: 1.25 in
        // total, so F = 0.25.
        row[i] = 1.0;
        ancestors.push(int(i));
        queued[i] = 1;
        while (!ancestors.empty()) {
            const auto j = std::size_t(ancestors.top());
            ancestors.pop();
            const double lij = row[j];
            diagonal += lij * lij * d[j];
            for (const int p : {pedigree.sire[j], pedigree.dam[j]}) {
                if (p < 0)
                    continue;
                // An ancestor reached by several paths is queued once while its shares add up
                // below. Queuing it twice would count it before its entry was complete.
                if (!queued[std::size_t(p)]) {
                    queued[std::size_t(p)] = 1;
                    ancestors.push(p);
                }
                row[std::size_t(p)] += 0.5 * lij;
            }
            row[j] = 0;
            queued[j] = 0;
        }
        f[i] = diagonal - 1.0;
        byParents.emplace(key, f[i]);
    }
    return f;
}

// A foal of two founders gets 1.0, one with a single known founder parent 0.5, and one with four
// founder grandparents 2.0.
std::vector<double> equivalentGenerations(const Pedigree &pedigree)
{
    std::vector<double> eg(std::size_t(pedigree.size()), 0.0);
    for (std::size_t i = 0; i < eg.size(); ++i) {
        for (const int p : {pedigree.sire[i], pedigree.dam[i]}) {
            if (p >= 0)
                eg[i] += 0.5 * (1.0 + eg[std::size_t(p)]);
        }
    }
    return eg;
}

// One known parent is enough to deepen the count: a sire at 3 and a dam at 1 give 4.
std::vector<int> deepestGenerations(const Pedigree &pedigree)
{
    std::vector<int> depth(std::size_t(pedigree.size()), 0);
    for (std::size_t i = 0; i < depth.size(); ++i) {
        for (const int p : {pedigree.sire[i], pedigree.dam[i]}) {
            if (p >= 0)
                depth[i] = std::max(depth[i], 1 + depth[std::size_t(p)]);
        }
    }
    return depth;
}

} // namespace sorvane::demo
