#pragma once

#include "l10n/language.h"
#include "screens/pedigree/pedigree_tree_layout.h"

#include <QString>

#include <vector>

class QPainter;

namespace sorvane {

class PedigreeGraph;
class TreeModel;

// The colours the chart is painted in: the screen's dark theme, or ink on
// white paper for the printed page.
struct PedigreeChartColors
{
    quint32 heading;
    quint32 bracket;
    quint32 boxFill;
    quint32 boxFillHovered;
    quint32 boxOutline;
    quint32 focalOutline;
    quint32 focalName;
    quint32 ancestorName;
    quint32 info;
    quint32 unknownOutline;
    quint32 unknownFill;
    quint32 unknownText;
    quint32 foalAccent;

    static PedigreeChartColors screen();
    static PedigreeChartColors paper();
};

// Paints the five-column chart of a TreeModel into a layout's coordinates
// (top-left at the origin): column headings, brackets and boxes with their
// names, information lines and markers. The screen's chart and the printed
// page share it, so the two always show the same boxes.
class PedigreeChartPainter
{
public:
    // What a slot shows: the node's name, the foal box, "—" for an unknown
    // parent, or nothing.
    enum class SlotKind { empty, node, foal, unknownParent };

    // model may be null: then only the headings are painted.
    PedigreeChartPainter(const PedigreeGraph &graph, const TreeModel *model, Language language);

    SlotKind kindOf(int slot) const;
    // The information line of a box: birth year and sex sign, "CLON", "T/E".
    QString infoOf(int node) const;

    // hovered: the slot drawn with the raised fill, or -1.
    void paint(QPainter &p, const PedigreeTreeLayout &layout, const PedigreeChartColors &colors,
               int hovered = -1) const;

private:
    void paintBrackets(QPainter &p, const PedigreeTreeLayout &layout, const PedigreeChartColors &colors) const;
    void paintBox(QPainter &p, const PedigreeTreeLayout &layout, const PedigreeChartColors &colors, int slot,
                  int hovered) const;
    static void paintText(QPainter &p, const PedigreeTreeLayout &layout, const PedigreeChartColors &colors, int column,
                          const PedigreeTreeLayout::BoxText &text, quint32 nameColor, const std::vector<int> &beyond);

    const PedigreeGraph &m_graph;
    const TreeModel *m_model;
    Language m_language;
};

} // namespace sorvane
