#include "demo_gen/kinship.h"

#include <algorithm>
#include <thread>

namespace sorvane::demo {

KinshipCalculator::KinshipCalculator(const Pedigree &pedigree, std::vector<double> mendelianVariances)
    : m_pedigree(pedigree)
    , m_d(std::move(mendelianVariances))
{
}

std::vector<double> KinshipCalculator::column(int animal) const
{
    const auto n = std::size_t(m_pedigree.size());
    std::vector<double> u(n, 0.0);
    // Backward: u solves (I - P)' u = e(animal); only its ancestors receive a share.
    u[std::size_t(animal)] = 1.0;
    for (int i = animal; i >= 0; --i) {
        const double ui = u[std::size_t(i)];
        if (ui == 0)
            continue;
        const int s = m_pedigree.sire[std::size_t(i)];
        const int d = m_pedigree.dam[std::size_t(i)];
        if (s >= 0)
            u[std::size_t(s)] += 0.5 * ui;
        if (d >= 0)
            u[std::size_t(d)] += 0.5 * ui;
    }
    // Forward: y solves (I - P) y = D u; every animal gets half of each parent's value.
    for (std::size_t i = 0; i < n; ++i) {
        const int s = m_pedigree.sire[i];
        const int d = m_pedigree.dam[i];
        double y = m_d[i] * u[i];
        if (s >= 0)
            y += 0.5 * u[std::size_t(s)];
        if (d >= 0)
            y += 0.5 * u[std::size_t(d)];
        u[i] = y; // u[i] is no longer needed once read, so the column reuses it
    }
    for (double &x : u)
        x *= 0.5;
    return u;
}

std::vector<std::vector<double>> KinshipCalculator::table(const std::vector<int> &columns,
                                                          const std::vector<int> &rows) const
{
    std::vector<std::vector<double>> out(columns.size());
    const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    auto work = [&](unsigned w) {
        for (std::size_t c = w; c < columns.size(); c += workers) {
            const std::vector<double> col = column(columns[c]);
            out[c].reserve(rows.size());
            for (const int r : rows)
                out[c].push_back(col[std::size_t(r)]);
        }
    };
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w)
        threads.emplace_back(work, w);
    work(0);
    for (auto &t : threads)
        t.join();
    return out;
}

} // namespace sorvane::demo
