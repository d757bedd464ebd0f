#pragma once

#include <array>
#include <vector>

namespace sorvane {

class PedigreeGraph;

// The animals of a pedigree graph numbered so that every parent comes before
// its offspring. Animals on a loop of parent links, or descending from one,
// have no place: nothing computed from the pedigree is defined for them.
class PedigreeOrder
{
public:
    explicit PedigreeOrder(const PedigreeGraph &graph);

    // Ordered nodes, parents first.
    const std::vector<int> &nodes() const { return m_nodes; }
    int size() const { return int(m_nodes.size()); }
    // The place of a node in nodes(), -1 when it lies on or behind a loop.
    int positionOf(int node) const { return m_position[std::size_t(node)]; }
    bool isOrdered(int node) const { return m_position[std::size_t(node)] >= 0; }
    // Parents by position, -1 when unknown.
    int sireAt(int position) const { return m_parents[std::size_t(position)][0]; }
    int damAt(int position) const { return m_parents[std::size_t(position)][1]; }
    // Number of nodes left out because of a loop.
    int loopedCount() const { return int(m_position.size()) - size(); }

private:
    std::vector<int> m_nodes;
    std::vector<int> m_position;
    std::vector<std::array<int, 2>> m_parents; // side by side: walks read both at once
};

} // namespace sorvane
