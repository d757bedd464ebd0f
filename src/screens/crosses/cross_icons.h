#pragma once

#include "theme/icons.h"

namespace sorvane {

// The crossing screens' icons belong to the one icon set; the mating tile's
// painter still reaches them by these names.
using CrossIcon = Icon;

inline void paintCrossIcon(QPainter &painter, const QRectF &box, Icon icon, const QColor &color, bool filled = false)
{
    paintIcon(painter, box, icon, color, filled);
}

} // namespace sorvane
