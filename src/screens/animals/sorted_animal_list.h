#pragma once

#include "data/horse_sort.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace sorvane {

class HorseRepository;
struct BreedHorse;

// The animals of one tab of the animals list in each sort order, each order
// worked out the first time it is asked for, and the search over them. The
// search keys (lower-cased names) are made once per animal, and a search
// filters the sorted order instead of sorting again: the repository's sort is
// stable, so the matches of a sorted list are in the order their own sort gives.
class SortedAnimalList
{
public:
    SortedAnimalList(const HorseRepository &repository, std::vector<const BreedHorse *> animals);

    // The animals whose lower-cased name contains the lower-cased query (all of
    // them for an empty query), in the order of the mode.
    std::vector<const BreedHorse *> matching(const QString &query, HorseSortMode mode) const;

private:
    struct Entry
    {
        const BreedHorse *horse = nullptr;
        QString searchKey;
    };
    const std::vector<Entry> &sorted(HorseSortMode mode) const;

    const HorseRepository &m_repository;
    std::vector<const BreedHorse *> m_animals; // in the order given
    mutable QHash<const BreedHorse *, QString> m_searchKeys;
    mutable std::array<std::optional<std::vector<Entry>>, 4> m_sorted; // by HorseSortMode
};

} // namespace sorvane
