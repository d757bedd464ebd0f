// Lookups, lists and sorts of the repository.

#include "data/horse_repository.h"

#include "data/breed_name_indexes.h"
#include "data/name_slug.h"
#include "data/ranking_candidates.h"
#include "models/name_key.h"

#include <QSet>

#include <algorithm>

namespace sorvane {

namespace {

// Answers lookups by name or id, builds filtered and sorted lists, and scores careers, all over
// the records that the install methods put in place. Breed lookups go through indexes built once
// on first use, or ahead of time by prepareLookups(), and they rely on the breed data being
// installed before that. Results are mostly pointers into the repository's own containers, so they
// stay valid only until the data behind them is installed again. Name lookups try the strictest
// form first and then looser ones.
template<class T>
const T *findIn(const QHash<QString, const T *> &index, const QString &key)
{
    const auto it = index.constFind(key);
    return it == index.cend() ? nullptr : *it;
}

// Computes each record's sort subject once, before sorting, so that lower-casing and career
// lookups are not repeated in every comparison. The sort is stable: records that compare equal
// keep their incoming order.
template<class Record, class MakeSubject>
std::vector<const Record *> sortBy(std::vector<const Record *> records, HorseSortMode mode, MakeSubject makeSubject)
{
    std::vector<std::pair<SortSubject, const Record *>> keyed;
    keyed.reserve(records.size());
    for (const Record *r : records)
        keyed.emplace_back(makeSubject(*r), r);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [mode](const auto &a, const auto &b) { return compareBySortMode(mode, a.first, b.first) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        records[i] = keyed[i].second;
    return records;
}

std::optional<double> psOf(const CareerStats *career)
{
    if (career && career->ps)
        return double(*career->ps);
    return std::nullopt;
}

} // namespace

const Horse *HorseRepository::genomicById(const QString &id) const
{
    return findIn(m_idIndex, id);
}

const Horse *HorseRepository::genomicByName(QStringView name) const
{
    // Without loaded horses the indexes are empty, so this only saves the work of building keys.
    if (!m_horsesLoaded)
        return nullptr;
    if (const Horse *h = findIn(m_nameIndex, lowerCasedName(name)))
        return h;
    const QString nameSlug = slug(name);
    // The slug of the name is tried as an id before it is tried against the slugs of other names,
    // so an animal whose id matches wins over one whose name merely gives the same slug.
    if (const Horse *h = findIn(m_idIndex, nameSlug))
        return h;
    return findIn(m_slugIndex, nameSlug);
}

const HorseRepository::BreedNameIndexes &HorseRepository::breedNameIndexes() const
{
    // Concurrent first callers wait for a single build. The result is stored only when complete,
    // and if building throws, the flag stays unset and the next call starts afresh.
    std::call_once(*m_breedNameIndexesOnce, [this] {
        auto indexes = std::make_unique<BreedNameIndexes>();
        for (const BreedGroup &g : m_breedGroups) {
            // Sires are added before dams within a group, which decides which card first() returns
            // when names clash.
            for (const auto *cards : {&g.sires, &g.dams}) {
                for (const ProgenitorCard &c : *cards) {
                    indexes->cardsByLowerCasedName.add(lowerCasedName(c.name), &c);
                    indexes->cardsBySlug.add(slug(c.name), &c);
                    indexes->cardsByShortSlug.add(shortSlug(c.name), &c);
                }
            }
        }
        indexes->horsesByLowerCasedName.reserve(qsizetype(m_breedHorseCache.size()));
        indexes->horsesById.reserve(qsizetype(m_breedHorseCache.size()));
        for (std::size_t i = 0; i < m_breedHorseCache.size(); ++i) {
            const BreedHorse *h = m_breedHorseCache[i];
            indexes->horsesByLowerCasedName.add(lowerCasedName(h->name), h);
            // A plain insert is enough, because installBreed() already left one horse per id in
            // the cache.
            indexes->horsesById.insert(h->id, h);
            // Stores positions instead of pointers so that siblingCandidates() can merge lists and
            // restore the cache order by sorting numbers. An unknown parent adds no entry, so
            // horses without one are not grouped together.
            if (h->sire)
                indexes->positionsBySire[lowerCasedName(*h->sire)].push_back(i);
            if (h->dam)
                indexes->positionsByDam[lowerCasedName(*h->dam)].push_back(i);
        }
        m_breedNameIndexes = std::move(indexes);
    });
    return *m_breedNameIndexes;
}

const RankingCandidates &HorseRepository::rankingCandidates() const
{
    // The constructor receives this repository while the flag is held, so it must not call
    // rankingCandidates() in turn: call_once would wait for itself.
    std::call_once(*m_rankingCandidatesOnce,
                   [this] { m_rankingCandidates = std::make_unique<const RankingCandidates>(*this); });
    return *m_rankingCandidates;
}

// Builds both structures now so that the first later lookup does not bear the cost. Installing
// breed data again discards them, after which this has to be repeated to have the same effect.
void HorseRepository::prepareLookups() const
{
    breedNameIndexes();
    rankingCandidates();
}

const ProgenitorCard *HorseRepository::progenitorByName(QStringView name) const
{
    const BreedNameIndexes &indexes = breedNameIndexes();
    if (const ProgenitorCard *card = indexes.cardsByLowerCasedName.first(lowerCasedName(name)))
        return card;
    const QString nameSlug = slug(name);
    if (const ProgenitorCard *card = indexes.cardsBySlug.first(nameSlug))
        return card;
    // A short name ("Alta") finds "Pampa Alta" only when no other card shares it.
    return indexes.cardsByShortSlug.only(nameSlug);
}

const BreedHorse *HorseRepository::breedHorseByName(QStringView name) const
{
    return breedNameIndexes().horsesByLowerCasedName.first(lowerCasedName(name));
}

const BreedHorse *HorseRepository::breedHorseById(const QString &id) const
{
    return findIn(breedNameIndexes().horsesById, id);
}

// Returns horses sharing at least one given parent, in cache order. The animal whose parents are
// passed in is among them if it is in the cache, so callers wanting only siblings must leave it
// out. With neither parent given the result is empty.
std::vector<const BreedHorse *> HorseRepository::siblingCandidates(const std::optional<QString> &sire,
                                                                   const std::optional<QString> &dam) const
{
    const BreedNameIndexes &indexes = breedNameIndexes();
    std::vector<std::size_t> positions;
    const auto collect = [&](const QHash<QString, std::vector<std::size_t>> &index,
                             const std::optional<QString> &parent) {
        if (!parent)
            return;
        const auto it = index.constFind(lowerCasedName(*parent));
        if (it != index.cend())
            positions.insert(positions.end(), it->begin(), it->end());
    };
    collect(indexes.positionsBySire, sire);
    collect(indexes.positionsByDam, dam);
    // Full siblings are found through both parents, so duplicates must go, and unique() removes
    // only neighbours, hence the sort. Positions 1, 4, 7 by sire and 4, 9 by dam give 1, 4, 7, 9.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    std::vector<const BreedHorse *> out;
    out.reserve(positions.size());
    for (const std::size_t i : positions)
        out.push_back(m_breedHorseCache[i]);
    return out;
}

const Horse *HorseRepository::genotypedRecordOf(const BreedHorse &horse) const
{
    // A record counts as genotyped only if the configuration enables genomics, the id is found and
    // mstn is set; otherwise the result is null.
    const Horse *byId = appConfig().hasGenomics ? genomicById(horse.id) : nullptr;
    return byId && byId->mstn ? byId : nullptr;
}

const CareerStats *HorseRepository::getCareer(const QString &id) const
{
    const auto it = m_careerMap.constFind(id);
    return it == m_careerMap.cend() ? nullptr : &*it;
}

// Tries the horse's own id, then the genotyped record's id, then the slug of the name, and ends
// with the career stored in the horse. That last reference points into the argument, so the horse
// must outlive the result.
const CareerStats &HorseRepository::careerFor(const BreedHorse &horse, const Horse *genotyped) const
{
    if (const CareerStats *c = getCareer(horse.id))
        return *c;
    if (genotyped) {
        if (const CareerStats *c = getCareer(genotyped->id))
            return *c;
    }
    if (const CareerStats *c = getCareer(slug(horse.name)))
        return *c;
    return horse.career;
}

const AppConfig &HorseRepository::appConfig() const
{
    static const AppConfig defaults;
    return m_appConfig ? *m_appConfig : defaults;
}

std::vector<const Horse *> HorseRepository::getStallions()
{
    // Loads the horses if needed and so can throw; loadedStallions() alone returns an empty list
    // before loading.
    loadAll();
    return loadedStallions();
}

std::vector<const Horse *> HorseRepository::getMares()
{
    loadAll();
    return loadedMares();
}

std::vector<const Horse *> HorseRepository::loadedStallions() const
{
    std::vector<const Horse *> out;
    for (const Horse &h : m_horses) {
        if (h.isStallion())
            out.push_back(&h);
    }
    return out;
}

std::vector<const Horse *> HorseRepository::loadedMares() const
{
    std::vector<const Horse *> out;
    for (const Horse &h : m_horses) {
        if (h.isMare())
            out.push_back(&h);
    }
    return out;
}

std::vector<const ProgenitorCard *> HorseRepository::uniqueCards(bool sires) const
{
    std::vector<const ProgenitorCard *> out;
    QSet<QString> seen;
    for (const BreedGroup &g : m_breedGroups) {
        for (const ProgenitorCard &c : sires ? g.sires : g.dams) {
            // Compares names exactly, including case, and keeps the first card in group order,
            // even when a later one of that name has more offspring.
            if (!seen.contains(c.name)) {
                seen.insert(c.name);
                out.push_back(&c);
            }
        }
    }
    // Most offspring first, with ties in group order: counts of 4, 9, 4 come out as 9, then the
    // two fours as they stood.
    std::stable_sort(out.begin(), out.end(),
                     [](const ProgenitorCard *a, const ProgenitorCard *b) { return a->nOffspring > b->nOffspring; });
    return out;
}

std::vector<const ProgenitorCard *> HorseRepository::allSires() const
{
    return uniqueCards(true);
}

std::vector<const ProgenitorCard *> HorseRepository::allDams() const
{
    return uniqueCards(false);
}

std::optional<double> HorseRepository::importanceScore(const CareerStats *career)
{
    if (!career)
        return std::nullopt;
    // A present ps replaces the whole calculation, even when it is 0.
    if (career->ps)
        return double(*career->ps);
    // Two awards, a class rank of 3 and four wins give 20 + 15 + 12 = 47. With none of the three
    // the result is no value instead of 0, which keeps "unknown" apart from a score.
    double sum = 0;
    bool scored = false;
    if (const int awards = career->nAwards.value_or(0); awards >= 1) {
        sum += 10.0 * awards;
        scored = true;
    }
    if (const int rank = career->maxClassRank(); rank > 0) {
        sum += 5.0 * rank;
        scored = true;
    }
    if (const int wins = career->bppWins.value_or(0); wins > 0) {
        sum += 3.0 * wins;
        scored = true;
    }
    return scored ? std::optional<double>(sum) : std::nullopt;
}

std::vector<const Horse *> HorseRepository::sortHorses(std::vector<const Horse *> horses, HorseSortMode mode) const
{
    return sortBy(std::move(horses), mode, [this, mode](const Horse &h) {
        SortSubject s{h.name.toLower(), h.birthYear, std::nullopt, std::nullopt};
        // The career is looked up only for the two modes that sort by it; in other modes both
        // fields stay empty.
        if (mode == HorseSortMode::importance || mode == HorseSortMode::ps) {
            const CareerStats *career = getCareer(h.id);
            s.importance = importanceScore(career);
            s.ps = psOf(career);
        }
        return s;
    });
}

std::vector<const BreedHorse *> HorseRepository::sortBreedHorses(std::vector<const BreedHorse *> horses,
                                                                 HorseSortMode mode) const
{
    // Uses the career stored in the horse itself and not the fallback chain of careerFor().
    return sortBy(std::move(horses), mode, [](const BreedHorse &h) {
        return SortSubject{h.name.toLower(), h.birthYear, importanceScore(&h.career), psOf(&h.career)};
    });
}

QString HorseRepository::crossKeyOf(QStringView stallionName, QStringView mareName)
{
    QString key;
    key.reserve(stallionName.size() + 1 + mareName.size());
    // The null character keeps different pairs apart: without it "ab" with "c" and "a" with "bc"
    // would share a key. Names go in unchanged, so case and spacing matter.
    key.append(stallionName).append(QChar(u'\0')).append(mareName);
    return key;
}

// Finds a stored result and calculates nothing. Null means either that the crosses are not loaded
// or that this exact pair of names is not among them.
const CrossResult *HorseRepository::computeCross(const Horse &stallion, const Horse &mare) const
{
    if (!m_crossesLoaded)
        return nullptr;
    return findIn(m_crossIndex, crossKeyOf(stallion.name, mare.name));
}

} // namespace sorvane
