// Loading of the start-up files into the repository.

#include "data/horse_repository.h"

#include "data/asset_load_exception.h"
#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "data/breed_name_indexes.h"
#include "data/ranking_candidates.h"
#include "json/json_reader.h"
#include "data/name_slug.h"
#include "data/optional_loads.h"
#include "models/name_key.h"

#include <QSet>

#include <atomic>
#include <functional>
#include <future>

namespace sorvane {

// Reads the start-up data from the asset store and installs it as records plus the hash indexes
// that lookups use. preload() reads on worker threads, waits for them, and installs on the calling
// thread only when no load has failed; the single load methods do the same for one file on first
// use. Reading and installing are kept apart: load() and the readers produce values, and members
// change only at the install step. The indexes hold pointers into the installed vectors, so those
// vectors must stay unchanged once indexed.
HorseRepository::HorseRepository(std::shared_ptr<const AssetStore> store, DataKey key)
    : m_store(std::move(store))
    , m_key(std::move(key))
{
}

// Defined here, where the headers of the breed name indexes and ranking candidates are included,
// because deleting them through a unique_ptr needs the complete types.
HorseRepository::~HorseRepository() = default;

QByteArray HorseRepository::load(const char *fileName) const
{
    const QString path = assetPath(QString::fromLatin1(fileName));
    // Failures in here are rethrown with the path attached. Parsing happens in the caller after
    // this returns, so a parse error is not wrapped here: preload() wraps it itself, while
    // loadAll() and its siblings let it through.
    try {
        QByteArray text = loadJsonAsset(*m_store, path, m_key);
        // With room for the parser's padding the text is parsed where it is
        // instead of copied; a large buffer grows in place, so this is cheap
        // and saves the size of the file at the peak of start-up.
        text.reserve(text.size() + json::kParsePadding);
        return text;
    } catch (...) {
        throw AssetLoadException(path, std::current_exception());
    }
}

namespace {

// One start-up load running on its own thread: reading, deciphering and
// parsing happen there; installing the records happens on the caller's thread.
class StartupLoad
{
public:
    // The worker captures this and writes the error members through it, so the object must stay at
    // one address; preload() therefore holds it by unique_ptr. The failure clock is kept by
    // reference and must outlive the worker.
    template<class Read, class Install>
    StartupLoad(std::atomic<int> &failureClock, Read read, Install install)
    {
        using Records = decltype(read());
        // Shared because std::function needs a copyable callable, which a captured move-only
        // result would prevent. The optional stays empty when the read fails, so install() is
        // valid only after wait() with failed() false, and only once, since it moves the records
        // out.
        auto records = std::make_shared<std::optional<Records>>();
        m_install = [records, install]() mutable { install(std::move(**records)); };
        m_done = std::async(std::launch::async, [this, &failureClock, records, read]() {
            try {
                records->emplace(read());
            } catch (...) {
                m_error = std::current_exception();
                // Hands out 0, 1, 2 and so on in the order in which failures occur across the
                // threads.
                m_failedAt = failureClock++;
            }
        });
    }

    // Call this once, and before failed(), failedAt() or error(): get() is what makes the worker's
    // writes visible to the calling thread.
    void wait() { m_done.get(); }
    bool failed() const { return m_error != nullptr; }
    int failedAt() const { return m_failedAt; }
    std::exception_ptr error() const { return m_error; }
    void install() { m_install(); }

private:
    std::future<void> m_done;
    std::function<void()> m_install;
    std::exception_ptr m_error;
    int m_failedAt = 0;
};

} // namespace

// Skips what is already loaded. If one required file fails, nothing from this call is installed,
// optional results included, so a later call starts those loads again.
void HorseRepository::preload(const std::function<void()> &meanwhile)
{
    std::atomic<int> failureClock{0};
    std::vector<std::unique_ptr<StartupLoad>> loads;
    const auto start = [&](auto read, auto install) {
        loads.push_back(std::make_unique<StartupLoad>(failureClock, read, install));
    };
    // The order of the starts is fixed; the order of completion is not.
    if (!m_horsesLoaded)
        start([this] { return readHorses(load(kHorsesFile)); }, [this](auto r) { installHorses(std::move(r)); });
    if (!m_crossesLoaded)
        start([this] { return readCrosses(load(kCrossesFile)); }, [this](auto r) { installCrosses(std::move(r)); });
    if (!m_careersLoaded)
        start([this] { return readCareers(load(kCareersFile)); }, [this](auto r) { installCareers(std::move(r)); });
    if (!m_breedLoaded)
        start([this] { return readBreed(load(kBreedFile)); }, [this](auto r) { installBreed(std::move(r)); });
    if (!m_appConfig)
        start([this] { return readAppConfig(load(kAppConfigFile)); },
              [this](auto r) { installAppConfig(std::move(r)); });
    // The optional loads catch their own failures, so they never fail start-up.
    // Each already runs on its own worker thread, where the two large files
    // are deciphered and parsed.
    if (!m_pedigreeTable)
        start([this] { return loadPedigreeCrossesFrom(*m_store, m_key, false); },
              [this](auto r) {
                  installPedigreeCrosses(std::move(r.model));
                  writeDataLog(r.logLine);
                  noteOptionalProblem(kPedigreeCrossesFile, r.problem);
              });
    if (!m_structure)
        start([this] { return loadStructureFrom(*m_store, m_key); },
              [this](auto r) {
                  m_structure = std::move(r.model);
                  writeDataLog(r.logLine);
                  noteOptionalProblem(kStructureFile, r.problem);
              });
    if (!m_pedigreeGraph)
        start([this] { return loadPedigreeGraphFrom(*m_store, m_key, false); },
              [this](auto r) {
                  installPedigreeGraph(std::move(r.model));
                  writeDataLog(r.logLine);
                  noteOptionalProblem(kPedigreeGraphFile, r.problem);
              });

    // Runs on the calling thread while the workers read. Nothing started above is installed yet,
    // so it cannot count on those records.
    if (meanwhile)
        meanwhile();
    for (auto &l : loads)
        l->wait();

    // Selects the failure that came first in time, not in start order: if the crosses fail with 0
    // and the horses with 1, the crosses error is reported.
    const StartupLoad *first = nullptr;
    for (const auto &l : loads) {
        if (l->failed() && (!first || l->failedAt() < first->failedAt()))
            first = l.get();
    }
    if (first) {
        try {
            std::rethrow_exception(first->error());
        } catch (const AssetLoadException &) {
            throw;
        } catch (...) {
            // An error from parsing arrives without a path, so a general pattern takes its place
            // and callers still see one exception type.
            throw AssetLoadException(assetPath(u"*.json"), std::current_exception());
        }
    }
    // Installing in start order keeps log lines and noted problems in the same order however the
    // workers finish.
    for (auto &l : loads)
        l->install();
}

const std::vector<Horse> &HorseRepository::loadAll()
{
    if (!m_horsesLoaded)
        installHorses(readHorses(load(kHorsesFile)));
    return m_horses;
}

const std::vector<CrossResult> &HorseRepository::loadCrosses()
{
    if (!m_crossesLoaded)
        installCrosses(readCrosses(load(kCrossesFile)));
    return m_crosses;
}

const CareerMap &HorseRepository::loadCareers()
{
    // Tests a flag and not the map, so a file without careers is not read again on each call.
    if (!m_careersLoaded)
        installCareers(readCareers(load(kCareersFile)));
    return m_careerMap;
}

const std::vector<BreedGroup> &HorseRepository::loadBreed()
{
    if (!m_breedLoaded)
        installBreed(readBreed(load(kBreedFile)));
    return m_breedGroups;
}

const AppConfig &HorseRepository::loadAppConfig()
{
    if (!m_appConfig)
        installAppConfig(readAppConfig(load(kAppConfigFile)));
    return *m_appConfig;
}

void HorseRepository::installHorses(std::vector<Horse> horses)
{
    // Moved into place first, because the indexes below store the addresses of the elements of
    // m_horses.
    m_horses = std::move(horses);
    // The first animal in file order wins every clash.
    QHash<QString, const Horse *> byName, byId, bySlug;
    byName.reserve(qsizetype(m_horses.size()));
    byId.reserve(qsizetype(m_horses.size()));
    bySlug.reserve(qsizetype(m_horses.size()));
    const auto insertFirst = [](QHash<QString, const Horse *> &index, QString key, const Horse *h) {
        // QHash::insert() replaces the value of an existing key, so this check is what keeps the
        // first animal.
        if (!index.contains(key))
            index.insert(std::move(key), h);
    };
    for (const Horse &h : m_horses) {
        insertFirst(byName, lowerCasedName(h.name), &h);
        insertFirst(byId, h.id, &h);
        insertFirst(bySlug, slug(h.name), &h);
    }
    m_nameIndex = std::move(byName);
    m_idIndex = std::move(byId);
    m_slugIndex = std::move(bySlug);
    m_horsesLoaded = true;
}

void HorseRepository::installCrosses(std::vector<CrossResult> crosses)
{
    m_crosses = std::move(crosses);
    m_crossIndex.clear();
    m_crossIndex.reserve(qsizetype(m_crosses.size()));
    // A later record for the same pair replaces the earlier one in the index.
    for (const CrossResult &c : m_crosses)
        m_crossIndex.insert(crossKeyOf(c.stallion, c.mare), &c);
    m_herdPlanCrosses.reset();
    // A once_flag cannot be reset, so a fresh one is needed for the value derived from the old
    // crosses to be built again.
    m_herdPlanCrossesOnce = std::make_unique<std::once_flag>();
    m_crossesLoaded = true;
}

void HorseRepository::installCareers(CareerMap careers)
{
    m_careerMap = std::move(careers);
    m_careersLoaded = true;
}

void HorseRepository::installBreed(std::vector<BreedGroup> groups)
{
    m_breedGroups = std::move(groups);
    m_breedHorseCache.clear();
    std::size_t horseCount = 0;
    for (const BreedGroup &g : m_breedGroups)
        horseCount += g.horses.size();
    m_breedHorseCache.reserve(horseCount);
    QSet<QString> seen;
    seen.reserve(qsizetype(horseCount));
    for (const BreedGroup &g : m_breedGroups) {
        for (const BreedHorse &h : g.horses) {
            // The first record of an id wins, in group order. Groups of 3 and 2 horses sharing one
            // id reserve 5 places and fill 4. Positions in this cache are what positionsBySire and
            // positionsByDam store.
            if (!seen.contains(h.id)) {
                seen.insert(h.id);
                m_breedHorseCache.push_back(&h);
            }
        }
    }
    m_breedLoaded = true;
    // Both derived structures depend on the groups just replaced, so they are dropped and given
    // new flags. References to them obtained earlier become invalid.
    m_breedNameIndexes.reset();
    m_breedNameIndexesOnce = std::make_unique<std::once_flag>();
    m_rankingCandidates.reset();
    m_rankingCandidatesOnce = std::make_unique<std::once_flag>();
}

void HorseRepository::installAppConfig(AppConfig config)
{
    m_appConfig = std::move(config);
}

} // namespace sorvane
