/*
 * Shows a ring around the focused control while the user works by keyboard, and lets Enter press
 * focused buttons. An application-wide event filter decides from focus reasons, key presses and
 * mouse presses whether keyboard mode is on, and remembers the last control to gain focus. Changes
 * of mode, focus or geometry lead to one placement routine, which shows, moves or hides a single
 * overlay. The mode flag is shared with the query functions, so item painting can follow the same
 * rule.
 */
#include "theme/focus_ring.h"

#include "theme/colors.h"
#include "theme/metrics.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionViewItem>

namespace sorvane::focusRing {

namespace {

constexpr double kRingWidth = 2;
// How far the ring stands outside the control, so that it never hides its border.
constexpr int kOutset = 3;

// Off at first, so focus given by the program at start-up shows no ring until the keyboard is
// used.
bool keyboardMode = false;

// Draws the ring over the focused control. It is a sibling of the control, so it
// moves with it when the page scrolls, and lets every click through.
class RingOverlay : public QWidget
{
public:
    explicit RingOverlay(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    void setRadius(double radius)
    {
        m_radius = radius;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        paint(p, rect(), m_radius);
    }

private:
    double m_radius = metrics::cardRadius;
};

// Lists mark their current item themselves; text fields light their border.
bool marksItself(const QWidget *widget)
{
    return qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || widget->property(paintsOwnFocusProperty).toBool();
}

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

// Installed on the application, so it sees events for every object, not just the followed control;
// each case therefore compares the receiver or accepts any on purpose. Focus reasons other than
// the ones tested, such as focus set by code, leave the mode as it was.
class Tracker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
            if (watched->isWidgetType() && watched == QApplication::focusWidget()) {
                const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                    || reason == Qt::ShortcutFocusReason)
                    setKeyboard(true);
                else if (reason == Qt::MouseFocusReason)
                    setKeyboard(false);
                follow(static_cast<QWidget *>(watched));
            }
            break;
        case QEvent::FocusOut:
            if (watched == m_target)
                hideRing();
            break;
        case QEvent::MouseButtonPress:
            setKeyboard(false);
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // An unhandled key press is offered to parent widgets in turn, and the filter sees
            // each delivery; only the one to the focused widget counts. A modifier alone may
            // belong to a mouse gesture, so it does not switch the mode.
            if (watched != QApplication::focusWidget() || isModifier(key->key()))
                break;
            setKeyboard(true);
            if (pressButton(watched, key))
                return true;
            break;
        }
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (watched == m_target)
                place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Enter and Return press the focused button, as Space does, wherever it is.
    static bool pressButton(QObject *watched, const QKeyEvent *key)
    {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Enter on the numeric keypad carries the keypad modifier, so that one is let through;
        // combinations such as Ctrl+Enter are left to others.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }

    void setKeyboard(bool on)
    {
        if (keyboardMode == on)
            return;
        keyboardMode = on;
        // Items painted according to the mode must be redrawn when it flips, since the focus
        // itself has not changed.
        if (auto *view = qobject_cast<QAbstractItemView *>(QApplication::focusWidget()))
            view->viewport()->update();
        place();
    }

    void follow(QWidget *widget)
    {
        m_target = widget;
        place();
    }

    void hideRing()
    {
        if (m_ring)
            m_ring->hide();
    }

    // Rechecks every condition on each call, so callers need not know whether the ring should be
    // visible. The overlay's own moves and shows pass through the filter too, but it is never the
    // target, so they do not lead back here.
    void place()
    {
        QWidget *target = m_target;
        if (!keyboardMode || !target || !target->isVisible() || target != QApplication::focusWidget()
            || marksItself(target) || !target->parentWidget()) {
            hideRing();
            return;
        }
        QWidget *parent = target->parentWidget();
        // The pointer becomes null if the ring was destroyed along with its former parent, and a
        // new one is then made. Moving it to another parent hides it, which is why show comes
        // last.
        if (!m_ring)
            m_ring = new RingOverlay(parent);
        else if (m_ring->parentWidget() != parent)
            m_ring->setParent(parent);
        // A 100 by 40 control at (10, 10) gets a ring at (7, 7) of 106 by 46. At the parent's
        // corner (0, 0) the part outside is cut off, leaving 103 by 43.
        const QRect around = target->geometry().adjusted(-kOutset, -kOutset, kOutset, kOutset) & parent->rect();
        m_ring->setGeometry(around);
        m_ring->setRadius(qMin(target->height() / 2.0, double(metrics::cardRadius)) + kOutset);
        m_ring->raise();
        m_ring->show();
    }

    QPointer<QWidget> m_target;
    QPointer<RingOverlay> m_ring;
};

} // namespace

void install()
{
    // The tracker belongs to the application and this pointer clears when it is destroyed, so
    // repeated calls add no second filter, yet a later application object can get its own.
    static QPointer<Tracker> tracker;
    if (tracker || !qApp)
        return;
    tracker = new Tracker(qApp);
    qApp->installEventFilter(tracker);
}

bool keyboardActive()
{
    return keyboardMode;
}

void paint(QPainter &painter, const QRectF &rect, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::qt(palette::primary), kRingWidth));
    // The pen is centred on its path, so moving the path in by half the width, 1 of 2, keeps the
    // whole stroke inside the rectangle.
    const double inset = kRingWidth / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

bool marksItem(const QStyleOptionViewItem &option)
{
    return keyboardMode && (option.state & QStyle::State_HasFocus);
}

} // namespace sorvane::focusRing
