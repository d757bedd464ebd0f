#pragma once

#include "theme/icons.h"

#include <QPointF>

class QPainter;

// The shapes of the icons, by group, for paintIcon: each draws on the 24-unit
// grid with the painter paintIcon has set up (scaled, antialiased, the outline
// pen) and leaves the restoring to it.
namespace sorvane::icon_drawing {

// A straight stroke from (x1, y1) to (x2, y2).
void strokeLine(QPainter &p, double x1, double y1, double x2, double y2);
// The two strokes of an arrow's head at tip, pointing against (dx, dy).
void arrowHead(QPainter &p, QPointF tip, double dx, double dy);

void drawCrossingIcon(QPainter &p, Icon icon, const QColor &color, bool filled);
void drawPlotIcon(QPainter &p, Icon icon, const QColor &color, bool filled);

} // namespace sorvane::icon_drawing
