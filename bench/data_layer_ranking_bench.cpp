// RankingRepository::build runs on every redraw of the rankings screen: every
// measure on the large set's reference population: about 20,000 breed horses
// for the horses' own measures, about 4,000 sires (distinct sire cards) for the
// progeny ones.

#include "data/horse_repository.h"
#include "data/ranking_repository.h"
#include "support/bench_data.h"

#include <benchmark/benchmark.h>

namespace sorvane::bench {
namespace {

const HorseRepository &rankingHerd()
{
    static const std::unique_ptr<HorseRepository> repo = [] {
        auto r = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        r->preload();
        return r;
    }();
    return *repo;
}

void BM_RankingBuild(benchmark::State &state)
{
    const RankingRepository ranking(rankingHerd());
    const RankingQuery query = RankingQuery().copyWith({.metric = RankingMetric(state.range(0))});
    RankingResult result = ranking.build(query); // takes the candidate lists once, as the screen does
    for (auto _ : state) {
        result = ranking.build(query);
        benchmark::DoNotOptimize(result.entries.data());
    }
    state.SetLabel(metricKey(query.metric).toStdString());
    state.counters["candidates"] = result.totalCandidates;
    state.counters["ranked"] = result.rankedCount;
}

void BM_RankingBuildWithFilter(benchmark::State &state)
{
    // A one-letter filter returns most of the list, each entry with its breakdown.
    const RankingRepository ranking(rankingHerd());
    const RankingQuery query =
        RankingQuery().copyWith({.metric = RankingMetric(state.range(0)), .nameFilter = QStringLiteral("a")});
    RankingResult result = ranking.build(query);
    for (auto _ : state) {
        result = ranking.build(query);
        benchmark::DoNotOptimize(result.entries.data());
    }
    state.SetLabel(metricKey(query.metric).toStdString());
    state.counters["entries"] = double(result.entries.size());
}

BENCHMARK(BM_RankingBuild)
    ->DenseRange(0, kRankingMetricCount - 1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RankingBuildWithFilter)
    ->Arg(int(RankingMetric::ps))
    ->Arg(int(RankingMetric::nOffspring))
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sorvane::bench
