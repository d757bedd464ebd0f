#pragma once

#include <optional>
#include <vector>

namespace sorvane {

class PedigreeGraph;
class PedigreeOrder;

// Pedigree inbreeding and pedigree depth of every animal of the graph,
// computed from the recorded pedigree alone (unknown parents count as
// unrelated and not inbred).
//
// F of a foal is the kinship of its parents, A(sire, dam) / 2 with A the
// relationship matrix. The foals are taken by sire family, oldest sire first:
// the sire's column of A comes from one walk up its ancestors and one pass
// over the ancestors of all its mates (the indirect method of Colleau 2002),
// exact like the walk per animal of Meuwissen and Luo (1992) but sharing the
// work among a sire's foals.
class HerdInbreeding
{
public:
    HerdInbreeding() = default;
    HerdInbreeding(const PedigreeGraph &graph, const PedigreeOrder &order);

    int n() const { return int(m_f.size()); }
    // None for an animal on or behind a loop of parent links.
    std::optional<double> f(int node) const;
    // Equivalent complete generations: the sum of (1/2)^g over every path to a
    // known ancestor, g its generation.
    std::optional<double> equivalentGenerations(int node) const;
    // Deepest generation traced: 0 without known parents.
    std::optional<int> maxGeneration(int node) const;
    // Individual increase in inbreeding, 1 − (1 − F)^(1/(t − 1)) with t the
    // equivalent generations; none when t ≤ 1, where one generation of
    // pedigree cannot show an increase.
    std::optional<double> deltaF(int node) const;

private:
    std::vector<double> m_f; // NaN when not defined
    std::vector<double> m_eg;
    std::vector<int> m_depth; // -1 when not defined
};

} // namespace sorvane
