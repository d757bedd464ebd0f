#pragma once

#include "models/pedigree_cross_table.h"
#include "models/pedigree_graph.h"

#include <optional>
#include <vector>

namespace sorvane {

// What the pedigree tree pages offer to pick and what a picked pair gives:
// the roster in name order, the stallions and mares that the pedigree crosses
// table pairs up (narrowed to the partners of a parent already picked), and
// the expected F and equivalent generations of the prospective foal.
namespace treeChoices {

using Entries = std::vector<const PedigreeRosterEntry *>;

// Every roster row, ordered by name (plain text order; equal names keep file order).
Entries rosterByName(const PedigreeGraph &graph);

// Entries with an identifier that the table knows as a stallion with at least
// one pair; with a picked dam that has an identifier, only those with a value
// for her.
Entries stallions(const Entries &byName, const PedigreeCrossTable &table, const PedigreeRosterEntry *dam);
// The mirror image for mares, narrowed by a picked sire.
Entries mares(const Entries &byName, const PedigreeCrossTable &table, const PedigreeRosterEntry *sire);

// The table's F for the pair, when both are picked and both have an identifier.
std::optional<double> foalF(const PedigreeCrossTable &table, const PedigreeRosterEntry *sire,
                            const PedigreeRosterEntry *dam);
// 1 + (EG of the sire + EG of the dam) / 2, when both have equivalent generations.
std::optional<double> foalEg(const PedigreeRosterEntry *sire, const PedigreeRosterEntry *dam);

} // namespace treeChoices
} // namespace sorvane
