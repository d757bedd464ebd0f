/*
 * Gives item views keyboard equivalents for a click and for a context menu. Each function attaches
 * an event filter to the view, and the filter hands the current item to a callback when a matching
 * key is pressed. Keys that do not match, or that come with no current item, go on to the view.
 * The view is the filter's parent, so the filter lives as long as the view does.
 */
#include "controls/item_activation.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace sorvane::itemActivation {

namespace {

class KeyActivation : public QObject
{
public:
    KeyActivation(QAbstractItemView *view, std::function<void(const QModelIndex &)> activate)
        : QObject(view)
        , m_view(view)
        , m_activate(std::move(activate))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || key->key() == Qt::Key_Space || key->key() == Qt::Key_Select;
        // Enter on the numeric keypad arrives with the keypad modifier, so that one is ignored.
        // With another modifier, as in Ctrl+Enter, the key is left to the view.
        if (!activates || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        const QModelIndex current = m_view->currentIndex();
        if (!current.isValid())
            return false;
        // A copy: activating may open a page that replaces this list's contents.
        const QPersistentModelIndex index(current);
        m_activate(index);
        // Tells Qt that the key is used up, so the view does not handle the same press as well.
        return true;
    }

private:
    QAbstractItemView *m_view;
    std::function<void(const QModelIndex &)> m_activate;
};

class MenuKey : public QObject
{
public:
    MenuKey(QAbstractItemView *view, std::function<void(const QModelIndex &, const QPoint &)> showMenu)
        : QObject(view)
        , m_view(view)
        , m_showMenu(std::move(showMenu))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The modifiers must match exactly: F10 alone or Ctrl+Shift+F10 does not ask for the menu.
        const bool menu = (key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier)
            || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        const QModelIndex current = m_view->currentIndex();
        if (!menu || !current.isValid())
            return false;
        const QRect item = m_view->visualRect(current);
        // visualRect() is in viewport coordinates, so the point is mapped through the viewport and
        // not the view. An item whose corner is at (0, 40) gives (24, 64) there before mapping.
        m_showMenu(current, m_view->viewport()->mapToGlobal(QPoint(item.left() + 24, item.top() + 24)));
        return true;
    }

private:
    QAbstractItemView *m_view;
    std::function<void(const QModelIndex &, const QPoint &)> m_showMenu;
};

} // namespace

void onMenuKey(QAbstractItemView *view, std::function<void(const QModelIndex &, const QPoint &where)> showMenu)
{
    // Not stored, because the view owns it as a child. A second call adds another filter and does
    // not replace the first; Qt asks the newest one first.
    new MenuKey(view, std::move(showMenu));
}

void onKeys(QAbstractItemView *view, std::function<void(const QModelIndex &)> activate)
{
    new KeyActivation(view, std::move(activate));
}

} // namespace sorvane::itemActivation
