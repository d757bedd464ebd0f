#pragma once

#include "data/data_file_readers.h"
#include "data/data_key.h"
#include "data/horse_sort.h"
#include "data/optional_data_readers.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sorvane {

class AssetStore;
class HerdPlanCrosses;
struct RankingCandidates;

// The one place through which the interface reaches the breeder's data. The
// program makes one instance, fills it with preload() before anything is
// drawn, and never changes it afterwards; screens hold const references.
class HorseRepository
{
public:
    HorseRepository(std::shared_ptr<const AssetStore> store, DataKey key);
    ~HorseRepository();
    HorseRepository(const HorseRepository &) = delete;
    HorseRepository &operator=(const HorseRepository &) = delete;

    // --- Loading. Each loader reads its file once; later calls return the stored value.
    // Starts all eight start-up loads at once and waits for all of them;
    // throws AssetLoadException for the first failure of a required file. The
    // optional files (pedigree graph, pedigree crosses, structure) never fail
    // it: a problem is logged and leaves their empty model. While the loads
    // run on their threads, meanwhile (when given) runs on the caller's thread,
    // so that start-up work which needs no data overlaps with the reading.
    void preload(const std::function<void()> &meanwhile = {});
    const std::vector<Horse> &loadAll();
    const std::vector<CrossResult> &loadCrosses();
    const CareerMap &loadCareers();
    const std::vector<BreedGroup> &loadBreed();
    const AppConfig &loadAppConfig();
    // The optional files: never throw; a problem is logged with the file's
    // bracketed tag and gives the empty model. The two large files are
    // deciphered and parsed on a worker thread.
    const PedigreeGraph &loadPedigreeGraph();
    const PedigreeCrossTable &loadPedigreeCrosses();
    const Structure &loadStructure();
    // Read on the first call only (thread-safe); null when the file is
    // missing, undecipherable, malformed or not an object.
    const GenotypingPriority *loadGenotypingPriority() const;
    // The optional files that are in the bundle but could not be read, in
    // the order they were loaded, with the reason: their screens are left
    // out, and the interface says so once.
    struct OptionalFileProblem
    {
        QString fileName;
        QString reason;
    };
    const std::vector<OptionalFileProblem> &optionalFileProblems() const { return m_optionalProblems; }

    // --- Lookups: none (a null pointer) for anything unknown, never an error.
    const Horse *genomicById(const QString &id) const;
    const Horse *genomicByName(QStringView name) const;
    const ProgenitorCard *progenitorByName(QStringView name) const;
    // The first breed record (of allBreedHorses) whose name equals the name ignoring letter case.
    const BreedHorse *breedHorseByName(QStringView name) const;
    // The breed record of allBreedHorses with the id (the first record of the id in the file).
    const BreedHorse *breedHorseById(const QString &id) const;
    // The breed records (of allBreedHorses, in their order) whose sire has the
    // sire's name or whose dam has the dam's name, letter case folded: all that
    // findSiblings can find among them.
    std::vector<const BreedHorse *> siblingCandidates(const std::optional<QString> &sire,
                                                      const std::optional<QString> &dam) const;
    // The genotyped record a breed horse is shown with: its record by id,
    // taken only with genomics switched on and only when the record has an
    // MSTN value; otherwise the animal counts as not genotyped.
    const Horse *genotypedRecordOf(const BreedHorse &horse) const;
    const CareerStats *getCareer(const QString &id) const;
    // The career of a breed horse: by its id, by the genotyped record's id, by
    // the slug of its name, else its own embedded career.
    const CareerStats &careerFor(const BreedHorse &horse, const Horse *genotyped = nullptr) const;
    // The loaded configuration, or the defaults before it is loaded.
    const AppConfig &appConfig() const;

    // --- Lists.
    const std::vector<Horse> &horses() const { return m_horses; }
    bool horsesLoaded() const { return m_horsesLoaded; }
    // Stallions (mares) in file order; loads horses.json first when it is not
    // loaded yet, so they throw AssetLoadException as loadAll() does.
    std::vector<const Horse *> getStallions();
    std::vector<const Horse *> getMares();
    // The same from what is loaded, for screens, which exist only after preload.
    std::vector<const Horse *> loadedStallions() const;
    std::vector<const Horse *> loadedMares() const;
    const std::vector<BreedGroup> &breedGroups() const { return m_breedGroups; }
    bool breedLoaded() const { return m_breedLoaded; }
    // Every group's horses, the first record of each id.
    const std::vector<const BreedHorse *> &allBreedHorses() const { return m_breedHorseCache; }
    // Every group's sire (dam) cards, the first of each name, most offspring first.
    std::vector<const ProgenitorCard *> allSires() const;
    std::vector<const ProgenitorCard *> allDams() const;
    // The rankings' candidates with their sort names and name index, made on
    // the first call (thread-safe) and anew when the breed is installed.
    const RankingCandidates &rankingCandidates() const;
    // Makes the name tables that lookups and the rankings otherwise make on
    // first use, so that a worker thread can have them ready before a screen
    // asks. Thread-safe; anything already made is kept.
    void prepareLookups() const;

    // --- Sorting and scoring.
    std::vector<const Horse *> sortHorses(std::vector<const Horse *> horses,
                                          HorseSortMode mode = HorseSortMode::name) const;
    std::vector<const BreedHorse *> sortBreedHorses(std::vector<const BreedHorse *> horses, HorseSortMode mode) const;
    static std::optional<double> importanceScore(const CareerStats *career);

    // --- Genomic crosses.
    const std::vector<CrossResult> &crosses() const { return m_crosses; }
    static QString crossKeyOf(QStringView stallionName, QStringView mareName);
    // The stored cross of the pair, names matched exactly; stallion first.
    const CrossResult *computeCross(const Horse &stallion, const Horse &mare) const;
    // The stored crosses grouped by name key for the season plan, made on the
    // first call (thread-safe) and kept while the crosses are.
    const HerdPlanCrosses &herdPlanCrosses() const;

    // --- Pedigree graph: the loaded graph, or the shared empty one.
    const PedigreeGraph &pedigreeGraph() const;
    bool hasPedigreeGraph() const;

    // --- Pedigree crosses. Names are compared by their name keys (trimmed, lower-cased).
    const PedigreeCrossTable &pedigreeTable() const;
    bool hasPedigreeCrosses() const;
    std::optional<PedigreeCross> pedigreeCross(const QString &stallionName, const QString &mareName) const;
    bool hasPedigreeCrossFor(const QString &stallionName, const QString &mareName) const;
    // Male (female) breed records in breed order; with a table that has pairs,
    // only those with a pair (with the given mate, when one is given).
    std::vector<const BreedHorse *> pedigreeStallionsFor(const std::optional<QString> &mareName = {}) const;
    std::vector<const BreedHorse *> pedigreeMaresFor(const std::optional<QString> &stallionName = {}) const;

    // --- Genetic structure: the loaded structure, or the empty one.
    const Structure &structure() const;
    // The configuration enables the structure screen and the loaded structure has points.
    bool hasStructure() const;

private:
    QByteArray load(const char *fileName) const;
    void installPedigreeGraph(PedigreeGraph graph);
    void installPedigreeCrosses(PedigreeCrossTable table);
    void installHorses(std::vector<Horse> horses);
    void installCrosses(std::vector<CrossResult> crosses);
    void installCareers(CareerMap careers);
    void installBreed(std::vector<BreedGroup> groups);
    void installAppConfig(AppConfig config);
    std::vector<const ProgenitorCard *> uniqueCards(bool sires) const;
    struct BreedNameIndexes;
    // The indexes of the breed records by name and by id, built on the first lookup.
    const BreedNameIndexes &breedNameIndexes() const;

    std::shared_ptr<const AssetStore> m_store;
    DataKey m_key;

    bool m_horsesLoaded = false;
    std::vector<Horse> m_horses;
    QHash<QString, const Horse *> m_nameIndex;
    QHash<QString, const Horse *> m_idIndex;
    QHash<QString, const Horse *> m_slugIndex;

    bool m_careersLoaded = false;
    CareerMap m_careerMap;

    bool m_breedLoaded = false;
    std::vector<BreedGroup> m_breedGroups;
    std::vector<const BreedHorse *> m_breedHorseCache;
    // Made anew whenever the breed is installed; the lookups may come from several threads.
    mutable std::unique_ptr<std::once_flag> m_breedNameIndexesOnce = std::make_unique<std::once_flag>();
    mutable std::unique_ptr<BreedNameIndexes> m_breedNameIndexes;
    mutable std::unique_ptr<std::once_flag> m_rankingCandidatesOnce = std::make_unique<std::once_flag>();
    mutable std::unique_ptr<const RankingCandidates> m_rankingCandidates;

    std::optional<AppConfig> m_appConfig;

    bool m_crossesLoaded = false;
    std::vector<CrossResult> m_crosses;
    QHash<QString, const CrossResult *> m_crossIndex;
    // Made anew whenever the crosses are installed.
    mutable std::unique_ptr<std::once_flag> m_herdPlanCrossesOnce = std::make_unique<std::once_flag>();
    mutable std::shared_ptr<const HerdPlanCrosses> m_herdPlanCrosses;

    std::optional<PedigreeGraph> m_pedigreeGraph;
    std::optional<PedigreeCrossTable> m_pedigreeTable;
    std::optional<Structure> m_structure;

    std::vector<OptionalFileProblem> m_optionalProblems;
    void noteOptionalProblem(const char *fileName, const std::optional<QString> &problem);

    mutable std::once_flag m_priorityAttempt;
    mutable std::optional<GenotypingPriority> m_priority;
};

} // namespace sorvane
