#include "models/mating_plan.h"
#include "models/mating_plan_by_scanning.h"

#include <gtest/gtest.h>

#include <random>

namespace sorvane {
namespace {

struct Best
{
    int planned = 0;
    double total = 0;
};

// Every plan tried: each mare unplanned or with any allowed stallion that
// still has room; the best has the most mares, then the highest total.
void search(const MatingPlanProblem &p, int mare, std::vector<int> &load, int planned, double total, Best &best)
{
    if (mare == p.mareCount) {
        if (planned > best.planned || (planned == best.planned && total > best.total + 1e-12))
            best = {planned, total};
        return;
    }
    search(p, mare + 1, load, planned, total, best);
    for (int j = 0; j < p.stallionCount; ++j) {
        if (!p.allowed(mare, j) || load[std::size_t(j)] >= p.capacity[std::size_t(j)])
            continue;
        ++load[std::size_t(j)];
        search(p, mare + 1, load, planned + 1, total + p.meritOf(mare, j), best);
        --load[std::size_t(j)];
    }
}

Best bruteForce(const MatingPlanProblem &p)
{
    Best best;
    std::vector<int> load(std::size_t(p.stallionCount), 0);
    search(p, 0, load, 0, 0, best);
    return best;
}

// The solution keeps to the allowed pairs and the capacities, and its figures
// are those of its pairs.
void expectValid(const MatingPlanProblem &p, const MatingPlanSolution &s)
{
    ASSERT_EQ(int(s.stallionOf.size()), p.mareCount);
    std::vector<int> load(std::size_t(p.stallionCount), 0);
    int planned = 0;
    double total = 0;
    for (int i = 0; i < p.mareCount; ++i) {
        const int j = s.stallionOf[std::size_t(i)];
        if (j < 0)
            continue;
        ASSERT_LT(j, p.stallionCount);
        EXPECT_TRUE(p.allowed(i, j)) << "mare " << i << " stallion " << j;
        ++load[std::size_t(j)];
        ++planned;
        total += p.meritOf(i, j);
    }
    for (int j = 0; j < p.stallionCount; ++j)
        EXPECT_LE(load[std::size_t(j)], std::max(0, p.capacity[std::size_t(j)])) << "stallion " << j;
    EXPECT_EQ(s.planned, planned);
    EXPECT_NEAR(s.totalMerit, total, 1e-9);
}

TEST(MatingPlanSolver, MatchesBruteForceOnSmallRandomHerds)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const int mares = 1 + int(rng() % 6);
        const int stallions = 1 + int(rng() % 4);
        MatingPlanProblem p(mares, stallions, 0);
        for (int &c : p.capacity)
            c = int(rng() % 4); // 0 to 3, so some stallions take nobody
        const unsigned excludedShare = rng() % 60; // percent
        // Merits on a coarse grid make ties common; some are negative, as
        // for criteria where lower is better.
        std::uniform_int_distribution<int> merit(-20, 100);
        for (int i = 0; i < mares; ++i) {
            for (int j = 0; j < stallions; ++j) {
                if (rng() % 100 >= excludedShare)
                    p.set(i, j, merit(rng) * (seed % 3 == 0 ? 0.25 : 1.0));
            }
        }
        const MatingPlanSolution s = solveMatingPlan(p);
        expectValid(p, s);
        const Best best = bruteForce(p);
        EXPECT_EQ(s.planned, best.planned);
        EXPECT_NEAR(s.totalMerit, best.total, 1e-9);
    }
}

TEST(MatingPlanSolver, GivesThePlainSolversPlanTiesIncluded)
{
    // Herds too large to search, with ties everywhere: merits on a grid of a
    // few values (whole points, or tenths that do not add up exactly), many
    // mares per stallion, some pairs excluded, some stallions taking nobody.
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const int mares = 20 + int(rng() % 60);
        const int stallions = 2 + int(rng() % 14);
        MatingPlanProblem p(mares, stallions, 0);
        for (int &c : p.capacity)
            c = int(rng() % 5);
        const unsigned excludedShare = rng() % 50;
        const int levels = 2 + int(rng() % 8);
        const double step = seed % 2 ? 1.0 : 0.1;
        for (int i = 0; i < mares; ++i) {
            for (int j = 0; j < stallions; ++j) {
                if (rng() % 100 >= excludedShare)
                    p.set(i, j, (int(rng() % unsigned(levels)) - 1) * step);
            }
        }
        const MatingPlanSolution expected = test::solveMatingPlanByScanning(p);
        const MatingPlanSolution s = solveMatingPlan(p);
        EXPECT_EQ(s.stallionOf, expected.stallionOf);
        EXPECT_EQ(s.planned, expected.planned);
        EXPECT_EQ(s.totalMerit, expected.totalMerit);
    }
}

TEST(MatingPlanSolver, PlansMoreMaresBeforeAHigherTotal)
{
    // Mare 0 is worth 100 with stallion 0 and 1 with stallion 1; mare 1 can
    // only go to stallion 0. One mare each: mare 0 must give way.
    MatingPlanProblem p(2, 2, 1);
    p.set(0, 0, 100);
    p.set(0, 1, 1);
    p.set(1, 0, 5);
    const MatingPlanSolution s = solveMatingPlan(p);
    EXPECT_EQ(s.stallionOf, (std::vector<int>{1, 0}));
    EXPECT_EQ(s.planned, 2);
    EXPECT_DOUBLE_EQ(s.totalMerit, 6);
}

TEST(MatingPlanSolver, EmptyAndInfeasibleCases)
{
    struct Case
    {
        const char *what;
        MatingPlanProblem problem;
        int planned;
    };
    MatingPlanProblem allExcluded(3, 2, 2);
    MatingPlanProblem noRoom(2, 2, 0);
    noRoom.set(0, 0, 10);
    noRoom.set(1, 1, 10);
    MatingPlanProblem oneSlot(3, 1, 1);
    for (int i = 0; i < 3; ++i)
        oneSlot.set(i, 0, 10.0 * i);
    MatingPlanProblem negativeCapacity(1, 1, -2);
    negativeCapacity.set(0, 0, 1);
    const Case cases[] = {
        {"no mares", MatingPlanProblem(0, 3, 2), 0}, {"no stallions", MatingPlanProblem(3, 0, 2), 0},
        {"every pair excluded", allExcluded, 0},     {"no stallion takes a mare", noRoom, 0},
        {"one place for three mares", oneSlot, 1},   {"a negative capacity takes none", negativeCapacity, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const MatingPlanSolution s = solveMatingPlan(c.problem);
        expectValid(c.problem, s);
        EXPECT_EQ(s.planned, c.planned);
    }
    EXPECT_EQ(solveMatingPlan(oneSlot).stallionOf, (std::vector<int>{-1, -1, 0}));
}

} // namespace
} // namespace sorvane
