/*
 * Delays a callback until a widget has begun its first paint. An event filter owned by the widget
 * catches that event, queues the callback and retires; if the widget is destroyed first, the
 * callback never runs.
 */
#include "app/after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace sorvane {

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_fired) {
            m_fired = true;
            watched->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, watched, m_action);
            // Deletion waits for the event loop, as this object's own method is still running.
            deleteLater();
        }
        // False lets the event go on to the widget, which paints as usual.
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_fired = false;
};

} // namespace

void afterFirstPaint(QWidget *widget, std::function<void()> action)
{
    new FirstPaintWatch(widget, std::move(action));
}

} // namespace sorvane
