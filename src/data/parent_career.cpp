/*
 * Looks up each parent's career by name and combines the two into the expected offspring, mare
 * first.
 */
#include "data/parent_career.h"

#include "data/horse_repository.h"
#include "data/name_slug.h"

namespace sorvane {

const CareerStats *parentCareer(const HorseRepository &repository, const QString &name)
{
    // A genotyped record settles the lookup: if getCareer finds nothing for its id, the slug is
    // not tried as well.
    if (const Horse *record = repository.genomicByName(name))
        return repository.getCareer(record->id);
    return repository.getCareer(slug(name));
}

ExpectedOffspring expectedOffspringFor(const HorseRepository &repository, const QString &mareName,
                                       const QString &stallionName)
{
    return {OffspringParent::from(mareName, parentCareer(repository, mareName)),
            OffspringParent::from(stallionName, parentCareer(repository, stallionName))};
}

} // namespace sorvane
