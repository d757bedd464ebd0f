#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace sorvane {

// The icons of the crossing screens that the shared icon set lacks, drawn the
// same way: vector shapes on a 24-unit grid.
enum class CrossIcon {
    bookmark, // filled: a flagged trait
    speed, // a speedometer
    weight, // a weight with a handle
    fitness, // a dumbbell
    diversity, // branching arrows
    trendUp,
    trendDown,
    tune, // three sliders
    arrowUp,
    arrowDown,
    clear,
};

void paintCrossIcon(QPainter &painter, const QRectF &box, CrossIcon icon, const QColor &color, bool filled = false);
QIcon makeCrossIcon(CrossIcon icon, const QColor &color, int size, bool filled = false);

} // namespace sorvane
