/*
 * Draws the plot title bar's icons for paintIcon, which has already set the 24-unit grid, the
 * outline pen and an empty brush. Pen and brush changes are left in place for paintIcon to
 * restore. An icon of another group draws nothing.
 */
#include "theme/icon_drawing.h"

#include "theme/colors.h"

#include <QPainter>
#include <QPainterPath>

namespace sorvane::icon_drawing {

namespace {

QPainterPath tagPath()
{
    QPainterPath p;
    p.moveTo(3, 5.5);
    p.lineTo(14.5, 5.5);
    p.lineTo(21, 12);
    p.lineTo(14.5, 18.5);
    p.lineTo(3, 18.5);
    p.closeSubpath();
    return p;
}

} // namespace

void drawPlotIcon(QPainter &p, Icon icon, const QColor &color, bool filled)
{
    switch (icon) {
    case Icon::nameTag:
        if (filled)
            p.setBrush(color);
        p.drawPath(tagPath());
        // The dot has to stand out from what lies beneath: dark on a filled tag, the icon's own
        // colour inside an outlined one.
        p.setBrush(filled ? palette::withOpacity(palette::black, 0.6) : color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(14.5, 12), 1.5, 1.5);
        break;
    case Icon::resetZoom:
        p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(4, 4), QPointF(9, 4)}));
        p.drawPolyline(QPolygonF({QPointF(15, 4), QPointF(20, 4), QPointF(20, 9)}));
        p.drawPolyline(QPolygonF({QPointF(20, 15), QPointF(20, 20), QPointF(15, 20)}));
        p.drawPolyline(QPolygonF({QPointF(9, 20), QPointF(4, 20), QPointF(4, 15)}));
        p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
        break;
    case Icon::display:
        p.drawLine(QPointF(4, 8), QPointF(20, 8));
        p.drawLine(QPointF(4, 16), QPointF(20, 16));
        // Set after the lines, for the knobs. The outline pen stays on, so it adds 0.9 to their
        // radius of 2.4.
        p.setBrush(color);
        p.drawEllipse(QPointF(9, 8), 2.4, 2.4);
        p.drawEllipse(QPointF(15, 16), 2.4, 2.4);
        break;
    case Icon::saveImage:
        p.drawRoundedRect(QRectF(3.5, 4.5, 17, 13), 2, 2);
        p.drawPolyline(
            QPolygonF({QPointF(6, 15), QPointF(10, 10.5), QPointF(13, 13.5), QPointF(15, 11.5), QPointF(18, 15)}));
        p.drawLine(QPointF(12, 17.5), QPointF(12, 22));
        p.drawPolyline(QPolygonF({QPointF(9.5, 19.8), QPointF(12, 22), QPointF(14.5, 19.8)}));
        break;
    case Icon::help:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        // A negative span runs clockwise: from 150 degrees over the top and right to -90, the
        // bottom of the circle at (12, 12.5), just above where the stem begins.
        p.drawArc(QRectF(9, 6.5, 6, 6), 150 * 16, -240 * 16);
        p.drawLine(QPointF(12, 12.6), QPointF(12, 14));
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 17), 1.2, 1.2);
        break;
    default:
        break;
    }
}

} // namespace sorvane::icon_drawing
