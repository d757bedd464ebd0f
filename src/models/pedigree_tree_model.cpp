#include "models/pedigree_tree_model.h"

#include "data/data_error.h"
#include "models/palette.h"

#include <QDebug>

#include <algorithm>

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

        if (!model.m_markedNodes.empty()) {
            for (int s = kFirstOuterSlot; s < kSlotCount; ++s) {
                const int c = model.m_slots[std::size_t(s)];
                if (c < 0)
                    continue;
                const AncestorMap behind = graph.ancestors(c, kBeyondDepth);
                std::vector<int> &markers = model.m_beyond[std::size_t(s - kFirstOuterSlot)];
                for (std::size_t m = 0; m < model.m_markedNodes.size(); ++m) {
                    const int k = model.m_markedNodes[m];
                    // The box itself already shows its own marker.
                    if (k != c && behind.contains(k))
                        markers.push_back(int(m));
                }
            }
        }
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
