#pragma once

#include "theme/icons.h"

class QPainter;

// The shapes of the icons, by group, for paintIcon: each draws on the 24-unit
// grid with the painter paintIcon has set up (scaled, antialiased, the outline
// pen) and leaves the restoring to it.
namespace sorvane::icon_drawing {

void drawCrossingIcon(QPainter &p, Icon icon, const QColor &color, bool filled);
void drawPlotIcon(QPainter &p, Icon icon, const QColor &color, bool filled);

} // namespace sorvane::icon_drawing
