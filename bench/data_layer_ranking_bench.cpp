// RankingRepository::build runs on every redraw of the rankings screen: every
// measure on 10,000 candidates.

#include "data/horse_repository.h"
#include "data/ranking_repository.h"
#include "support/synthetic_data.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace sorvane::bench {
namespace {

// The generated folder when one is given; otherwise a breed set with 10,000
// horses, 10,000 sire cards and 10,000 dam cards, so every measure ranks
// 10,000 candidates.
const HorseRepository &rankingHerd()
{
    static const std::unique_ptr<HorseRepository> repo = [] {
        std::unique_ptr<HorseRepository> r;
        if (const char *folder = std::getenv("SORVANE_BENCH_DATA"); folder && *folder) {
            r = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        } else {
            static QTemporaryDir dir;
            SyntheticScale scale;
            scale.pedigreeNodes = 40000;
            scale.rosterRows = 2000;
            scale.crossMares = 50;
            scale.crossStallions = 10;
            scale.genotypedStallions = 10;
            scale.genotypedMares = 20;
            scale.breedHorses = 10000;
            scale.sireCards = 10000;
            scale.damCards = 10000;
            scale.priorityRows = 10;
            writeSealedBundle(dir.path(), syntheticFiles(scale, 7), syntheticKey());
            r = std::make_unique<HorseRepository>(std::make_shared<FolderAssetStore>(dir.path()), syntheticKey());
        }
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
