#pragma once

#include "data/ranking_sort_names.h"

#include <QHash>
#include <QStringView>

#include <vector>

namespace sorvane {

class HorseRepository;
struct BreedHorse;
struct ProgenitorCard;

// What the rankings rank, fixed by the loaded breed data: the breed horses,
// the sires and the dams, each in its order and with its sort name, and the
// horses by name key. The repository keeps one for each loaded breed
// (HorseRepository::rankingCandidates); with no breed loaded it is empty.
struct RankingCandidates
{
    explicit RankingCandidates(const HorseRepository &herd);

    std::vector<const BreedHorse *> horses;
    RankingSortNames horseNames; // of horses, in their order
    std::vector<const ProgenitorCard *> sires;
    std::vector<const ProgenitorCard *> dams;
    RankingSortNames sireNames;
    RankingSortNames damNames;
    // Horses by their name keys (views into horseNames); null where several
    // horses share the key.
    QHash<QStringView, const BreedHorse *> horsesByKey;
};

} // namespace sorvane
