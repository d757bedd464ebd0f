#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace sorvane {

// The part of a widget's row of choices under the pointer, for widgets that
// paint their choices themselves (segments, tabs, destinations). It turns on
// the widget's mouse tracking, follows its moves and leaves, and repaints the
// widget when the pointer reaches another part or leaves.
class HoverTracker : public QObject
{
public:
    // partAt: the index of the part at a point in the widget, or -1.
    using PartAt = std::function<int(const QPoint &point)>;
    // Hears of every change, after the widget has been asked to repaint.
    using Changed = std::function<void(int hovered)>;

    HoverTracker(QWidget *widget, PartAt partAt, Changed changed = {});

    // -1 while the pointer is outside every part.
    int hovered() const { return m_hovered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHovered(int part);

    QWidget *m_widget;
    PartAt m_partAt;
    Changed m_changed;
    int m_hovered = -1;
};

} // namespace sorvane
