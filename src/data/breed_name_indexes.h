#pragma once

// The repository's indexes of the breed records by name and by id (private to the repository's sources).

#include "data/horse_repository.h"
#include "data/name_index.h"

#include <vector>

namespace sorvane {

// Sire and dam cards by the three keys progenitorByName tries, and breed
// records by their lower-cased names, each in the order of a linear search:
// sires first, then dams, group by group, each in file order.
struct HorseRepository::BreedNameIndexes
{
    NameIndex<ProgenitorCard> cardsByLowerCasedName;
    NameIndex<ProgenitorCard> cardsBySlug;
    NameIndex<ProgenitorCard> cardsByShortSlug;
    NameIndex<BreedHorse> horsesByLowerCasedName;
    // The records of allBreedHorses by id (each id is there once).
    QHash<QString, const BreedHorse *> horsesById;
    // Positions in allBreedHorses of the records by their parents' lower-cased names.
    QHash<QString, std::vector<std::size_t>> positionsBySire;
    QHash<QString, std::vector<std::size_t>> positionsByDam;
};

} // namespace sorvane
