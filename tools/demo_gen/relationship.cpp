/*
 * Names the closest family tie between a stallion and a mare by testing patterns in their recorded
 * parents and grandparents. The tests run from the highest coefficient to the lowest and the first
 * match wins, so their order is part of the result. A negative index means an unknown animal, and
 * the helpers pass it along without reading the pedigree. The last function works from a kinship
 * number alone and needs no pedigree.
 */
#include "demo_gen/relationship.h"

namespace sorvane::demo {

namespace {

int sireOf(const Pedigree &p, int a)
{
    return a < 0 ? -1 : p.sire[std::size_t(a)];
}

int damOf(const Pedigree &p, int a)
{
    return a < 0 ? -1 : p.dam[std::size_t(a)];
}

bool fullSiblings(const Pedigree &p, int a, int b)
{
    // Both parents must be known and shared; an animal is not its own sibling.
    return a >= 0 && b >= 0 && a != b && sireOf(p, a) >= 0 && damOf(p, a) >= 0 && sireOf(p, a) == sireOf(p, b)
        && damOf(p, a) == damOf(p, b);
}

bool halfSiblings(const Pedigree &p, int a, int b)
{
    if (a < 0 || b < 0 || a == b || fullSiblings(p, a, b))
        return false;
    // The check for a known parent stops two unknown sires, both -1, from counting as a shared
    // one.
    return (sireOf(p, a) >= 0 && sireOf(p, a) == sireOf(p, b)) || (damOf(p, a) >= 0 && damOf(p, a) == damOf(p, b));
}

bool isParentOf(const Pedigree &p, int parent, int child)
{
    return parent >= 0 && (sireOf(p, child) == parent || damOf(p, child) == parent);
}

bool isGrandparentOf(const Pedigree &p, int grandparent, int child)
{
    // An unknown parent gives -1, whose own parents are -1 too, so that branch is simply false.
    return isParentOf(p, grandparent, sireOf(p, child)) || isParentOf(p, grandparent, damOf(p, child));
}

} // namespace

std::optional<Relationship> closeRelationship(const Pedigree &p, int stallion, int mare)
{
    const int s = stallion;
    const int m = mare;
    // Without s >= 0, an invalid stallion of -1 would match a mare whose sire is unknown.
    if (sireOf(p, m) == s && s >= 0)
        return Relationship{QStringLiteral("sire_father_of_dam"), QStringLiteral("0x1"), 0.25, true};
    if (damOf(p, s) == m && m >= 0)
        return Relationship{QStringLiteral("dam_mother_of_sire"), QStringLiteral("1x0"), 0.25, true};
    if (fullSiblings(p, s, m))
        return Relationship{QStringLiteral("full_sibs"), QStringLiteral("1x1"), 0.25, true};
    if (isGrandparentOf(p, s, m))
        return Relationship{QStringLiteral("sire_grandsire_of_dam"), QStringLiteral("0x2"), 0.125, true};
    if (isGrandparentOf(p, m, s))
        return Relationship{QStringLiteral("dam_granddam_of_sire"), QStringLiteral("2x0"), 0.125, true};
    if (halfSiblings(p, s, m))
        return Relationship{QStringLiteral("half_sibs"), QStringLiteral("1x1"), 0.125, true};
    // Uncle or aunt: one animal is a sibling of a parent of the other.
    for (const int parent : {sireOf(p, m), damOf(p, m)}) {
        // Full siblings of either side's parents are tried before half siblings of any, so a pair
        // related both ways gets the 0.125 tie.
        if (fullSiblings(p, s, parent))
            return Relationship{QStringLiteral("full_avuncular"), QStringLiteral("1x2"), 0.125, true};
    }
    for (const int parent : {sireOf(p, s), damOf(p, s)}) {
        if (fullSiblings(p, m, parent))
            return Relationship{QStringLiteral("full_avuncular"), QStringLiteral("2x1"), 0.125, true};
    }
    for (const int parent : {sireOf(p, m), damOf(p, m)}) {
        if (halfSiblings(p, s, parent))
            return Relationship{QStringLiteral("half_avuncular"), QStringLiteral("1x2"), 0.0625, false};
    }
    for (const int parent : {sireOf(p, s), damOf(p, s)}) {
        if (halfSiblings(p, m, parent))
            return Relationship{QStringLiteral("half_avuncular"), QStringLiteral("2x1"), 0.0625, false};
    }
    // Cousins: a parent of each are siblings.
    bool half = false;
    // A full-sibling pair of parents returns at once, while a half-sibling pair is only
    // remembered, because a later pair may be closer: with half-sibling sires but full-sibling
    // dams the answer is first_cousins.
    for (const int a : {sireOf(p, s), damOf(p, s)}) {
        for (const int b : {sireOf(p, m), damOf(p, m)}) {
            if (fullSiblings(p, a, b))
                return Relationship{QStringLiteral("first_cousins"), QStringLiteral("2x2"), 0.0625, false};
            half = half || halfSiblings(p, a, b);
        }
    }
    if (half)
        return Relationship{QStringLiteral("half_first_cousins"), QStringLiteral("2x2"), 0.03125, false};
    return std::nullopt;
}

std::optional<QString> equivalentRelationship(double kinship)
{
    // The limits lie midway between the coefficients used above: 0.1875 between 0.125 and 0.25,
    // 0.09375 between 0.0625 and 0.125. A kinship of 0.15 thus counts as half-sibling, and 0.0625
    // gives no result.
    if (kinship >= 0.1875)
        return QStringLiteral("full-sibling");
    if (kinship >= 0.09375)
        return QStringLiteral("half-sibling");
    return std::nullopt;
}

} // namespace sorvane::demo
