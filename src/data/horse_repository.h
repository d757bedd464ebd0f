#pragma once

#include "data/data_file_readers.h"
#include "data/data_key.h"
#include "data/horse_sort.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace sorvane {

class AssetStore;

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
    // Starts every start-up load at once and waits for all of them; throws
    // AssetLoadException for the first failure.
    void preload();
    const std::vector<Horse> &loadAll();
    const std::vector<CrossResult> &loadCrosses();
    const CareerMap &loadCareers();
    const std::vector<BreedGroup> &loadBreed();
    const AppConfig &loadAppConfig();

    // --- Lookups: none (a null pointer) for anything unknown, never an error.
    const Horse *genomicById(const QString &id) const;
    const Horse *genomicByName(QStringView name) const;
    const ProgenitorCard *progenitorByName(QStringView name) const;
    const CareerStats *getCareer(const QString &id) const;
    // The career of a breed horse: by its id, by the genotyped record's id, by
    // the slug of its name, else its own embedded career.
    const CareerStats &careerFor(const BreedHorse &horse, const Horse *genotyped = nullptr) const;
    // The loaded configuration, or the defaults before it is loaded.
    const AppConfig &appConfig() const;

    // --- Lists.
    const std::vector<Horse> &horses() const { return m_horses; }
    bool horsesLoaded() const { return m_horsesLoaded; }
    std::vector<const Horse *> getStallions() const;
    std::vector<const Horse *> getMares() const;
    const std::vector<BreedGroup> &breedGroups() const { return m_breedGroups; }
    // Every group's horses, the first record of each id.
    const std::vector<const BreedHorse *> &allBreedHorses() const { return m_breedHorseCache; }
    // Every group's sire (dam) cards, the first of each name, most offspring first.
    std::vector<const ProgenitorCard *> allSires() const;
    std::vector<const ProgenitorCard *> allDams() const;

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

private:
    QByteArray load(const char *fileName) const;
    void installHorses(std::vector<Horse> horses);
    void installCrosses(std::vector<CrossResult> crosses);
    void installCareers(CareerMap careers);
    void installBreed(std::vector<BreedGroup> groups);
    void installAppConfig(AppConfig config);
    std::vector<const ProgenitorCard *> uniqueCards(bool sires) const;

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

    std::optional<AppConfig> m_appConfig;

    bool m_crossesLoaded = false;
    std::vector<CrossResult> m_crosses;
    QHash<QString, const CrossResult *> m_crossIndex;
};

} // namespace sorvane
