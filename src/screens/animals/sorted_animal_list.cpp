/*
 * Answers a search by filtering a cached list. matching asks sorted for the list of the mode,
 * which is sorted on the first request and reused afterwards, and keeps the entries whose key
 * contains the lowered query.
 */
#include "screens/animals/sorted_animal_list.h"

#include "data/horse_repository.h"
#include "models/breed.h"

namespace sorvane {

SortedAnimalList::SortedAnimalList(const HorseRepository &repository, std::vector<const BreedHorse *> animals)
    : m_repository(repository)
    , m_animals(std::move(animals))
{
}

const std::vector<SortedAnimalList::Entry> &SortedAnimalList::sorted(HorseSortMode mode) const
{
    // The mode's value is the index, so the enum's values must stay within 0 to 3.
    std::optional<std::vector<Entry>> &list = m_sorted[std::size_t(mode)];
    if (list)
        return *list;
    // The keys don't depend on the mode: the first sort fills them and the sorts of other modes
    // reuse them.
    if (m_searchKeys.isEmpty()) {
        m_searchKeys.reserve(qsizetype(m_animals.size()));
        // Typed text as it is: case folded, no trimming, no accent folding.
        for (const BreedHorse *horse : m_animals)
            m_searchKeys.insert(horse, horse->name.toLower());
    }
    list.emplace();
    list->reserve(m_animals.size());
    for (const BreedHorse *horse : m_repository.sortBreedHorses(m_animals, mode))
        list->push_back(Entry{horse, m_searchKeys.value(horse)});
    return *list;
}

std::vector<const BreedHorse *> SortedAnimalList::matching(const QString &query, HorseSortMode mode) const
{
    const std::vector<Entry> &list = sorted(mode);
    const QString needle = query.toLower();
    std::vector<const BreedHorse *> out;
    // A guess at the number of matches: 2000 animals reserve room for 500, and more matches merely
    // make the vector grow.
    out.reserve(needle.isEmpty() ? list.size() : list.size() / 4);
    for (const Entry &entry : list) {
        if (needle.isEmpty() || entry.searchKey.contains(needle))
            out.push_back(entry.horse);
    }
    return out;
}

} // namespace sorvane
