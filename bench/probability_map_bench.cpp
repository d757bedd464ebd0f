// Reading a probability map of crosses.json grows linearly with its members,
// however large a damaged or hostile file makes it: a cross whose coat map
// has N distinct classes, for N from 12,500 to 100,000. The fitted complexity
// (BigO) should read N, and the time per member (items_per_second) stay flat.

#include "data/data_file_readers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace sorvane {
namespace {

QByteArray crossWithLargeMap(int members)
{
    std::string json = R"([{"stallion":"S","mare":"M","score":50,"coat":{)";
    json.reserve(std::size_t(members) * 24 + 64);
    for (int i = 0; i < members; ++i) {
        if (i > 0)
            json += ',';
        json += "\"class" + std::to_string(i) + "\":0.25";
    }
    json += "}}]";
    return QByteArray::fromStdString(json);
}

void BM_ReadLargeProbabilityMap(benchmark::State &state)
{
    const int members = int(state.range(0));
    const QByteArray text = crossWithLargeMap(members);
    for (auto _ : state) {
        auto crosses = readCrosses(text);
        if (crosses.at(0).coat.size() != members)
            state.SkipWithError("members were lost");
        benchmark::DoNotOptimize(crosses);
    }
    state.SetComplexityN(members);
    state.SetItemsProcessed(int64_t(state.iterations()) * members);
}
BENCHMARK(BM_ReadLargeProbabilityMap)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace sorvane
