// Kinship and inbreeding computed from the recorded pedigree on the large
// graph: one prospective pairing of recent, deeply recorded animals, from a
// fresh calculator (nothing known yet) and from one that has answered other
// pairs before (as a screen keeps it).

#include "data/horse_repository.h"
#include "models/kinship.h"
#include "models/pedigree_graph.h"
#include "support/bench_data.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace sorvane::bench {
namespace {

const PedigreeGraph &largeGraph()
{
    static const std::unique_ptr<HorseRepository> repo = [] {
        auto r = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        r->loadPedigreeGraph();
        return r;
    }();
    return repo->pedigreeGraph();
}

// Stallions and mares of the youngest generations with both parents known:
// the deepest pedigrees of the graph.
std::vector<std::pair<int, int>> recentPairs(const PedigreeGraph &g, int count)
{
    std::vector<int> sires, dams;
    for (int node = g.n() - 1; node >= 0 && (int(sires.size()) < count || int(dams.size()) < count); --node) {
        if (g.sire(node) < 0 || g.dam(node) < 0)
            continue;
        (g.sex(node) == u'M' ? sires : dams).push_back(node);
    }
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count && i < int(sires.size()) && i < int(dams.size()); ++i)
        pairs.emplace_back(sires[std::size_t(i)], dams[std::size_t(i)]);
    return pairs;
}

void BM_KinshipOnePairFreshCalculator(benchmark::State &state)
{
    const PedigreeGraph &g = largeGraph();
    const auto pairs = recentPairs(g, 64);
    if (pairs.empty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    std::size_t i = 0;
    double gathered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto calc = std::make_unique<KinshipCalculator>(g);
        state.ResumeTiming();
        const auto [sire, dam] = pairs[i++ % pairs.size()];
        const PedigreeCoefficient f = calc->kinship(sire, dam);
        benchmark::DoNotOptimize(f.value);
        gathered += f.basis.equivalentGenerations;
        state.PauseTiming();
        calc.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = g.n();
    state.counters["foalEquivalentGenerations"] = benchmark::Counter(gathered, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KinshipOnePairFreshCalculator)->Unit(benchmark::kMillisecond);

void BM_KinshipOnePairKeptCalculator(benchmark::State &state)
{
    const PedigreeGraph &g = largeGraph();
    const auto pairs = recentPairs(g, 256);
    if (pairs.empty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    KinshipCalculator calc(g);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto [sire, dam] = pairs[i++ % pairs.size()];
        benchmark::DoNotOptimize(calc.kinship(sire, dam).value);
    }
}
BENCHMARK(BM_KinshipOnePairKeptCalculator)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane::bench
