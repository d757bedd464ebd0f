#pragma once

// The repository's indexes of the breed records by name (private to the repository's sources).

#include "data/horse_repository.h"
#include "data/name_index.h"

#include <vector>

namespace sorvane {

// Sire and dam cards by the three keys progenitorByName tries, and breed
// records by their case-folded names, each in the order of a linear search:
// sires first, then dams, group by group, each in file order.
struct HorseRepository::BreedNameIndexes
{
    NameIndex<ProgenitorCard> cardsByCaseFoldedName;
    NameIndex<ProgenitorCard> cardsBySlug;
    NameIndex<ProgenitorCard> cardsByShortSlug;
    NameIndex<BreedHorse> horsesByCaseFoldedName;
    // Positions in allBreedHorses of the records by their parents' case-folded names.
    QHash<QString, std::vector<std::size_t>> positionsBySire;
    QHash<QString, std::vector<std::size_t>> positionsByDam;
};

} // namespace sorvane
