#pragma once

#include "controls/live.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

// What the widgets that paint a row of choices side by side (segments, tabs,
// destinations) share: where a point falls, the arrow keys' step, the name a
// screen reader hears.
namespace sorvane::choice_row {

// The first of count choices whose rectangle holds the point, or -1.
int partAt(int count, const std::function<QRect(int)> &rectOf, const QPoint &point);

// The step Left and Right ask for: -1 back, +1 on, 0 for any other key.
int arrowStep(const QKeyEvent *event);

// The choices' labels in a language, in their order.
QStringList labelsIn(const std::vector<live::TextSource> &sources, Language language);

// The chosen option is heard first and all of them, in their order, after it.
void nameChoice(QWidget *widget, const QStringList &labels, int chosen);

} // namespace sorvane::choice_row
