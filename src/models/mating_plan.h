#pragma once

#include <cmath>
#include <limits>
#include <vector>

namespace sorvane {

// A season's matching of mares to stallions, in numbers only: a merit for
// every pair that may be planned (higher is better) and how many mares each
// stallion can take.
struct MatingPlanProblem
{
    static constexpr double kExcluded = std::numeric_limits<double>::quiet_NaN();

    int mareCount = 0;
    int stallionCount = 0;
    // mareCount × stallionCount, mare-major; kExcluded (NaN) where the pair
    // may not be planned.
    std::vector<double> merit;
    // Per stallion, the most mares he may be given; 0 or less takes none.
    std::vector<int> capacity;

    MatingPlanProblem() = default;
    // Every pair excluded and every capacity `maresPerStallion`.
    MatingPlanProblem(int mares, int stallions, int maresPerStallion);

    double meritOf(int mare, int stallion) const { return merit[std::size_t(mare * stallionCount + stallion)]; }
    bool allowed(int mare, int stallion) const { return !std::isnan(meritOf(mare, stallion)); }
    void set(int mare, int stallion, double value) { merit[std::size_t(mare * stallionCount + stallion)] = value; }
};

struct MatingPlanSolution
{
    std::vector<int> stallionOf; // per mare; -1 when she is not planned
    int planned = 0; // mares with a stallion
    double totalMerit = 0; // over the planned pairs

    // The plan that gives each mare the stallion stallionOf names, with its counts.
    static MatingPlanSolution of(const MatingPlanProblem &problem, std::vector<int> stallionOf);
};

// The plan a breeder expects: as many mares planned as the allowed pairs and
// the capacities permit, and among those plans the one with the highest total
// merit. Exact: a minimum-cost flow (source → mare → stallion → sink) solved
// by successive shortest augmenting paths with node potentials, each path
// found by Dijkstra over the stallions, O(mares² × stallions) in all.
MatingPlanSolution solveMatingPlan(const MatingPlanProblem &problem);

} // namespace sorvane
