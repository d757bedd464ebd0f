/*
 * Numbers the animals of a pedigree with parents first, then restates each animal's parent links
 * as positions in that numbering. The constructor does all the work: it counts links, packs the
 * offspring lists into one flat array, releases animals as their parents are placed and finally
 * inverts the order. The accessors just read the stored vectors, so later changes to the graph are
 * not picked up.
 */
#include "models/pedigree_order.h"

#include "models/pedigree_graph.h"

namespace sorvane {

// Kahn's ordering over parent → offspring links: an animal is placed once its
// known parents are placed, so the animals of a loop and everything below
// them are never placed. Every animal costs a constant amount of work.
PedigreeOrder::PedigreeOrder(const PedigreeGraph &graph)
    : m_position(std::size_t(graph.n()), -1)
{
    const int n = graph.n();
    std::vector<int> missingParents(std::size_t(n), 0);
    // Counts are stored one place up so that the running sum turns them into start offsets:
    // offspring counts 2, 0, 1 become 0, 2, 2, 3, and node 2 owns the range from 2 up to 3.
    std::vector<int> childStart(std::size_t(n) + 1, 0);
    for (int node = 0; node < n; ++node) {
        for (const int parent : {graph.sire(node), graph.dam(node)}) {
            if (parent < 0)
                continue;
            // An animal whose sire and dam are the same node is counted twice here and listed
            // twice below, so its count still reaches zero.
            ++missingParents[std::size_t(node)];
            ++childStart[std::size_t(parent) + 1];
        }
    }
    for (int node = 0; node < n; ++node)
        childStart[std::size_t(node) + 1] += childStart[std::size_t(node)];
    std::vector<int> children(std::size_t(childStart.back()), -1);
    // A separate write cursor per parent, because childStart must stay intact for the walk below.
    std::vector<int> fill(childStart.begin(), childStart.end() - 1);
    for (int node = 0; node < n; ++node) {
        for (const int parent : {graph.sire(node), graph.dam(node)}) {
            if (parent >= 0)
                children[std::size_t(fill[std::size_t(parent)]++)] = node;
        }
    }

    m_nodes.reserve(std::size_t(n));
    for (int node = 0; node < n; ++node) {
        if (missingParents[std::size_t(node)] == 0)
            m_nodes.push_back(node);
    }
    // m_nodes is both queue and result. It grows inside the loop, so the walk uses an index and
    // rereads the size; iterators could be invalidated.
    for (std::size_t next = 0; next < m_nodes.size(); ++next) {
        const int node = m_nodes[next];
        for (int c = childStart[std::size_t(node)]; c < childStart[std::size_t(node) + 1]; ++c) {
            const int child = children[std::size_t(c)];
            if (--missingParents[std::size_t(child)] == 0)
                m_nodes.push_back(child);
        }
    }

    m_parents.resize(m_nodes.size());
    for (std::size_t p = 0; p < m_nodes.size(); ++p)
        m_position[std::size_t(m_nodes[p])] = int(p);
    // A placed animal's known parents are placed too, so -1 here can only mean an unknown parent.
    for (std::size_t p = 0; p < m_nodes.size(); ++p) {
        const int s = graph.sire(m_nodes[p]), d = graph.dam(m_nodes[p]);
        m_parents[p] = {s < 0 ? -1 : m_position[std::size_t(s)], d < 0 ? -1 : m_position[std::size_t(d)]};
    }
}

} // namespace sorvane
