// The herd's genetic figures on the large graph: the pedigree F, equivalent
// generations and ΔFi of every animal, and the founder analysis (fe, fa, the
// ancestor table, Ne) of the default reference population.

#include "data/horse_repository.h"
#include "models/ancestor_contributions.h"
#include "models/founder_analysis.h"
#include "models/herd_genetics.h"
#include "models/herd_inbreeding.h"
#include "models/pedigree_graph.h"
#include "models/pedigree_order.h"
#include "support/bench_data.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace sorvane::bench {
namespace {

// Times three pedigree calculations on the large graph, which is loaded once and shared through a
// static repository that must outlive the returned reference. The calculations build on each
// other: an order is derived from the graph, inbreeding from both, and the founder analysis from
// all three. Each benchmark stops with an error on an empty graph, before it asks for a last
// animal.
const PedigreeGraph &largeGraph()
{
    static const std::unique_ptr<HorseRepository> repo = [] {
        auto r = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        r->loadPedigreeGraph();
        return r;
    }();
    return repo->pedigreeGraph();
}

void BM_HerdInbreedingEveryAnimal(benchmark::State &state)
{
    const PedigreeGraph &g = largeGraph();
    if (g.isEmpty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    for (auto _ : state) {
        // The order is rebuilt in every iteration, so its cost is part of the figure; reading one
        // animal's F keeps the result in use.
        const PedigreeOrder order(g);
        const HerdInbreeding inbreeding(g, order);
        benchmark::DoNotOptimize(inbreeding.f(g.n() - 1));
    }
    state.counters["nodes"] = g.n();
}
BENCHMARK(BM_HerdInbreedingEveryAnimal)->Unit(benchmark::kMillisecond);

void BM_FounderAnalysisRecentAnimals(benchmark::State &state)
{
    const PedigreeGraph &g = largeGraph();
    if (g.isEmpty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    // Order, inbreeding and members are prepared off the clock, leaving only the analysis itself
    // to be timed.
    const PedigreeOrder order(g);
    const HerdInbreeding inbreeding(g, order);
    const std::vector<int> members = HerdGenetics::recentMembers(g, HerdGenetics::kRecentYears);
    FounderAnalysis last;
    for (auto _ : state) {
        last = analyseFounders(g, order, inbreeding, members);
        benchmark::DoNotOptimize(last.fa);
    }
    state.counters["members"] = last.members;
    state.counters["ranked"] = last.ancestorsRanked;
    // fe and fa may have no value, and the counter then shows 0.
    state.counters["fe"] = last.fe.value_or(0);
    state.counters["fa"] = last.fa.value_or(0);
}
BENCHMARK(BM_FounderAnalysisRecentAnimals)->Unit(benchmark::kMillisecond);

void BM_AncestorContributionsOneAnimal(benchmark::State &state)
{
    const PedigreeGraph &g = largeGraph();
    if (g.isEmpty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    const PedigreeOrder order(g);
    // The same animal, the last in the order, is used in every iteration, so the time describes
    // that one pedigree and not an average over the herd.
    const int focal = order.nodes().back();
    for (auto _ : state)
        benchmark::DoNotOptimize(ancestorContributions(g, order, focal).size());
}
BENCHMARK(BM_AncestorContributionsOneAnimal)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane::bench
