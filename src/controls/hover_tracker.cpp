/*
 * Follows the pointer through an event filter on the widget and keeps the index of the part under
 * it; a repaint is requested and the callback called only when that index changes.
 */
#include "controls/hover_tracker.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace sorvane {

HoverTracker::HoverTracker(QWidget *widget, PartAt partAt, Changed changed)
    : QObject(widget)
    , m_widget(widget)
    , m_partAt(std::move(partAt))
    , m_changed(std::move(changed))
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool HoverTracker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget) {
        if (event->type() == QEvent::MouseMove)
            setHovered(m_partAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        else if (event->type() == QEvent::Leave)
            setHovered(-1);
    }
    // The base returns false, so the widget still gets its own mouse events.
    return QObject::eventFilter(watched, event);
}

void HoverTracker::setHovered(int part)
{
    if (part == m_hovered)
        return;
    m_hovered = part;
    m_widget->update();
    if (m_changed)
        m_changed(part);
}

} // namespace sorvane
