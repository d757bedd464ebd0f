// Decoding and reading the start-up files, name lookups and mate ranking.

#include "data/asset_cipher.h"
#include "data/asset_store.h"
#include "data/data_file_readers.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "demo_gen/asset_output.h"
#include "demo_gen/data_files.h"
#include "demo_gen/data_set.h"
#include "demo_gen/scale.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace sorvane {
namespace {

// Everything sealed in this benchmark must be opened with the same key, so sealing, the bundle
// writer and the repositories all take it from here. It is built once, on the first call.
const DataKey &benchKey()
{
    static const DataKey key{QByteArray(32, '\x2a').toBase64(), QStringLiteral("bench")};
    return key;
}

// The demo flavour's herd, generated here as the build generates the bundled
// one (demo scale, the same seed): 60 genotyped stallions × 250 mares and
// about 3,000 breed horses.
constexpr std::uint64_t kDemoSeed = 1953;

// The JSON texts are kept in plain form; they are sealed only by decodeAndRead or when
// bundleFolder writes them out.
struct GeneratedHerd
{
    QByteArray horses;
    QByteArray breed;
    QByteArray careers;
    QByteArray appConfig;
    QByteArray crosses;
    QString stallion; // names and an identifier of genotyped horses, to look up
    QString mare;
    QString stallionId;
    QString firstStallion;
};

// Copies the text with its explicit length, so the result stays valid after the generator's
// temporary string is gone.
QByteArray bytes(const std::string &json)
{
    return QByteArray(json.data(), qsizetype(json.size()));
}

// Generated on the first call and then shared. Every benchmark reaches it before its timed loop,
// so generation is never part of a result.
const GeneratedHerd &herd()
{
    static const GeneratedHerd h = [] {
        demo::DataSet data = demo::generateDataSet(*demo::scaleNamed(u"demo"), kDemoSeed);
        GeneratedHerd g;
        g.crosses = bytes(demo::crossesJson(data)); // first: it records the scores horses.json carries
        g.horses = bytes(demo::horsesJson(data));
        g.breed = bytes(demo::breedJson(data));
        g.careers = bytes(demo::careersJson(data));
        g.appConfig = bytes(demo::appConfigJson(data));
        // The lists hold positions in data.herd, not animals. The fixed picks below need at least
        // 43 stallions and 201 mares, since at() throws past the end of a list.
        const auto animal = [&data](const std::vector<int> &list, std::size_t i) -> const demo::Animal & {
            return data.herd.at(list.at(i));
        };
        g.stallion = animal(data.genotypedStallions, 17).name;
        g.mare = animal(data.genotypedMares, 200).name;
        g.stallionId = animal(data.genotypedStallions, 42).id;
        g.firstStallion = animal(data.genotypedStallions, 0).name;
        return g;
    }();
    return h;
}

// Sealing happens once, before the loop, so an iteration covers deciphering plus parsing and
// nothing else.
template<class Read>
void decodeAndRead(benchmark::State &state, const QByteArray &plain, Read read)
{
    const QByteArray sealed = sealAssetBytes(plain, benchKey());
    for (auto _ : state) {
        auto records = read(decodeAssetBytes(sealed, benchKey()));
        benchmark::DoNotOptimize(records);
    }
    // Throughput counts the plain JSON size, not the sealed size, so the rates compare by text
    // parsed.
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

// The five files, enciphered into a bundle folder once per run.
const QString &bundleFolder()
{
    // Static because the folder is deleted with this object: the sealed files must last as long as
    // the stores that read them.
    static QTemporaryDir dir;
    static const QString path = [] {
        // The files go into data/Sorvane/assets below the temporary folder, while callers receive
        // the temporary folder itself as the bundle root.
        const demo::AssetOutput output(dir.path() + QStringLiteral("/data/Sorvane/assets"), benchKey(), kDemoSeed,
                                       QStringLiteral("demo"));
        const std::pair<const char *, QByteArray> files[] = {
            {kHorsesFile, herd().horses},       {kBreedFile, herd().breed},     {kCareersFile, herd().careers},
            {kAppConfigFile, herd().appConfig}, {kCrossesFile, herd().crosses},
        };
        for (const auto &[name, content] : files)
            output.writeSealed(QString::fromLatin1(name), content.toStdString());
        return dir.path();
    }();
    return path;
}

// One preloaded repository serves the lookup, cross and ranking benchmarks; each fetches it before
// its loop, so loading is not timed.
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
        // A new repository for each iteration, so that no loaded data carries over; its
        // destruction at the end of the body is timed too.
        HorseRepository repo(store, benchKey());
        repo.preload();
        benchmark::DoNotOptimize(repo.horses().data());
    }
}
// Wall-clock time is the measure here, because processor time of the main thread alone would miss
// the work done on other threads.
BENCHMARK(BM_Preload)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GenomicByName(benchmark::State &state)
{
    HorseRepository &repo = repository();
    // Hits through each index and a miss, in turn.
    const QString queries[] = {
        herd().stallion,      herd().mare.toUpper(),           herd().stallionId,
        herd().firstStallion, QStringLiteral("Nobody At All"),
    };
    std::size_t i = 0;
    for (auto _ : state) {
        // The 5 must match the length of queries. The reported time is an average over the five
        // kinds of lookup, not the cost of one.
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
        // The mare index moves by 7 while the stallion index moves by 1, so the pairs vary: step
        // 36 takes stallion 36 and mare 252 % 250 = 2. With 60 stallions and 250 mares, 1,500
        // different pairs pass before one repeats. Both lists must be non-empty for the remainders
        // to be defined.
        benchmark::DoNotOptimize(repo.computeCross(*stallions[i % stallions.size()], *mares[(i * 7) % mares.size()]));
        ++i;
    }
}
BENCHMARK(BM_ComputeCross);

void BM_Rank500(benchmark::State &state)
{
    HorseRepository &repo = repository();
    // 500 candidates: every cross of two stallions.
    MatingEngine::CrossList candidates;
    for (const CrossResult &c : repo.crosses()) {
        // The list holds addresses, not copies, so the crosses must stay in place while rank runs.
        // A smaller herd would simply give fewer than 500.
        if (candidates.size() < 500)
            candidates.push_back(&c);
    }
    MatingFilters filters;
    // The limit stays on this one measure whichever key the list is ranked by, so every run
    // filters alike and differs only in its sort key.
    filters.thresholds.insert(MatingSortKey::sprinter, 0.45);
    const auto key = static_cast<MatingSortKey>(state.range(0));
    for (auto _ : state) {
        MatingResult result = MatingEngine::rank(candidates, filters, key);
        benchmark::DoNotOptimize(result);
    }
}
// The range is cast straight to MatingSortKey, so 0 to 6 must remain valid values of it if the
// enumeration changes.
BENCHMARK(BM_Rank500)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sorvane

// Expands to main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
