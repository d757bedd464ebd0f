#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace sorvane::test {

// Shows a widget as an active window, so that key presses reach it as a user's would.
void showActive(QWidget *window);

// Presses Tab until the focus comes back to a control it reached before (or
// limit presses); returns the controls in the order visited. It starts from
// nowhere (the first Tab lands on the window's first control) or, with
// fromFocus, from where the focus is now (inside an open sheet).
QList<QWidget *> tabRound(QWidget *window, bool fromFocus = false, int limit = 120);

// Where a round of Tab leaves the visual order (rows top to bottom, left to
// right within a row; a card side by side with another is read whole first):
// one line per pair of neighbours out of order, empty when the order is right.
QStringList visualOrderBreaks(QWidget *window, const QList<QWidget *> &visited);

// What a widget is called in a failure message: its object name or class.
QString describe(const QWidget *widget);

} // namespace sorvane::test
