#include "data/ranking_candidates.h"

#include "data/horse_repository.h"

namespace sorvane {

RankingCandidates::RankingCandidates(const HorseRepository &herd)
    : horses(herd.allBreedHorses())
    , horseNames(horses, [](const BreedHorse *h) { return QStringView(h->name); })
    , sires(herd.allSires())
    , dams(herd.allDams())
    , sireNames(sires, [](const ProgenitorCard *card) { return QStringView(card->name); })
    , damNames(dams, [](const ProgenitorCard *card) { return QStringView(card->name); })
{
    horsesByKey.reserve(qsizetype(horses.size()));
    for (std::size_t i = 0; i < horses.size(); ++i) {
        // The name key (nameKey) is the lower-cased name without its surrounding
        // blanks: lower-casing neither makes nor removes a blank.
        const QStringView key = horseNames.at(i).trimmed();
        if (key.isEmpty())
            continue;
        const auto it = horsesByKey.find(key);
        if (it == horsesByKey.end())
            horsesByKey.insert(key, horses[i]);
        else
            *it = nullptr; // a shared name finds nobody
    }
}

} // namespace sorvane
