// Start-up: preload of all eight files against the floor measured in the same
// run — reading, deciphering and parsing the same bytes with no records built,
// with the same eight-way concurrency.

#include "data/asset_cipher.h"
#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "support/bench_data.h"

#include <simdjson.h>

#include <benchmark/benchmark.h>

#include <array>
#include <future>

namespace sorvane::bench {
namespace {

// Times the repository's start-up loads beside a floor that reads, deciphers and parses the same
// files into simdjson trees without building records. One pair of benchmarks covers all eight
// files at once; the others set a single file's floor beside the repository loader for that file.
// Every iteration starts from a new parser or repository and destroys it with the clock paused, so
// teardown stays out of the figures. The floor is only comparable while this list names the files
// that preload reads.
constexpr std::array<const char *, 8> kStartupFiles = {"horses.json",    "crosses.json",       "careers.json",
                                                       "breed.json",     "app_config.json",    "pedigree_crosses.json",
                                                       "structure.json", "pedigree_graph.json"};

// Read, decipher and parse one file into a document tree that is kept, so
// its cost (memory included) counts like the records of a real load.
std::unique_ptr<simdjson::dom::parser> floorLoad(const AssetStore &store, const DataKey &key, const char *file)
{
    const QByteArray text = decodeAssetBytes(loadAssetBytes(store, assetPath(QString::fromLatin1(file))), key);
    // The parser owns the tree that root refers to, so returning the parser keeps the whole tree
    // in memory after text is gone.
    auto parser = std::make_unique<simdjson::dom::parser>();
    simdjson::dom::element root;
    // The final true lets simdjson copy the text into a padded buffer, because it reads a little
    // past the end and a QByteArray does not promise that many spare bytes. A parse error becomes
    // an exception, which reaches BM_PreloadFloor through job.get().
    if (parser->parse(reinterpret_cast<const std::uint8_t *>(text.constData()), std::size_t(text.size()), true)
            .get(root))
        throw std::runtime_error(std::string("not JSON: ") + file);
    benchmark::DoNotOptimize(root);
    return parser;
}

void BM_PreloadFloor(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        std::vector<std::future<std::unique_ptr<simdjson::dom::parser>>> jobs;
        // The async policy gives each file its own thread; the default policy could defer the work
        // to get() and run the files in turn. Arguments are copied unless wrapped, so the store
        // and key go in by reference, and both outlive the jobs.
        for (const char *file : kStartupFiles)
            jobs.push_back(std::async(std::launch::async, floorLoad, std::cref(*store), std::cref(data.key), file));
        // Trees finished early are held until the last one arrives, so all eight are in memory
        // together, as the records are after a real preload.
        std::vector<std::unique_ptr<simdjson::dom::parser>> parsed;
        for (auto &job : jobs)
            parsed.push_back(job.get());
        state.PauseTiming();
        parsed.clear();
        state.ResumeTiming();
    }
}

void BM_Preload(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        auto repo = std::make_unique<HorseRepository>(store, data.key);
        repo->preload();
        // preload returns even when an optional file is absent. Such a run does less work and
        // would look too fast, so it is reported as an error.
        if (!repo->hasPedigreeGraph() || !repo->hasPedigreeCrosses())
            state.SkipWithError("an optional file did not load");
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}

// The two large files one at a time: floor and load.
template<const char *File>
void BM_FloorOne(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        auto parser = floorLoad(*store, data.key, File);
        state.PauseTiming();
        parser.reset();
        state.ResumeTiming();
    }
}

void BM_LoadPedigreeGraph(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        auto repo = std::make_unique<HorseRepository>(store, data.key);
        benchmark::DoNotOptimize(repo->loadPedigreeGraph().n());
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}

void BM_LoadPedigreeCrosses(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        auto repo = std::make_unique<HorseRepository>(store, data.key);
        benchmark::DoNotOptimize(repo->loadPedigreeCrosses().pairCount());
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}

// The largest required files, for comparison: their records are built from a document tree.
void BM_LoadCrosses(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        auto repo = std::make_unique<HorseRepository>(store, data.key);
        benchmark::DoNotOptimize(repo->loadCrosses().size());
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}

void BM_LoadBreed(benchmark::State &state)
{
    const BenchData &data = benchData();
    const auto store = data.store();
    for (auto _ : state) {
        auto repo = std::make_unique<HorseRepository>(store, data.key);
        benchmark::DoNotOptimize(repo->loadBreed().size());
        state.PauseTiming();
        repo.reset();
        state.ResumeTiming();
    }
}

// A const char * template parameter needs the address of a named object with static storage, so
// BM_FloorOne cannot take a string literal directly.
constexpr char kGraphFile[] = "pedigree_graph.json";
constexpr char kCrossesFile[] = "pedigree_crosses.json";
constexpr char kGenomicCrossesFile[] = "crosses.json";
constexpr char kBreedFile[] = "breed.json";

// One iteration per repetition makes each of the nine samples a single load, and only their
// aggregates are printed. Real time is used because the work of worker threads does not show in
// the main thread's CPU time. The macro ends without a semicolon so that a call can chain Name
// after it.
#define STARTUP_BENCH(fn)                                                                                              \
    BENCHMARK(fn)                                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime()                                                                                                \
        ->Iterations(1)                                                                                                \
        ->Repetitions(9)                                                                                               \
        ->ReportAggregatesOnly(true)

STARTUP_BENCH(BM_PreloadFloor);
STARTUP_BENCH(BM_Preload);
// Without Name the report would show the template's spelling instead of a label that matches the
// load on the next line.
STARTUP_BENCH(BM_FloorOne<kGraphFile>)->Name("BM_FloorPedigreeGraph");
STARTUP_BENCH(BM_LoadPedigreeGraph);
STARTUP_BENCH(BM_FloorOne<kCrossesFile>)->Name("BM_FloorPedigreeCrosses");
STARTUP_BENCH(BM_LoadPedigreeCrosses);
STARTUP_BENCH(BM_FloorOne<kGenomicCrossesFile>)->Name("BM_FloorCrosses");
STARTUP_BENCH(BM_LoadCrosses);
STARTUP_BENCH(BM_FloorOne<kBreedFile>)->Name("BM_FloorBreed");
STARTUP_BENCH(BM_LoadBreed);

} // namespace
} // namespace sorvane::bench
