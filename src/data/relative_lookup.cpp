/*
 * Bundles the records about one animal into a RelativeRecords, starting either from a breed horse
 * already in hand or from a name alone, in which case three separate lookups run on that same
 * name.
 */
#include "data/relative_lookup.h"

#include "data/horse_repository.h"

namespace sorvane {

RelativeRecords profileRecordsOf(const HorseRepository &repository, const BreedHorse *horse, const ProgenitorCard *card)
{
    return RelativeRecords{horse, horse ? repository.genotypedRecordOf(*horse) : nullptr, card};
}

const BreedHorse *breedHorseByName(const HorseRepository &repository, const QString &name)
{
    return repository.breedHorseByName(name);
}

RelativeRecords findRelative(const HorseRepository &repository, const QString &name)
{
    return RelativeRecords{breedHorseByName(repository, name), repository.genomicByName(name),
                           repository.progenitorByName(name)};
}

} // namespace sorvane
