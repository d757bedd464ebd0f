#include "models/mating_plan_by_scanning.h"

#include <algorithm>

namespace sorvane::test {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The residual network of the flow, kept implicitly: a free mare can be
// reached from the source; an allowed, unused pair is an edge mare → stallion
// costing −merit; a planned pair an edge stallion → mare costing +merit; a
// stallion below his capacity has an edge to the sink. Potentials keep every
// reduced cost non-negative, so Dijkstra finds each shortest path.
class ScanningFlow
{
public:
    explicit ScanningFlow(const MatingPlanProblem &p)
        : m_p(p)
        , m_stallionOf(std::size_t(p.mareCount), -1)
        , m_maresOf(std::size_t(p.stallionCount))
        , m_mareP(std::size_t(p.mareCount), 0.0)
        , m_stallionP(std::size_t(p.stallionCount), 0.0)
    {
        // Initial potentials: the shortest distances from the source while
        // nothing is planned (mares at 0, a stallion at his best −merit, the
        // sink at the lowest of those).
        for (int j = 0; j < p.stallionCount; ++j) {
            double best = 0;
            for (int i = 0; i < p.mareCount; ++i) {
                if (p.allowed(i, j))
                    best = std::min(best, -p.meritOf(i, j));
            }
            m_stallionP[std::size_t(j)] = best;
            if (capacity(j) > 0)
                m_sinkP = std::min(m_sinkP, best);
        }
    }

    // Plans one more mare along the cheapest augmenting path; false when no
    // path is left.
    bool augment()
    {
        const int mares = m_p.mareCount;
        const int stallions = m_p.stallionCount;
        std::vector<double> mareDist(std::size_t(mares), kInfinity);
        std::vector<double> stallionDist(std::size_t(stallions), kInfinity);
        std::vector<int> reachedFrom(std::size_t(stallions), -1); // the mare before each stallion
        std::vector<char> settled(std::size_t(stallions), 0);
        double sinkDist = kInfinity;
        int lastStallion = -1;

        const auto relaxFrom = [&](int mare) {
            const double base = mareDist[std::size_t(mare)];
            for (int j = 0; j < stallions; ++j) {
                if (settled[std::size_t(j)] || j == m_stallionOf[std::size_t(mare)] || !m_p.allowed(mare, j))
                    continue;
                const double d =
                    base + reduced(-m_p.meritOf(mare, j), m_mareP[std::size_t(mare)], m_stallionP[std::size_t(j)]);
                if (d < stallionDist[std::size_t(j)]) {
                    stallionDist[std::size_t(j)] = d;
                    reachedFrom[std::size_t(j)] = mare;
                }
            }
        };
        // A free mare's only way in is from the source, so her distance is final.
        for (int i = 0; i < mares; ++i) {
            if (m_stallionOf[std::size_t(i)] < 0) {
                mareDist[std::size_t(i)] = std::max(0.0, -m_mareP[std::size_t(i)]);
                relaxFrom(i);
            }
        }
        while (true) {
            int next = -1;
            for (int j = 0; j < stallions; ++j) {
                if (!settled[std::size_t(j)] && stallionDist[std::size_t(j)] < kInfinity
                    && (next < 0 || stallionDist[std::size_t(j)] < stallionDist[std::size_t(next)]))
                    next = j;
            }
            if (next < 0 || sinkDist <= stallionDist[std::size_t(next)])
                break;
            settled[std::size_t(next)] = 1;
            const double d = stallionDist[std::size_t(next)];
            if (int(m_maresOf[std::size_t(next)].size()) < capacity(next)) {
                const double toSink = d + reduced(0, m_stallionP[std::size_t(next)], m_sinkP);
                if (toSink < sinkDist) {
                    sinkDist = toSink;
                    lastStallion = next;
                }
            }
            // A planned mare's only way in is from her stallion.
            for (const int mare : m_maresOf[std::size_t(next)]) {
                mareDist[std::size_t(mare)] =
                    d + reduced(m_p.meritOf(mare, next), m_stallionP[std::size_t(next)], m_mareP[std::size_t(mare)]);
                relaxFrom(mare);
            }
        }
        if (lastStallion < 0)
            return false;

        for (int i = 0; i < mares; ++i)
            m_mareP[std::size_t(i)] += std::min(mareDist[std::size_t(i)], sinkDist);
        for (int j = 0; j < stallions; ++j)
            m_stallionP[std::size_t(j)] += std::min(stallionDist[std::size_t(j)], sinkDist);
        m_sinkP += sinkDist;

        // Walk the path back: each mare on it moves to the stallion after her.
        for (int stallion = lastStallion; stallion >= 0;) {
            const int mare = reachedFrom[std::size_t(stallion)];
            const int previous = m_stallionOf[std::size_t(mare)];
            if (previous >= 0) {
                auto &list = m_maresOf[std::size_t(previous)];
                list.erase(std::find(list.begin(), list.end(), mare));
            }
            m_stallionOf[std::size_t(mare)] = stallion;
            m_maresOf[std::size_t(stallion)].push_back(mare);
            stallion = previous;
        }
        return true;
    }

    const std::vector<int> &stallionOf() const { return m_stallionOf; }

private:
    int capacity(int stallion) const
    {
        return std::size_t(stallion) < m_p.capacity.size() ? m_p.capacity[std::size_t(stallion)] : 0;
    }
    // Reduced cost of an edge; rounding can leave a zero a hair below zero,
    // which Dijkstra must not see.
    static double reduced(double cost, double fromP, double toP) { return std::max(0.0, cost + fromP - toP); }

    const MatingPlanProblem &m_p;
    std::vector<int> m_stallionOf;
    std::vector<std::vector<int>> m_maresOf;
    std::vector<double> m_mareP;
    std::vector<double> m_stallionP;
    double m_sinkP = 0;
};

} // namespace

MatingPlanSolution solveMatingPlanByScanning(const MatingPlanProblem &problem)
{
    if (problem.mareCount <= 0 || problem.stallionCount <= 0)
        return MatingPlanSolution::of(problem, std::vector<int>(std::size_t(std::max(problem.mareCount, 0)), -1));
    ScanningFlow flow(problem);
    for (int planned = 0; planned < problem.mareCount && flow.augment(); ++planned) { }
    return MatingPlanSolution::of(problem, flow.stallionOf());
}

} // namespace sorvane::test
