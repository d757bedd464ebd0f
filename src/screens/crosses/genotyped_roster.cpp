/*
 * Drops animals whose mstn is not set and has the repository sort the rest by name; the name list
 * keeps its input's order, so one index fits both.
 */
#include "screens/crosses/genotyped_roster.h"

#include "data/horse_repository.h"

namespace sorvane {

std::vector<const Horse *> genotypedRoster(const HorseRepository &repository, std::vector<const Horse *> animals)
{
    std::erase_if(animals, [](const Horse *h) { return !h->mstn; });
    return repository.sortHorses(std::move(animals), HorseSortMode::name);
}

QStringList rosterNames(const std::vector<const Horse *> &roster)
{
    QStringList names;
    names.reserve(qsizetype(roster.size()));
    for (const Horse *h : roster)
        names << h->name;
    return names;
}

} // namespace sorvane
