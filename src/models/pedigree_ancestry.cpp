// The walks over the pedigree graph: ancestors with path counts, the two sides
// of a mating, common and direct common ancestors.

#include "models/pedigree_graph.h"

#include "json/data_error.h"

#include <algorithm>

namespace sorvane {

namespace {

// Per-node scratch values that are forgotten in O(1): a value counts only when
// its stamp equals the current epoch. The walks run on every redraw of a tree,
// so they must not clear or hash 200,000 entries each time.
class NodeMarks
{
public:
    void begin(std::size_t nodeCount)
    {
        if (m_stamp.size() < nodeCount) {
            m_stamp.resize(nodeCount, 0);
            m_value.resize(nodeCount, 0);
        }
        if (++m_epoch == 0) { // wrapped: old stamps could collide
            std::fill(m_stamp.begin(), m_stamp.end(), 0);
            m_epoch = 1;
        }
    }
    // The value set in this epoch, or -1.
    int get(int node) const { return m_stamp[std::size_t(node)] == m_epoch ? m_value[std::size_t(node)] : -1; }
    void set(int node, int value)
    {
        m_stamp[std::size_t(node)] = m_epoch;
        m_value[std::size_t(node)] = value;
    }

private:
    std::vector<std::uint32_t> m_stamp;
    std::vector<std::int32_t> m_value;
    std::uint32_t m_epoch = 0;
};

// Each walk uses its own marks, so walks that call each other never share one.
enum MarkUse { ResultMarks, FrontierMarks, CommonMarks, SeenMarks, MarkUseCount };

NodeMarks &marks(MarkUse use)
{
    // One set per thread: the graph is immutable and may be read from any thread.
    thread_local std::array<NodeMarks, MarkUseCount> pool;
    return pool[use];
}

} // namespace

AncestorMap PedigreeGraph::ancestors(int start, int maxGen) const
{
    AncestorMap result;
    if (!contains(start)) {
        result.seal();
        return result;
    }
    NodeMarks &inResult = marks(ResultMarks);
    NodeMarks &inNext = marks(FrontierMarks);
    inResult.begin(std::size_t(n()));

    // Merging every path that reaches a node in one generation into one entry
    // with a count keeps each generation linear in distinct nodes.
    std::vector<std::pair<int, double>> frontier{{start, 1.0}};
    std::vector<std::pair<int, double>> next;
    for (int g = 1; g <= maxGen; ++g) {
        inNext.begin(std::size_t(n()));
        next.clear();
        for (const auto &[node, weight] : frontier) {
            for (const int parent : {sire(node), dam(node)}) {
                if (parent < 0)
                    continue;
                const int at = inNext.get(parent);
                if (at < 0) {
                    inNext.set(parent, int(next.size()));
                    next.emplace_back(parent, weight);
                } else {
                    next[std::size_t(at)].second += weight;
                }
            }
        }
        if (next.empty())
            break;
        for (const auto &[node, weight] : next) {
            const int at = inResult.get(node);
            if (at < 0) {
                inResult.set(node, int(result.m_entries.size()));
                result.m_entries.push_back({node, AncestorHit{g, weight}});
            } else {
                // Keeps its first (smallest) generation and its place.
                result.m_entries[std::size_t(at)].hit.paths += weight;
            }
        }
        if (next.size() > std::size_t(kSearchGuard))
            throw DataStateError("ancestor search exploded at generation " + std::to_string(g));
        frontier.swap(next);
    }
    result.seal();
    return result;
}

AncestorMap PedigreeGraph::side(int parent) const
{
    AncestorMap result;
    result.m_entries.push_back({parent, AncestorHit{1, 1.0}});
    for (const AncestorMap::Entry &e : ancestors(parent, 11)) {
        if (e.node == parent) { // only a cycle brings the parent back
            AncestorHit &own = result.m_entries.front().hit;
            own.generation = std::min(own.generation, e.hit.generation + 1);
            own.paths += e.hit.paths;
        } else {
            result.m_entries.push_back({e.node, AncestorHit{e.hit.generation + 1, e.hit.paths}});
        }
    }
    result.seal();
    return result;
}

template<class IsCommon>
std::vector<int> PedigreeGraph::directCommonWhere(int root, IsCommon isCommon) const
{
    std::vector<int> result;
    if (!contains(root))
        return result;
    if (isCommon(root))
        result.push_back(root);
    NodeMarks &seen = marks(SeenMarks);
    seen.begin(std::size_t(n()));
    seen.set(root, 1);
    // The root is always expanded; the walk stops behind every common ancestor.
    std::vector<int> frontier{root};
    std::vector<int> next;
    for (int step = 0; step < 12 && !frontier.empty(); ++step) {
        next.clear();
        for (const int node : frontier) {
            for (const int parent : {sire(node), dam(node)}) {
                if (parent >= 0 && seen.get(parent) < 0) {
                    seen.set(parent, 1);
                    next.push_back(parent);
                }
            }
        }
        if (next.empty())
            break;
        frontier.clear();
        for (const int node : next) {
            if (isCommon(node))
                result.push_back(node);
            else
                frontier.push_back(node);
        }
    }
    return result;
}

QSet<int> PedigreeGraph::directCommon(int root, const QSet<int> &common) const
{
    if (common.isEmpty())
        return {};
    const std::vector<int> found = directCommonWhere(root, [&common](int node) { return common.contains(node); });
    return QSet<int>(found.begin(), found.end());
}

std::vector<PedigreeCommonAncestor> PedigreeGraph::commonAncestors(int sireNode, int damNode) const
{
    std::vector<PedigreeCommonAncestor> list;
    if (!contains(sireNode) || !contains(damNode))
        return list;
    const AncestorMap s = side(sireNode);
    const AncestorMap d = side(damNode);

    NodeMarks &common = marks(CommonMarks);
    common.begin(std::size_t(n()));
    std::vector<int> commonNodes;
    for (const AncestorMap::Entry &e : s) {
        if (d.contains(e.node)) {
            common.set(e.node, 1);
            commonNodes.push_back(e.node);
        }
    }
    if (commonNodes.empty())
        return list;

    const auto isCommon = [&common](int node) { return common.get(node) >= 0; };
    std::vector<int> directSire = directCommonWhere(sireNode, isCommon);
    std::vector<int> directDam = directCommonWhere(damNode, isCommon);
    std::sort(directSire.begin(), directSire.end());
    std::sort(directDam.begin(), directDam.end());

    list.reserve(commonNodes.size());
    for (const int c : commonNodes) {
        const AncestorHit &onSire = *s.find(c);
        const AncestorHit &onDam = *d.find(c);
        PedigreeCommonAncestor a;
        a.node = c;
        a.name = name(c);
        a.sireGen = onSire.generation;
        a.damGen = onDam.generation;
        a.paths = onSire.paths + onDam.paths;
        a.offChart = a.sireGen > 4 || a.damGen > 4;
        a.direct = std::binary_search(directSire.begin(), directSire.end(), c)
            && std::binary_search(directDam.begin(), directDam.end(), c);
        list.push_back(std::move(a));
    }
    std::sort(list.begin(), list.end(), [](const PedigreeCommonAncestor &a, const PedigreeCommonAncestor &b) {
        if (a.direct != b.direct)
            return a.direct;
        if (a.sireGen != b.sireGen)
            return a.sireGen < b.sireGen;
        if (a.damGen != b.damGen)
            return a.damGen < b.damGen;
        if (a.paths != b.paths)
            return a.paths > b.paths;
        return a.name < b.name;
    });
    return list;
}

} // namespace sorvane
