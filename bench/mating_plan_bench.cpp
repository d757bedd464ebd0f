// The herd mating plan on the large set's season: every genotyped mare (400)
// against the genotyped stallions (120) under the advisor's default filters,
// with a few capacities: one that lets most mares keep their first choice,
// one that is tight, and one too small for every mare to be planned.

#include "data/herd_mating_plan.h"
#include "data/horse_repository.h"
#include "models/horse.h"
#include "support/bench_data.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace sorvane::bench {
namespace {

struct Season
{
    std::unique_ptr<HorseRepository> repo;
    std::vector<const Horse *> mares;
};

const Season &largeSeason()
{
    static const Season season = [] {
        Season s;
        s.repo = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        s.repo->loadAll();
        s.repo->loadCrosses();
        for (const Horse *mare : s.repo->getMares()) {
            if (mare->mstn)
                s.mares.push_back(mare);
        }
        return s;
    }();
    return season;
}

HerdPlanRequest request(int maxMares)
{
    HerdPlanRequest r;
    r.filters.hideAffectedRisk = true;
    r.filters.hideCappedRelatives = true;
    r.maxMaresPerStallion = maxMares;
    return r;
}

void BM_HerdPlanBuildAndSolve(benchmark::State &state)
{
    const Season &s = largeSeason();
    const HerdPlanRequest r = request(int(state.range(0)));
    int planned = 0;
    for (auto _ : state) {
        const HerdMatingPlan plan = planHerd(buildHerdPlanInput(s.repo->crosses(), s.mares, r));
        planned = plan.figures.mares;
        benchmark::DoNotOptimize(plan.rows.data());
    }
    const HerdPlanInput input = buildHerdPlanInput(s.repo->crosses(), s.mares, r);
    state.counters["mares"] = input.problem.mareCount;
    state.counters["stallions"] = input.problem.stallionCount;
    state.counters["planned"] = planned;
}
BENCHMARK(BM_HerdPlanBuildAndSolve)->Arg(4)->Arg(3)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HerdPlanSolveOnly(benchmark::State &state)
{
    const Season &s = largeSeason();
    const HerdPlanInput input = buildHerdPlanInput(s.repo->crosses(), s.mares, request(int(state.range(0))));
    for (auto _ : state) {
        const MatingPlanSolution solution = solveMatingPlan(input.problem);
        benchmark::DoNotOptimize(solution.stallionOf.data());
    }
    state.counters["mares"] = input.problem.mareCount;
    state.counters["stallions"] = input.problem.stallionCount;
}
BENCHMARK(BM_HerdPlanSolveOnly)->Arg(4)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane::bench
