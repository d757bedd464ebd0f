// The pedigree tree's queries on the large graph, and lookups of the pedigree
// crosses table by identifier.

#include "data/horse_repository.h"
#include "demo_gen/random.h"
#include "models/pedigree_cross_table.h"
#include "support/bench_data.h"

#include <benchmark/benchmark.h>

namespace sorvane::bench {
namespace {

const HorseRepository &pedigreeHerd()
{
    static const std::unique_ptr<HorseRepository> repo = [] {
        auto r = std::make_unique<HorseRepository>(benchData().store(), benchData().key);
        r->loadPedigreeGraph();
        return r;
    }();
    return *repo;
}

// Prospective matings of recent animals, the most demanding trees: deep,
// complete pedigrees full of popular sires.
std::vector<std::pair<int, int>> matings(const PedigreeGraph &g, int count)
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

void BM_PedigreeTreeQueries(benchmark::State &state)
{
    const PedigreeGraph &g = pedigreeHerd().pedigreeGraph();
    const auto pairs = matings(g, 64);
    if (pairs.empty()) {
        state.SkipWithError("no pedigree graph");
        return;
    }
    std::size_t i = 0;
    double common = 0, ancestors = 0;
    for (auto _ : state) {
        const auto [sire, dam] = pairs[i++ % pairs.size()];
        const auto crosses = g.commonAncestors(sire, dam);
        const auto tree = g.slotsFor({.sireRoot = sire, .damRoot = dam});
        for (std::size_t s = 16; s < 32; ++s) {
            if (tree[s] >= 0) {
                const AncestorMap a = g.ancestors(tree[s], 12);
                ancestors += double(a.size());
            }
        }
        common += double(crosses.size());
        benchmark::DoNotOptimize(crosses.data());
    }
    state.counters["commonAncestors"] = benchmark::Counter(common, benchmark::Counter::kAvgIterations);
    state.counters["ancestorsPerTree"] = benchmark::Counter(ancestors, benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = g.n();
}

// A dense table of the given size with random identifiers looked up. The
// largest is the shape of the large set's table (5,000 mares × 600 stallions);
// the smaller ones show that a lookup does not grow with the table.
void BM_FById(benchmark::State &state)
{
    const int mares = int(state.range(0));
    const int stallions = int(state.range(1));
    QStringList mareIds, mareNames, stallionIds, stallionNames;
    for (int i = 0; i < mares; ++i) {
        mareIds << QStringLiteral("m%1").arg(i, 5, 10, QChar(u'0'));
        mareNames << mareIds.back();
    }
    for (int i = 0; i < stallions; ++i) {
        stallionIds << QStringLiteral("s%1").arg(i, 4, 10, QChar(u'0'));
        stallionNames << stallionIds.back();
    }
    demo::Random random(3);
    std::vector<double> matrix(std::size_t(mares) * std::size_t(stallions));
    for (double &cell : matrix)
        cell = random.uniform() * 0.1;
    const PedigreeCrossTable table(mareIds, mareNames, stallionIds, stallionNames, std::move(matrix));
    std::vector<std::pair<QString, QString>> lookups;
    for (int i = 0; i < 4096; ++i)
        lookups.emplace_back(mareIds[random.below(mares)], stallionIds[random.below(stallions)]);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[mare, stallion] = lookups[i++ & 4095];
        benchmark::DoNotOptimize(table.fById(mare, stallion));
    }
    state.SetComplexityN(std::int64_t(mares) * stallions);
}

BENCHMARK(BM_PedigreeTreeQueries)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FById)->Args({50, 6})->Args({500, 60})->Args({5000, 600})->Complexity(benchmark::o1);

} // namespace
} // namespace sorvane::bench
