#include "models/pedigree_tree_model.h"

#include "json/data_error.h"
#include "models/palette.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <cstdint>

namespace sorvane {

PedigreeMarker PedigreeMarker::at(int index)
{
    static constexpr std::array<PedigreeMarker, kCount> markers = {{
        {u'A', palette::markerOrange},
        {u'B', palette::markerSkyBlue},
        {u'C', palette::markerBluishGreen},
        {u'D', palette::markerReddishPurple},
        {u'E', palette::markerYellow},
    }};
    return markers[std::size_t(std::clamp(index, 0, kCount - 1))];
}

QString sexGlyph(QChar code)
{
    if (code == u'M')
        return QStringLiteral("♂");
    if (code == u'F')
        return QStringLiteral("♀");
    return {};
}

TreeModel TreeModel::build(const PedigreeGraph &graph, SlotRoots roots)
{
    TreeModel model;
    model.m_prospective = roots.focal < 0;
    model.m_slots = graph.slotsFor(roots);
    model.m_completeness = PedigreeGraph::completenessByGen(model.m_slots);
    // The sire and dam are the parents of the animal, or the chosen pair.
    const int sire = model.m_slots[2];
    const int dam = model.m_slots[3];

    try {
        const std::vector<PedigreeCommonAncestor> all = graph.commonAncestors(sire, dam);
        for (const PedigreeCommonAncestor &a : all) {
            if (a.direct)
                model.m_crosses.push_back(a);
        }
        model.m_hiddenCount = int(all.size() - model.m_crosses.size());
        for (std::size_t i = 0; i < model.m_crosses.size() && i < std::size_t(PedigreeMarker::kCount); ++i)
            model.m_markedNodes.push_back(model.m_crosses[i].node);

        model.findBeyond(graph);
    } catch (const DataStateError &error) {
        // A pedigree broken badly enough to blow the search guard still draws
        // its boxes; only the crosses are left out.
        qWarning().noquote() << QStringLiteral("[pedigree_graph] tree without crosses:") << errorText(error);
        model.m_crosses.clear();
        model.m_hiddenCount = 0;
        model.m_markedNodes.clear();
        for (std::vector<int> &markers : model.m_beyond)
            markers.clear();
        model.m_searchFailed = true;
    }
    return model;
}

namespace {

// Per-node scratch for the walk behind the outermost boxes, forgotten in O(1)
// by an epoch stamp: the walk runs on every selection over a graph of up to
// hundreds of thousands of nodes.
class LevelMarks
{
public:
    void begin(std::size_t nodeCount)
    {
        if (m_stamp.size() < nodeCount) {
            m_stamp.resize(nodeCount, 0);
            m_at.resize(nodeCount, 0);
        }
        if (++m_epoch == 0) {
            std::fill(m_stamp.begin(), m_stamp.end(), 0);
            m_epoch = 1;
        }
    }
    // Position of the node in the current level, or -1.
    int at(int node) const { return m_stamp[std::size_t(node)] == m_epoch ? m_at[std::size_t(node)] : -1; }
    void set(int node, int position)
    {
        m_stamp[std::size_t(node)] = m_epoch;
        m_at[std::size_t(node)] = position;
    }

private:
    std::vector<std::uint32_t> m_stamp;
    std::vector<std::int32_t> m_at;
    std::uint32_t m_epoch = 0;
};

} // namespace

void TreeModel::findBeyond(const PedigreeGraph &graph)
{
    if (m_markedNodes.empty())
        return;
    // One walk for all sixteen outermost boxes at once, generation by
    // generation: each node carries the set of boxes (a bit per slot) that
    // reach it by a path of exactly that many generations. A marked ancestor
    // met within 12 generations of a box lies behind it. The boxes' pedigrees
    // overlap, so this touches each ancestor once per generation instead of
    // once per box.
    using Level = std::vector<std::pair<int, std::uint32_t>>; // node, boxes
    thread_local LevelMarks marks;
    Level level;
    marks.begin(std::size_t(graph.n()));
    for (int s = kFirstOuterSlot; s < kSlotCount; ++s) {
        const int c = m_slots[std::size_t(s)];
        if (c < 0)
            continue;
        const std::uint32_t bit = 1u << (s - kFirstOuterSlot);
        if (const int at = marks.at(c); at >= 0) {
            level[std::size_t(at)].second |= bit;
        } else {
            marks.set(c, int(level.size()));
            level.emplace_back(c, bit);
        }
    }
    std::array<std::uint32_t, PedigreeMarker::kCount> behind{}; // boxes each marker stands behind
    Level next;
    for (int g = 1; g <= kBeyondDepth && !level.empty(); ++g) {
        marks.begin(std::size_t(graph.n()));
        next.clear();
        for (const auto &[node, boxes] : level) {
            for (const int parent : {graph.sire(node), graph.dam(node)}) {
                if (parent < 0)
                    continue;
                if (const int at = marks.at(parent); at >= 0) {
                    next[std::size_t(at)].second |= boxes;
                } else {
                    marks.set(parent, int(next.size()));
                    next.emplace_back(parent, boxes);
                }
            }
        }
        for (std::size_t m = 0; m < m_markedNodes.size(); ++m) {
            if (const int at = marks.at(m_markedNodes[m]); at >= 0)
                behind[m] |= next[std::size_t(at)].second;
        }
        level.swap(next);
    }
    for (int s = kFirstOuterSlot; s < kSlotCount; ++s) {
        const int c = m_slots[std::size_t(s)];
        const std::uint32_t bit = 1u << (s - kFirstOuterSlot);
        std::vector<int> &markers = m_beyond[std::size_t(s - kFirstOuterSlot)];
        for (std::size_t m = 0; m < m_markedNodes.size(); ++m) {
            // The box itself already shows its own marker.
            if ((behind[m] & bit) && m_markedNodes[m] != c)
                markers.push_back(int(m));
        }
    }
}

std::optional<int> TreeModel::markerOf(int node) const
{
    if (node < 0)
        return std::nullopt;
    const auto it = std::find(m_markedNodes.begin(), m_markedNodes.end(), node);
    if (it == m_markedNodes.end())
        return std::nullopt;
    return int(it - m_markedNodes.begin());
}

const std::vector<int> &TreeModel::beyond(int slot) const
{
    static const std::vector<int> none;
    if (slot < kFirstOuterSlot || slot >= kSlotCount)
        return none;
    return m_beyond[std::size_t(slot - kFirstOuterSlot)];
}

} // namespace sorvane
