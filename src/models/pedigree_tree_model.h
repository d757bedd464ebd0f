#pragma once

#include "models/pedigree_graph.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace sorvane {

// The lettered marker that ties one of the first five crosses of a pedigree to
// the boxes where that ancestor stands: "A" to "E" in five colours that stay
// apart for colour-blind readers.
struct PedigreeMarker
{
    static constexpr int kCount = 5;

    QChar letter;
    quint32 color = 0;

    // Marker 0 to 4.
    static PedigreeMarker at(int index);
};

// "♂" for the sex code M, "♀" for F, else the empty text.
QString sexGlyph(QChar code);

// The four-generation chart of an animal or of a prospective mating: the 32
// slots, the crosses of its sire and dam (their direct common ancestors), the
// markers of the first five crosses and, for each outermost box, the markers
// of crosses that stand further back behind it. Built once per selection.
class TreeModel
{
public:
    static constexpr int kFirstOuterSlot = 16;
    static constexpr int kSlotCount = 32;
    // How far back behind an outermost box its beyond-markers are looked for.
    static constexpr int kBeyondDepth = 12;

    // The tree of roots.focal, or, with no focal animal, of the prospective
    // foal of roots.sireRoot and roots.damRoot. Never throws: when the ancestor
    // search gives up on bad data (a runaway pedigree), the tree keeps its
    // boxes and completeness and lists no crosses (searchFailed()).
    static TreeModel build(const PedigreeGraph &graph, SlotRoots roots);

    bool isProspective() const { return m_prospective; }
    int slot(int index) const { return m_slots[std::size_t(index)]; }
    // The direct common ancestors of the sire and the dam, in the order of
    // PedigreeGraph::commonAncestors.
    const std::vector<PedigreeCommonAncestor> &crosses() const { return m_crosses; }
    // Common ancestors found only behind a listed cross (inside F, not listed).
    int hiddenCount() const { return m_hiddenCount; }
    // The marker index (0–4) of a node, or none.
    std::optional<int> markerOf(int node) const;
    // The nodes that carry markers, in marker order.
    const std::vector<int> &markedNodes() const { return m_markedNodes; }
    // Markers of crosses that stand behind an outermost box (slots 16–31), in
    // marker order; empty for other slots.
    const std::vector<int> &beyond(int slot) const;
    // For generations 1 to 4, the share of their slots that hold a node.
    const std::array<double, 4> &completeness() const { return m_completeness; }
    bool searchFailed() const { return m_searchFailed; }

private:
    // Fills beyond: the markers within 12 generations behind each outermost box.
    void findBeyond(const PedigreeGraph &graph);

    bool m_prospective = false;
    std::array<int, kSlotCount> m_slots{};
    std::vector<PedigreeCommonAncestor> m_crosses;
    int m_hiddenCount = 0;
    std::vector<int> m_markedNodes;
    std::array<std::vector<int>, kSlotCount - kFirstOuterSlot> m_beyond;
    std::array<double, 4> m_completeness{};
    bool m_searchFailed = false;
};

} // namespace sorvane
