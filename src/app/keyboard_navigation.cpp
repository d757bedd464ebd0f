/*
 * Turns shortcuts and application-wide events into actions on the app's sheets, page stack and
 * shell. The shortcuts call the public methods directly, while the event filter handles the
 * mouse's back button and scrolls a newly focused control into view. Nothing about the current
 * page is kept here: each action asks the app afresh, so it follows pages opened or closed by
 * other means.
 */
#include "app/keyboard_navigation.h"

#include "app/page_stack.h"
#include "app/sorvane_app.h"
#include "controls/animal_picker_field.h"
#include "controls/bottom_sheet.h"
#include "app/main_shell.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QShortcut>

namespace sorvane {

KeyboardNavigation::KeyboardNavigation(SorvaneApp &app)
    : QObject(&app)
    , m_app(app)
{
    // Each shortcut belongs to the app widget and fires whichever widget of that window has the
    // focus.
    const auto bind = [&](const QKeySequence &keys, auto action) {
        auto *shortcut = new QShortcut(keys, &app);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    // The handlers drop the bool result, because an activated signal has no receiver for it.
    bind(QKeySequence(Qt::Key_Escape), [this] { escape(); });
    bind(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { back(); });
    // Text fields take Backspace for themselves before any shortcut sees it.
    bind(QKeySequence(Qt::Key_Backspace), [this] { back(); });
    bind(QKeySequence::Find, [this] { focusSearch(); });
    // The digit is one more than the index: i = 0 binds Ctrl+1 to destination 0, and i = 5 binds
    // Ctrl+6 to destination 5.
    for (int i = 0; i < 6; ++i)
        bind(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), [this, i] { selectDestination(i); });
    // Installed on the application object because focus changes and mouse presses go to the
    // individual widgets, not to the app widget.
    qApp->installEventFilter(this);
}

bool KeyboardNavigation::escape()
{
    // The topmost sheet is the last open one among the window's children.
    const QObjectList children = m_app.children();
    // Read from the back, since raise() moves a widget to the end of its parent's child list.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *sheet = qobject_cast<BottomSheet *>(*it);
        if (sheet && sheet->isVisible()) {
            sheet->dismiss();
            return true;
        }
    }
    return back();
}

bool KeyboardNavigation::back()
{
    PageStack &pages = m_app.pages();
    // The shell (or the loading screen) is the first page; only pages above it go back.
    if (pages.depth() < 2)
        return false;
    m_app.closePage(pages.top());
    return true;
}

// The page stack knows the shell only as a single page, so the shell is asked for its selected
// screen.
QWidget *KeyboardNavigation::currentScreen() const
{
    QWidget *top = m_app.pages().top();
    if (top && top == m_app.shell())
        return m_app.shell()->screenAt(m_app.shell()->selectedIndex());
    return top;
}

bool KeyboardNavigation::focusSearch()
{
    QWidget *screen = currentScreen();
    if (!screen)
        return false;
    // The first usable text field wins, and pickers are tried only when there is none. Visibility
    // matters because hidden parts of the screen are found too.
    for (QLineEdit *field : screen->findChildren<QLineEdit *>()) {
        if (field->isVisible() && field->isEnabled() && !field->isReadOnly()) {
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll();
            return true;
        }
    }
    for (AnimalPickerField *picker : screen->findChildren<AnimalPickerField *>()) {
        if (picker->isVisible() && picker->isEnabled()) {
            picker->open();
            return true;
        }
    }
    return false;
}

// An index past the offered destinations does nothing: with five of them, Ctrl+6 passes 5 and
// returns false before any sheet or page is closed.
bool KeyboardNavigation::selectDestination(int index)
{
    MainShell *shell = m_app.shell();
    if (!shell || index >= shell->destinationCount())
        return false;
    // From a pushed page too: the sheets and the pages above the shell close, then the destination is chosen.
    for (QObject *child : m_app.children()) {
        if (auto *sheet = qobject_cast<BottomSheet *>(child); sheet && sheet->isVisible())
            sheet->dismiss();
    }
    PageStack &pages = m_app.pages();
    while (pages.depth() > 1 && pages.top() != shell)
        m_app.closePage(pages.top());
    if (pages.top() != shell)
        return false; // still on the loading screen
    shell->setSelectedIndex(index);
    return true;
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // A control the keyboard moves to is brought into view, in every scrolling page around it.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        auto *widget = qobject_cast<QWidget *>(watched);
        // Focus gained by a mouse click is left out, so clicking a control does not scroll the
        // page under the pointer.
        if (widget && widget == QApplication::focusWidget() && m_app.isAncestorOf(widget)
            && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                || reason == Qt::ShortcutFocusReason)) {
            // The walk goes on past the first scroll area, so a control in nested areas is brought
            // into view in each, with a margin of 16.
            for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(up);
                    area && area->widget() && area->widget()->isAncestorOf(widget))
                    area->ensureWidgetVisible(widget, 16, 16);
            }
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // When a page was closed, true swallows the press so that no widget handles it as well. On
        // the first page back() returns false and the press goes on to its widget.
        if (mouse->button() == Qt::BackButton && widget && m_app.isAncestorOf(widget))
            return back();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sorvane
