/*
 * Narrows a name-sorted roster to the stallions and mares that can still be paired, and works out
 * two figures for a picked pair. The lists hold pointers to roster rows rather than copies, so
 * they must not outlive those rows. Both filters keep the order of the list they are given, so one
 * sort serves every later selection.
 */
#include "models/pedigree_tree_choices.h"

#include <algorithm>

namespace sorvane::treeChoices {

Entries rosterByName(const PedigreeGraph &graph)
{
    Entries entries;
    entries.reserve(graph.roster().size());
    for (const PedigreeRosterEntry &entry : graph.roster())
        entries.push_back(&entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PedigreeRosterEntry *a, const PedigreeRosterEntry *b) { return a->name < b->name; });
    return entries;
}

Entries stallions(const Entries &byName, const PedigreeCrossTable &table, const PedigreeRosterEntry *dam)
{
    // A picked dam without an identifier leaves this null, which gives the same unnarrowed list as
    // no pick at all.
    const QString *damId = dam && dam->xid ? &*dam->xid : nullptr;
    Entries result;
    for (const PedigreeRosterEntry *entry : byName) {
        if (!entry->xid || !table.hasStallionId(*entry->xid))
            continue;
        // The mare's identifier goes first in fById. The test is for a missing value, so a pair
        // with an F of 0 stays in the list.
        if (damId && !table.fById(*damId, *entry->xid))
            continue;
        result.push_back(entry);
    }
    return result;
}

Entries mares(const Entries &byName, const PedigreeCrossTable &table, const PedigreeRosterEntry *sire)
{
    const QString *sireId = sire && sire->xid ? &*sire->xid : nullptr;
    Entries result;
    for (const PedigreeRosterEntry *entry : byName) {
        if (!entry->xid || !table.hasMareId(*entry->xid))
            continue;
        if (sireId && !table.fById(*entry->xid, *sireId))
            continue;
        result.push_back(entry);
    }
    return result;
}

std::optional<double> foalF(const PedigreeCrossTable &table, const PedigreeRosterEntry *sire,
                            const PedigreeRosterEntry *dam)
{
    if (!sire || !dam || !sire->xid || !dam->xid)
        return std::nullopt;
    return table.fById(*dam->xid, *sire->xid);
}

std::optional<double> foalEg(const PedigreeRosterEntry *sire, const PedigreeRosterEntry *dam)
{
    if (!sire || !dam || !sire->eg || !dam->eg)
        return std::nullopt;
    // Parents with 3 and 5 give 8 / 2 + 1 = 5; the added 1 is the generation of the parents
    // themselves.
    return (*sire->eg + *dam->eg) / 2 + 1;
}

} // namespace sorvane::treeChoices
