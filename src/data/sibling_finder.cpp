/*
 * Sorts the breed records into full and half siblings of one animal in a single pass. The animal's
 * own name and parents are lower-cased once before the loop, while those of a record are lowered
 * as it is compared.
 */
#include "data/sibling_finder.h"

#include "models/breed.h"
#include "models/name_key.h"

namespace sorvane {

const QString &SiblingEntry::name() const
{
    return horse->name;
}

const CareerStats &SiblingEntry::career() const
{
    return horse->career;
}

bool SiblingEntry::isMale() const
{
    return horse->isMale();
}

namespace {

std::optional<QString> lowered(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(lowerCasedName(*text)) : std::nullopt;
}

// The first argument must already be lower-cased; only the second is lowered here.
bool sameParent(const std::optional<QString> &ownLowered, const std::optional<QString> &other)
{
    return ownLowered && other && *ownLowered == lowerCasedName(*other);
}

} // namespace

Siblings findSiblings(const std::vector<const BreedHorse *> &horses, const QString &name,
                      const std::optional<QString> &sire, const std::optional<QString> &dam)
{
    const QString self = lowerCasedName(name);
    const std::optional<QString> ownSire = lowered(sire);
    const std::optional<QString> ownDam = lowered(dam);

    Siblings result;
    for (const BreedHorse *horse : horses) {
        // The skip goes by name, not by pointer, so a namesake with the same parents is left out
        // too.
        if (lowerCasedName(horse->name) == self)
            continue;
        const bool bySire = sameParent(ownSire, horse->sire);
        const bool byDam = sameParent(ownDam, horse->dam);
        if (bySire && byDam)
            result.full.push_back({horse, std::nullopt});
        else if (bySire)
            result.half.push_back({horse, SharedParent::sire});
        else if (byDam)
            result.half.push_back({horse, SharedParent::dam});
    }
    return result;
}

} // namespace sorvane
