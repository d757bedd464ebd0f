#include "data/relative_lookup.h"

#include "data/horse_repository.h"

namespace sorvane {

const BreedHorse *breedHorseByName(const HorseRepository &repository, const QString &name)
{
    const QString key = name.toLower();
    for (const BreedHorse *horse : repository.allBreedHorses()) {
        if (horse->name.toLower() == key)
            return horse;
    }
    return nullptr;
}

RelativeRecords findRelative(const HorseRepository &repository, const QString &name)
{
    return RelativeRecords{breedHorseByName(repository, name), repository.genomicByName(name),
                           repository.progenitorByName(name)};
}

} // namespace sorvane
