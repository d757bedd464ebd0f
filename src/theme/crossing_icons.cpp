/*
 * Draws a group of icons as vector strokes and filled shapes, one switch case per icon.
 * Coordinates are fixed numbers, so size and place come from the painter's transform. Outlines use
 * the pen and brush the painter arrives with, while solid parts go through a helper that takes the
 * colour directly. An icon without a case here draws nothing.
 */
#include "theme/icon_drawing.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace sorvane::icon_drawing {

namespace {

// Filling without a pen keeps the shape at its exact outline, and save and restore give the
// caller's pen back for the strokes that follow.
void fill(QPainter &p, const QPainterPath &path, const QColor &color)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    p.restore();
}

} // namespace

void drawCrossingIcon(QPainter &p, Icon icon, const QColor &color, bool filled)
{
    switch (icon) {
    case Icon::bookmark: {
        QPainterPath mark;
        mark.moveTo(6.5, 3.5);
        mark.lineTo(17.5, 3.5);
        mark.lineTo(17.5, 20.5);
        mark.lineTo(12, 16.5);
        mark.lineTo(6.5, 20.5);
        mark.closeSubpath();
        // Only this icon has a separate filled form; the others ignore the flag.
        if (filled)
            fill(p, mark, color);
        else
            p.drawPath(mark);
        break;
    }
    case Icon::speed: {
        // Arc angles count in sixteenths of a degree, so 180 * 16 is the upper half circle. Its
        // centre is (12, 14), which puts its ends at (3, 14) and (21, 14), where the two ticks
        // meet it.
        p.drawArc(QRectF(3, 5, 18, 18), 0, 180 * 16);
        strokeLine(p, 3, 14, 5, 14);
        strokeLine(p, 19, 14, 21, 14);
        strokeLine(p, 12, 14, 16.5, 8.5);
        QPainterPath hub;
        hub.addEllipse(QPointF(12, 14), 1.8, 1.8);
        fill(p, hub, color);
        break;
    }
    case Icon::weight: {
        QPainterPath body;
        body.moveTo(7, 9);
        body.lineTo(17, 9);
        body.lineTo(20, 20.5);
        body.lineTo(4, 20.5);
        body.closeSubpath();
        fill(p, body, color);
        p.drawEllipse(QPointF(12, 6), 2.6, 2.6);
        break;
    }
    case Icon::fitness:
        strokeLine(p, 7, 12, 17, 12);
        // The thin bar has to be stroked before this, because the wider pen applies to every later
        // stroke.
        p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap));
        strokeLine(p, 5.5, 7.5, 5.5, 16.5);
        strokeLine(p, 18.5, 7.5, 18.5, 16.5);
        strokeLine(p, 2.5, 10, 2.5, 14);
        strokeLine(p, 21.5, 10, 21.5, 14);
        break;
    case Icon::diversity:
        strokeLine(p, 12, 21, 12, 12);
        strokeLine(p, 12, 12, 5.5, 5);
        strokeLine(p, 12, 12, 18.5, 5);
        arrowHead(p, QPointF(5, 4.5), 0.7, 0.7);
        arrowHead(p, QPointF(19, 4.5), -0.7, 0.7);
        break;
    case Icon::trendUp:
        p.drawPolyline(QPolygonF({QPointF(3, 18), QPointF(9, 12), QPointF(13, 15.5), QPointF(20.5, 7)}));
        p.drawPolyline(QPolygonF({QPointF(15, 7), QPointF(20.5, 7), QPointF(20.5, 12.5)}));
        break;
    case Icon::trendDown:
        // The rising line mirrored with y replaced by 24 - y: 18 becomes 6 and 7 becomes 17.
        p.drawPolyline(QPolygonF({QPointF(3, 6), QPointF(9, 12), QPointF(13, 8.5), QPointF(20.5, 17)}));
        p.drawPolyline(QPolygonF({QPointF(15, 17), QPointF(20.5, 17), QPointF(20.5, 11.5)}));
        break;
    case Icon::tune:
        // Each pair is a track's y and its knob's x, so the top track at y 6 has its knob at x 15.
        for (const auto &[y, knob] : {std::pair{6.0, 15.0}, std::pair{12.0, 8.0}, std::pair{18.0, 13.0}}) {
            strokeLine(p, 3.5, y, 20.5, y);
            QPainterPath dot;
            dot.addEllipse(QPointF(knob, y), 2.4, 2.4);
            fill(p, dot, color);
        }
        break;
    case Icon::arrowUp:
        strokeLine(p, 12, 19.5, 12, 5);
        arrowHead(p, QPointF(12, 4.5), 0, 1);
        break;
    case Icon::arrowDown:
        strokeLine(p, 12, 4.5, 12, 19);
        arrowHead(p, QPointF(12, 19.5), 0, -1);
        break;
    case Icon::clear: {
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        strokeLine(p, 8.8, 8.8, 15.2, 15.2);
        strokeLine(p, 15.2, 8.8, 8.8, 15.2);
        break;
    }
    default:
        break;
    }
}

} // namespace sorvane::icon_drawing
