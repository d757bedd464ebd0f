#pragma once

#include <QScrollArea>

#include <optional>

namespace sorvane {

class PedigreeTree;

// Holds the pedigree chart at the width of the page and lets it scroll
// sideways when its columns need more room than the page has: with a sideways
// wheel turn, Shift and the wheel, or by dragging the chart. Plain vertical
// wheel turns are left to the page around it; a drag never counts as a tap.
class PedigreeTreeView : public QScrollArea
{
    Q_OBJECT
public:
    explicit PedigreeTreeView(PedigreeTree *tree, QWidget *parent = nullptr);

    PedigreeTree *tree() const { return m_tree; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitHeight();
    bool scrollsSideways() const;

    PedigreeTree *m_tree;
    std::optional<QPointF> m_pressAt; // where a press on the chart began
    int m_pressScroll = 0;
    bool m_dragging = false;
};

} // namespace sorvane
