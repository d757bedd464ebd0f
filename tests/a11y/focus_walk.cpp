/*
 * Walks a window with simulated Tab presses and then checks the geometry of the route. tabRound
 * collects the widgets in the order they take the focus, and visualOrderBreaks compares each with
 * the one before it, after blocksOf has lifted both to children of their nearest shared container.
 * The route depends on the application-wide focus widget, so the window has to be shown and made
 * active before a round starts.
 */
#include "a11y/focus_walk.h"

#include "support/ui_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <utility>

namespace sorvane::test {

void showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    processEvents();
}

QList<QWidget *> tabRound(QWidget *window, bool fromFocus, int limit)
{
    if (QWidget *focused = QApplication::focusWidget(); focused && !fromFocus)
        focused->clearFocus();
    QList<QWidget *> visited;
    for (int i = 0; i < limit; ++i) {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Tab);
        processEvents();
        QWidget *now = QApplication::focusWidget();
        // The round also ends when nothing holds the focus. The test comes before the append, so
        // the control that closes the circle is listed once.
        if (!now || visited.contains(now))
            break;
        visited << now;
    }
    return visited;
}

namespace {

QRect windowRect(QWidget *window, const QWidget *widget)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// Two controls share a row when either one's middle lies within the other's height.
bool sameRow(const QRect &a, const QRect &b)
{
    const auto within = [](int y, const QRect &r) { return y >= r.top() && y <= r.bottom(); };
    return within(a.center().y(), b) || within(b.center().y(), a);
}

// The children of the two controls' nearest common container that hold each of
// them: a card is read whole before the card beside it.
std::pair<QWidget *, QWidget *> blocksOf(QWidget *a, QWidget *b)
{
    for (QWidget *blockA = a; blockA; blockA = blockA->parentWidget()) {
        QWidget *container = blockA->parentWidget();
        // Climbs from a until a parent also contains b, so blockA ends just below the nearest
        // shared container; b is then climbed to the same level.
        if (!container || !container->isAncestorOf(b))
            continue;
        QWidget *blockB = b;
        while (blockB->parentWidget() != container)
            blockB = blockB->parentWidget();
        return {blockA, blockB};
    }
    return {a, b};
}

} // namespace

QStringList visualOrderBreaks(QWidget *window, const QList<QWidget *> &visited)
{
    QStringList breaks;
    for (qsizetype i = 1; i < visited.size(); ++i) {
        const auto [blockA, blockB] = blocksOf(visited[i - 1], visited[i]);
        const QRect a = windowRect(window, blockA);
        const QRect b = windowRect(window, blockB);
        // In one row the middles are compared left to right, otherwise top to bottom. Both tests
        // are strict, so two blocks with the same middle count as a break.
        const bool inOrder = sameRow(a, b) ? b.center().x() > a.center().x() : b.center().y() > a.center().y();
        if (!inOrder) {
            breaks << QStringLiteral("%1 (%2,%3) then %4 (%5,%6)")
                          .arg(describe(blockA))
                          .arg(a.center().x())
                          .arg(a.center().y())
                          .arg(describe(blockB))
                          .arg(b.center().x())
                          .arg(b.center().y());
        }
    }
    return breaks;
}

QString describe(const QWidget *widget)
{
    const QString name = widget->objectName();
    const QString kind = QString::fromLatin1(widget->metaObject()->className());
    return name.isEmpty() ? kind : name + u':' + kind;
}

} // namespace sorvane::test
