#include "models/mating_plan.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sorvane {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Reduced cost of an edge; rounding can leave a zero a hair below zero,
// which Dijkstra must not see.
double reduced(double cost, double fromP, double toP)
{
    return std::max(0.0, cost + fromP - toP);
}

// The free mares of one stallion, cheapest first (then by index): his allowed
// mares in that order, linked past those planned since.
class FreeMares
{
public:
    // byCost: his allowed mares with their costs, cheapest first.
    explicit FreeMares(const std::vector<std::pair<double, int>> &byCost)
        : m_costs(byCost.size())
        , m_mares(byCost.size())
        , m_next(m_mares.size() + 1)
        , m_previous(m_mares.size())
    {
        // Place k links to k + 1; the last link, at the end, heads the list.
        const int end = int(m_mares.size());
        for (int k = 0; k < end; ++k) {
            m_costs[std::size_t(k)] = byCost[std::size_t(k)].first;
            m_mares[std::size_t(k)] = byCost[std::size_t(k)].second;
            m_next[std::size_t(k)] = k + 1;
            m_previous[std::size_t(k)] = k == 0 ? end : k - 1;
        }
        m_next[std::size_t(end)] = 0;
    }

    int end() const { return int(m_mares.size()); }
    int first() const { return m_next.back(); }
    int next(int place) const { return m_next[std::size_t(place)]; }
    int mareAt(int place) const { return m_mares[std::size_t(place)]; }
    double costAt(int place) const { return m_costs[std::size_t(place)]; }

    void remove(int place)
    {
        const int before = m_previous[std::size_t(place)];
        const int after = m_next[std::size_t(place)];
        m_next[std::size_t(before)] = after;
        if (after != end())
            m_previous[std::size_t(after)] = before;
    }

private:
    std::vector<double> m_costs; // kept beside the mares, as a search reads them in this order
    std::vector<int> m_mares;
    std::vector<int> m_next; // per place, the next free place; end() for none
    std::vector<int> m_previous; // per place, the free place before; end() for none
};

// The residual network of the flow, kept implicitly: a free mare can be
// reached from the source; an allowed, unused pair is an edge mare → stallion
// costing −merit; a planned pair an edge stallion → mare costing +merit; a
// stallion below his capacity has an edge to the sink. Potentials keep every
// reduced cost non-negative, so Dijkstra finds each shortest path.
//
// A mare once planned stays planned (a path only moves her to another
// stallion), and a free mare's potential stays 0, so her distance to a
// stallion depends on her cost alone and grows with it: each stallion keeps
// his free mares cheapest first, and a path search looks at the cheapest of
// them only, not at every free mare against every stallion.
class PlanFlow
{
public:
    explicit PlanFlow(const MatingPlanProblem &p)
        : m_p(p)
        , m_mares(std::size_t(p.mareCount))
        , m_stallions(std::size_t(p.stallionCount))
        , m_cost(p.merit.size(), kInfinity)
        , m_stallionOf(m_mares, -1)
        , m_maresOf(m_stallions)
        , m_mareP(m_mares, 0.0)
        , m_stallionP(m_stallions, 0.0)
        , m_placeOf(m_mares * m_stallions, -1)
        , m_mareDist(m_mares)
        , m_stallionDist(m_stallions)
        , m_reachedFrom(m_stallions)
        , m_openDist(m_stallions)
    {
        for (std::size_t k = 0; k < m_cost.size(); ++k) {
            if (!std::isnan(p.merit[k]))
                m_cost[k] = -p.merit[k];
        }
        // Initial potentials: the shortest distances from the source while
        // nothing is planned (mares at 0, a stallion at his best −merit, the
        // sink at the lowest of those).
        m_free.reserve(m_stallions);
        std::vector<double> column(m_mares);
        std::vector<int> allowed;
        std::vector<std::pair<double, int>> byCost;
        for (std::size_t j = 0; j < m_stallions; ++j) {
            double best = 0;
            allowed.clear();
            for (std::size_t i = 0; i < m_mares; ++i) {
                const double c = cost(i, j);
                column[i] = c;
                if (c == kInfinity)
                    continue;
                best = std::min(best, c);
                allowed.push_back(int(i));
            }
            m_stallionP[j] = best;
            if (capacity(j) > 0)
                m_sinkP = std::min(m_sinkP, best);
            // Cheapest first; equal costs keep the mares' order.
            std::stable_sort(allowed.begin(), allowed.end(),
                             [&](int a, int b) { return column[std::size_t(a)] < column[std::size_t(b)]; });
            byCost.clear();
            for (const int i : allowed)
                byCost.emplace_back(column[std::size_t(i)], i);
            for (std::size_t k = 0; k < byCost.size(); ++k)
                m_placeOf[std::size_t(byCost[k].second) * m_stallions + j] = int(k);
            m_free.emplace_back(byCost);
        }
    }

    // Plans one more mare along the cheapest augmenting path; false when no
    // path is left.
    bool augment()
    {
        std::fill(m_mareDist.begin(), m_mareDist.end(), kInfinity);
        std::fill(m_stallionDist.begin(), m_stallionDist.end(), kInfinity);
        std::fill(m_reachedFrom.begin(), m_reachedFrom.end(), -1); // the mare before each stallion
        std::fill(m_openDist.begin(), m_openDist.end(), kInfinity);
        double sinkDist = kInfinity;
        int lastStallion = -1;

        // A free mare's only way in is from the source, so her distance is final.
        for (std::size_t i = 0; i < m_mares; ++i) {
            if (m_stallionOf[i] < 0)
                m_mareDist[i] = std::max(0.0, -m_mareP[i]);
        }
        for (std::size_t j = 0; j < m_stallions; ++j)
            reachFromFreeMares(j);
        while (true) {
            const int next = nearestOpenStallion();
            if (next < 0 || sinkDist <= m_stallionDist[std::size_t(next)])
                break;
            const std::size_t n = std::size_t(next);
            m_openDist[n] = kInfinity;
            const double d = m_stallionDist[n];
            if (int(m_maresOf[n].size()) < capacity(n)) {
                const double toSink = d + reduced(0, m_stallionP[n], m_sinkP);
                if (toSink < sinkDist) {
                    sinkDist = toSink;
                    lastStallion = next;
                }
            }
            // A planned mare's only way in is from her stallion.
            for (const int mare : m_maresOf[n]) {
                const std::size_t i = std::size_t(mare);
                m_mareDist[i] = d + reduced(-cost(i, n), m_stallionP[n], m_mareP[i]);
                relaxFromPlannedMare(i);
            }
        }
        if (lastStallion < 0)
            return false;

        for (std::size_t i = 0; i < m_mares; ++i)
            m_mareP[i] += std::min(m_mareDist[i], sinkDist);
        for (std::size_t j = 0; j < m_stallions; ++j)
            m_stallionP[j] += std::min(m_stallionDist[j], sinkDist);
        m_sinkP += sinkDist;

        // Walk the path back: each mare on it moves to the stallion after her;
        // the first, a free mare until now, leaves the stallions' free lists.
        for (int stallion = lastStallion; stallion >= 0;) {
            const int mare = m_reachedFrom[std::size_t(stallion)];
            const int previous = m_stallionOf[std::size_t(mare)];
            if (previous >= 0) {
                auto &list = m_maresOf[std::size_t(previous)];
                list.erase(std::find(list.begin(), list.end(), mare));
            } else {
                markPlanned(std::size_t(mare));
            }
            m_stallionOf[std::size_t(mare)] = stallion;
            m_maresOf[std::size_t(stallion)].push_back(mare);
            stallion = previous;
        }
        return true;
    }

    const std::vector<int> &stallionOf() const { return m_stallionOf; }

private:
    int capacity(std::size_t stallion) const
    {
        return stallion < m_p.capacity.size() ? m_p.capacity[stallion] : 0;
    }
    double cost(std::size_t mare, std::size_t stallion) const { return m_cost[mare * m_stallions + stallion]; }

    // The stallion's distance through the free mares: that of the cheapest,
    // reached from the first by index among the free mares as near (they are
    // the next cheapest, as the distance grows with the cost).
    void reachFromFreeMares(std::size_t j)
    {
        const FreeMares &free = m_free[j];
        int place = free.first();
        if (place == free.end())
            return;
        const double toP = m_stallionP[j];
        int from = free.mareAt(place);
        const double best = reduced(free.costAt(place), 0.0, toP);
        for (place = free.next(place); place != free.end(); place = free.next(place)) {
            if (reduced(free.costAt(place), 0.0, toP) > best)
                break;
            from = std::min(from, free.mareAt(place));
        }
        m_stallionDist[j] = best;
        m_openDist[j] = best;
        m_reachedFrom[j] = from;
    }

    // The open stallion nearest the source, the first by index among equals; −1 when none is open.
    int nearestOpenStallion() const
    {
        const double *open = m_openDist.data();
        double nearest = kInfinity;
        std::size_t j = 0;
#if defined(__SSE2__)
        __m128d nearestV = _mm_set1_pd(kInfinity);
        for (; j + 2 <= m_stallions; j += 2)
            nearestV = _mm_min_pd(nearestV, _mm_loadu_pd(open + j));
        double lanes[2];
        _mm_storeu_pd(lanes, nearestV);
        nearest = std::min(lanes[0], lanes[1]);
#endif
        for (; j < m_stallions; ++j)
            nearest = std::min(nearest, open[j]);
        if (nearest == kInfinity)
            return -1;
        return int(std::find(open, open + m_stallions, nearest) - open);
    }

    void markPlanned(std::size_t mare)
    {
        for (std::size_t j = 0; j < m_stallions; ++j) {
            if (const int place = m_placeOf[mare * m_stallions + j]; place >= 0)
                m_free[j].remove(place);
        }
    }

    // Relaxes every stallion from a planned mare. An excluded pair costs
    // infinity and so reaches nobody; a settled stallion (her own among them)
    // is already at least as near as anything reached through her, and the
    // strict comparison leaves him as he is (and out of the open ones).
    void relaxFromPlannedMare(std::size_t i)
    {
        const double base = m_mareDist[i];
        const double fromP = m_mareP[i];
        const double *costs = m_cost.data() + i * m_stallions;
        std::size_t j = 0;
#if defined(__SSE2__)
        // Two stallions at a time, with the same operations in the same order
        // as one at a time (a maximum with zero second gives zero for −0, as
        // std::max(0.0, x) does).
        const __m128d baseV = _mm_set1_pd(base);
        const __m128d fromPV = _mm_set1_pd(fromP);
        const __m128d zero = _mm_setzero_pd();
        for (; j + 2 <= m_stallions; j += 2) {
            const __m128d toP = _mm_loadu_pd(m_stallionP.data() + j);
            const __m128d r = _mm_max_pd(_mm_sub_pd(_mm_add_pd(_mm_loadu_pd(costs + j), fromPV), toP), zero);
            const __m128d d = _mm_add_pd(baseV, r);
            const int closer = _mm_movemask_pd(_mm_cmplt_pd(d, _mm_loadu_pd(m_stallionDist.data() + j)));
            if (closer == 0)
                continue;
            double lanes[2];
            _mm_storeu_pd(lanes, d);
            for (int lane = 0; lane < 2; ++lane) {
                if (closer & (1 << lane)) {
                    m_stallionDist[j + std::size_t(lane)] = lanes[lane];
                    m_openDist[j + std::size_t(lane)] = lanes[lane];
                    m_reachedFrom[j + std::size_t(lane)] = int(i);
                }
            }
        }
#endif
        for (; j < m_stallions; ++j) {
            const double d = base + reduced(costs[j], fromP, m_stallionP[j]);
            if (d < m_stallionDist[j]) {
                m_stallionDist[j] = d;
                m_openDist[j] = d;
                m_reachedFrom[j] = int(i);
            }
        }
    }

    const MatingPlanProblem &m_p;
    std::size_t m_mares;
    std::size_t m_stallions;
    // −merit of each pair, mare-major; infinity where the pair is excluded.
    std::vector<double> m_cost;
    std::vector<int> m_stallionOf;
    std::vector<std::vector<int>> m_maresOf;
    std::vector<double> m_mareP;
    std::vector<double> m_stallionP;
    double m_sinkP = 0;
    std::vector<FreeMares> m_free; // per stallion
    // Mare-major: the place of each allowed pair in the stallion's free list; −1 when excluded.
    std::vector<int> m_placeOf;
    // The current path search's distances, kept between searches to spare allocations.
    std::vector<double> m_mareDist;
    std::vector<double> m_stallionDist;
    std::vector<int> m_reachedFrom;
    // The distances of the stallions reached and not settled yet; infinity for the others.
    std::vector<double> m_openDist;
};

} // namespace

MatingPlanProblem::MatingPlanProblem(int mares, int stallions, int maresPerStallion)
    : mareCount(mares)
    , stallionCount(stallions)
    , merit(std::size_t(mares) * std::size_t(stallions), kExcluded)
    , capacity(std::size_t(stallions), maresPerStallion)
{
}

MatingPlanSolution MatingPlanSolution::of(const MatingPlanProblem &problem, std::vector<int> stallionOf)
{
    MatingPlanSolution solution;
    solution.stallionOf = std::move(stallionOf);
    for (int i = 0; i < int(solution.stallionOf.size()); ++i) {
        if (const int j = solution.stallionOf[std::size_t(i)]; j >= 0) {
            ++solution.planned;
            solution.totalMerit += problem.meritOf(i, j);
        }
    }
    return solution;
}

MatingPlanSolution solveMatingPlan(const MatingPlanProblem &problem)
{
    if (problem.mareCount <= 0 || problem.stallionCount <= 0)
        return MatingPlanSolution::of(problem, std::vector<int>(std::size_t(std::max(problem.mareCount, 0)), -1));
    PlanFlow flow(problem);
    for (int planned = 0; planned < problem.mareCount && flow.augment(); ++planned) { }
    return MatingPlanSolution::of(problem, flow.stallionOf());
}

} // namespace sorvane
