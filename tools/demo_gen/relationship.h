#pragma once

#include "demo_gen/pedigree.h"

#include <QString>

#include <optional>

namespace sorvane::demo {

// A close relationship of a stallion and a mare found in the pedigree.
// `notation` gives the generation of the shared ancestors on the stallion's
// side and on the mare's side counted from the two animals themselves (the
// animal is 0, its parents 1): full siblings share their parents at 1x1, a
// sire mated to his daughter is 0x1.
struct Relationship
{
    QString code;
    QString notation;
    double nominalKinship = 0; // kinship of the relationship in an otherwise unrelated pedigree
    bool capped = false; // close enough to cap the compatibility score
};

// The closest of the relationships the breeder's reports name, or none.
std::optional<Relationship> closeRelationship(const Pedigree &pedigree, int stallion, int mare);

// The pedigree relationship a kinship coefficient is as close as, for pairs
// without a named relationship: "full-sibling", "half-sibling" or none.
std::optional<QString> equivalentRelationship(double kinship);

} // namespace sorvane::demo
