#pragma once

#include "models/palette.h"

#include <QColor>

namespace sorvane::palette {

// The colour table itself is models/palette.h (plain integers, for the data
// layer); the interface adds the conversions for painters and style sheets.

inline QColor qt(quint32 argb)
{
    return QColor::fromRgba(argb);
}

// The colour at the given opacity (0–1).
inline QColor withOpacity(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

// "#RRGGBB" or "rgba(r,g,b,a)" for style sheets.
QString css(quint32 argb, double opacity = 1.0);

} // namespace sorvane::palette
