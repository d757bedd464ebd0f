// Decoding and reading the start-up files, name lookups and mate ranking.

#include "data/asset_cipher.h"
#include "data/asset_store.h"
#include "data/data_file_readers.h"
#include "data/horse_repository.h"
#include "data/mating_repository.h"
#include "support/synthetic_herd.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sorvane {
namespace {

const DataKey &benchKey()
{
    static const DataKey key{QByteArray(32, '\x2a').toBase64(), QStringLiteral("bench")};
    return key;
}

// 60 genotyped stallions × 250 mares and 3,000 breed horses, as in the demo herd.
const bench::SyntheticHerd &herd()
{
    static const bench::SyntheticHerd h = bench::makeSyntheticHerd(60, 250, 3000);
    return h;
}

template<class Read>
void decodeAndRead(benchmark::State &state, const QByteArray &plain, Read read)
{
    const QByteArray sealed = sealAssetBytes(plain, benchKey());
    for (auto _ : state) {
        auto records = read(decodeAssetBytes(sealed, benchKey()));
        benchmark::DoNotOptimize(records);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * plain.size());
}

void BM_ReadHorses(benchmark::State &s)
{
    decodeAndRead(s, herd().horses, readHorses);
}
void BM_ReadBreed(benchmark::State &s)
{
    decodeAndRead(s, herd().breed, readBreed);
}
void BM_ReadCareers(benchmark::State &s)
{
    decodeAndRead(s, herd().careers, readCareers);
}
void BM_ReadAppConfig(benchmark::State &s)
{
    decodeAndRead(s, herd().appConfig, readAppConfig);
}
void BM_ReadCrosses(benchmark::State &s)
{
    decodeAndRead(s, herd().crosses, readCrosses);
}
BENCHMARK(BM_ReadHorses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBreed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCareers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAppConfig)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCrosses)->Unit(benchmark::kMillisecond);

// The synthetic files, enciphered into a bundle folder once per run.
const QString &bundleFolder()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        const QString folder = dir.path() + QStringLiteral("/data/Sorvane/assets/");
        QDir().mkpath(folder);
        const std::pair<const char *, QByteArray> files[] = {
            {kHorsesFile, herd().horses},       {kBreedFile, herd().breed},     {kCareersFile, herd().careers},
            {kAppConfigFile, herd().appConfig}, {kCrossesFile, herd().crosses},
        };
        for (const auto &[name, content] : files) {
            QFile f(folder + QLatin1StringView(name));
            f.open(QIODevice::WriteOnly);
            f.write(sealAssetBytes(content, benchKey()));
        }
        return true;
    }();
    static const QString path = written ? dir.path() : QString();
    return path;
}

HorseRepository &repository()
{
    static std::unique_ptr<HorseRepository> repo = [] {
        auto r = std::make_unique<HorseRepository>(std::make_shared<FolderAssetStore>(bundleFolder()), benchKey());
        r->preload();
        return r;
    }();
    return *repo;
}

// All five start-up files, read, deciphered and parsed concurrently.
void BM_Preload(benchmark::State &state)
{
    const auto store = std::make_shared<FolderAssetStore>(bundleFolder());
    for (auto _ : state) {
        HorseRepository repo(store, benchKey());
        repo.preload();
        benchmark::DoNotOptimize(repo.horses().data());
    }
}
BENCHMARK(BM_Preload)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenomicByName(benchmark::State &state)
{
    HorseRepository &repo = repository();
    // Hits through each index and a miss, in turn.
    const QString queries[] = {
        QString::fromUtf8(bench::syntheticName(true, 17)),
        QString::fromUtf8(bench::syntheticName(false, 200)).toUpper(),
        QStringLiteral("s42"),
        QStringLiteral("La Esperanza Pampa Macho 0"),
        QStringLiteral("Nobody At All"),
    };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repo.genomicByName(queries[i++ % 5]));
    }
}
BENCHMARK(BM_GenomicByName);

void BM_ComputeCross(benchmark::State &state)
{
    HorseRepository &repo = repository();
    const auto stallions = repo.getStallions();
    const auto mares = repo.getMares();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repo.computeCross(*stallions[i % stallions.size()], *mares[(i * 7) % mares.size()]));
        ++i;
    }
}
BENCHMARK(BM_ComputeCross);

void BM_Rank500(benchmark::State &state)
{
    HorseRepository &repo = repository();
    // 500 candidates: every cross of two stallions.
    MatingRepository::CrossList candidates;
    for (const CrossResult &c : repo.crosses()) {
        if (candidates.size() < 500)
            candidates.push_back(&c);
    }
    MatingFilters filters;
    filters.thresholds.insert(MatingSortKey::sprinter, 0.45);
    const auto key = static_cast<MatingSortKey>(state.range(0));
    for (auto _ : state) {
        MatingResult result = MatingRepository::rank(candidates, filters, key);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_Rank500)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sorvane

BENCHMARK_MAIN();
