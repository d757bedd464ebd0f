#pragma once

#include <vector>

namespace sorvane {

class PedigreeGraph;
class PedigreeOrder;

// One ancestor's expected share of an animal's genes.
struct AncestorContribution
{
    int node = -1;
    double share = 0; // the sum of (1/2)^generation over its paths, a fraction
    int generation = 0; // nearest generation it stands in: parents 1
};

// The expected genetic contribution of every recorded ancestor of an animal
// (focal ≥ 0) or of the prospective foal of sire × dam (focal < 0), largest
// first, ties by name. Empty when the animal or either parent of the foal is
// unknown, outside the graph or on or behind a loop of parent links.
std::vector<AncestorContribution> ancestorContributions(const PedigreeGraph &graph, const PedigreeOrder &order,
                                                        int focal, int sire = -1, int dam = -1);

// The main ancestors of a list from ancestorContributions: the first count
// entries, leaving out a parent whose share is only what being a parent gives
// (one half), which says nothing about the animal's blood.
std::vector<AncestorContribution> mainAncestors(const std::vector<AncestorContribution> &all, int count);

} // namespace sorvane
