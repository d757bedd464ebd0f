/*
 * Walks a pedigree upwards from the two parents and adds up how much of an animal's genes each
 * ancestor is expected to give. Nodes are handled by their position in the order, where parents
 * stand below their offspring, so one pass from the highest position down expands each ancestor
 * once. The second function then picks the leading entries from that sorted result.
 */
#include "models/ancestor_contributions.h"

#include "models/pedigree_graph.h"
#include "models/pedigree_order.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace sorvane {

std::vector<AncestorContribution> ancestorContributions(const PedigreeGraph &graph, const PedigreeOrder &order,
                                                        int focal, int sire, int dam)
{
    std::vector<std::pair<int, double>> starts; // (position, weight) of the parents
    if (focal >= 0) {
        if (!graph.contains(focal) || !order.isOrdered(focal))
            return {};
        sire = graph.sire(focal);
        dam = graph.dam(focal);
    } else if (!graph.contains(sire) || !graph.contains(dam) || !order.isOrdered(sire) || !order.isOrdered(dam)) {
        return {};
    }
    for (const int parent : {sire, dam}) {
        if (parent >= 0)
            starts.emplace_back(order.positionOf(parent), 0.5);
    }

    // Youngest first (highest position), so each ancestor's share is complete
    // before half of it passes to each of its parents. The generation of first
    // appearance is the shortest path, carried the same way.
    struct Local
    {
        double share = 0;
        int generation = 0;
    };
    std::vector<Local> local(std::size_t(order.size()));
    std::priority_queue<int> pending;
    for (const auto &[position, weight] : starts) {
        // A share of zero means not queued yet. When sire and dam are the same node, the second
        // round skips the push and the share becomes 0.5 + 0.5 = 1.
        if (local[std::size_t(position)].share == 0)
            pending.push(position);
        local[std::size_t(position)].share += weight;
        local[std::size_t(position)].generation = 1;
    }
    std::vector<AncestorContribution> result;
    while (!pending.empty()) {
        const int k = pending.top();
        pending.pop();
        const Local here = local[std::size_t(k)];
        result.push_back({order.nodes()[std::size_t(k)], here.share, here.generation});
        for (const int parent : {order.sireAt(k), order.damAt(k)}) {
            if (parent < 0)
                continue;
            Local &up = local[std::size_t(parent)];
            // Only the first path queues the ancestor; later paths add to its share and may
            // shorten its generation. A sire that is also the dam's sire gets 0.5 + 0.5 × 0.5 =
            // 0.75 and stays in generation 1.
            if (up.share == 0) {
                pending.push(parent);
                up.generation = here.generation + 1;
            } else {
                up.generation = std::min(up.generation, here.generation + 1);
            }
            up.share += 0.5 * here.share;
        }
    }

    std::sort(result.begin(), result.end(), [&graph](const AncestorContribution &a, const AncestorContribution &b) {
        if (a.share != b.share)
            return a.share > b.share;
        // The node number as the last key gives namesakes with equal shares a fixed order, which
        // std::sort alone does not promise.
        const int byName = QString::compare(graph.name(a.node), graph.name(b.node));
        return byName != 0 ? byName < 0 : a.node < b.node;
    });
    return result;
}

std::vector<AncestorContribution> mainAncestors(const std::vector<AncestorContribution> &all, int count)
{
    std::vector<AncestorContribution> result;
    for (const AncestorContribution &a : all) {
        if (int(result.size()) >= count)
            break;
        // A parent that also stands further back has more than one half, such as 0.75, and is
        // kept.
        if (a.generation == 1 && a.share <= 0.5)
            continue;
        result.push_back(a);
    }
    return result;
}

} // namespace sorvane
