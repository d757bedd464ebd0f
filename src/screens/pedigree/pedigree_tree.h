#pragma once

#include "models/pedigree_tree_model.h"
#include "screens/pedigree/pedigree_chart_painter.h"
#include "screens/pedigree/pedigree_tree_layout.h"
#include "services/ui_environment.h"

#include <QWidget>

#include <optional>

namespace sorvane {

class PedigreeGraph;

// The five-column pedigree chart of a TreeModel: the animal or the prospective
// foal on the left, four generations of ancestors to the right, joined by
// brackets; crosses marked with their lettered markers, stripes and borders,
// and the markers of crosses that stand behind the outermost boxes. A tap on
// an ancestor's box emits opened() with its node. The chart is as wide as its
// columns (at least 132 each) and is meant to sit in a sideways-scrolling view.
class PedigreeTree : public QWidget
{
    Q_OBJECT
public:
    PedigreeTree(const UiEnvironment &env, const PedigreeGraph &graph, QWidget *parent = nullptr);

    void setModel(const TreeModel &model);
    const std::optional<TreeModel> &model() const { return m_model; }
    // The width the chart may fill; its columns never get narrower than 132.
    void setAvailableWidth(int width);
    PedigreeTreeLayout layout() const;

    // The information line of a box: birth year and sex sign, "CLON", "T/E".
    QString infoOf(int node) const;
    // What a slot shows: the node's name, the foal box, "—" for an unknown
    // parent, or nothing.
    using SlotKind = PedigreeChartPainter::SlotKind;
    SlotKind kindOf(int slot) const;

    QSize sizeHint() const override;

signals:
    void opened(int node);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    // The keyboard picks a box with the arrow keys and opens it with Enter or Space.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void relayout();
    PedigreeChartPainter painter() const;
    void setHovered(int slot);
    // The box the keyboard is on (a node slot, or -1), kept in view and named for a screen reader.
    void setCurrent(int slot);

    UiEnvironment m_env;
    const PedigreeGraph &m_graph;
    std::optional<TreeModel> m_model;
    int m_availableWidth = 0;
    int m_hovered = -1;
    int m_current = -1;
};

} // namespace sorvane
