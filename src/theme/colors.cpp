/*
 * Turns a packed colour and an opacity into style-sheet text; translucent results carry alpha as
 * 0–255, not a fraction.
 */
#include "theme/colors.h"

namespace sorvane::palette {

QString css(quint32 argb, double opacity)
{
    const QColor c = withOpacity(argb, opacity);
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace sorvane::palette
