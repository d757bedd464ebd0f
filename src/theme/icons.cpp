/*
 * Draws the interface's icons as vector shapes on a 24-unit grid and wraps them as QIcons.
 * paintIcon maps the grid onto the box, sets the outline pen and picks the drawing; path helpers
 * build the larger shapes, drawShape fills or outlines them, and two icon groups go to helpers
 * declared in icon_drawing.h. The cases share one painter, so the order of pen and brush changes
 * within a case matters. makeIcon hands the same drawing to paintedIcon, to be called whenever a
 * picture is needed.
 */
#include "theme/icons.h"

#include "theme/icon_drawing.h"
#include "theme/painted_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace sorvane {

using icon_drawing::arrowHead;
using icon_drawing::strokeLine;

namespace {

// Toes and pad are subpaths of one path, which QPainterPath fills by the odd-even rule by default.
// Parts that overlapped would cut holes into each other, so keep the toes clear of the pad.
QPainterPath pawPath()
{
    QPainterPath p;
    p.addEllipse(QRectF(3.0, 8.5, 4.0, 5.0));
    p.addEllipse(QRectF(7.0, 3.5, 4.0, 5.5));
    p.addEllipse(QRectF(13.0, 3.5, 4.0, 5.5));
    p.addEllipse(QRectF(17.0, 8.5, 4.0, 5.0));
    QPainterPath pad;
    pad.moveTo(12, 11);
    pad.cubicTo(15.5, 11, 19, 16, 18, 19);
    pad.cubicTo(17, 21.5, 14, 20, 12, 20);
    pad.cubicTo(10, 20, 7, 21.5, 6, 19);
    pad.cubicTo(5, 16, 8.5, 11, 12, 11);
    p.addPath(pad);
    return p;
}

QPainterPath bookPath()
{
    QPainterPath p;
    p.moveTo(12, 6.5);
    p.cubicTo(9.5, 4.8, 6, 4.5, 2.5, 5.2);
    p.lineTo(2.5, 19);
    p.cubicTo(6, 18.3, 9.5, 18.6, 12, 20.3);
    p.cubicTo(14.5, 18.6, 18, 18.3, 21.5, 19);
    p.lineTo(21.5, 5.2);
    p.cubicTo(18, 4.5, 14.5, 4.8, 12, 6.5);
    p.closeSubpath();
    return p;
}

QPainterPath treePath()
{
    QPainterPath p;
    p.addRoundedRect(QRectF(2.5, 9, 6, 6), 1, 1);
    p.addRoundedRect(QRectF(15.5, 3, 6, 6), 1, 1);
    p.addRoundedRect(QRectF(15.5, 15, 6, 6), 1, 1);
    return p;
}

// Cup, stem and foot touch without overlapping: the stem starts at the cup's lowest point, y = 15,
// and ends at 15 + 3.5 = 18.5, the top of the foot. paintIcon strokes the handles separately.
QPainterPath trophyPath()
{
    QPainterPath p;
    p.moveTo(7, 3.5);
    p.lineTo(17, 3.5);
    p.lineTo(17, 10);
    p.cubicTo(17, 13, 14.8, 15, 12, 15);
    p.cubicTo(9.2, 15, 7, 13, 7, 10);
    p.closeSubpath();
    p.addRect(QRectF(11, 15, 2, 3.5));
    p.addRoundedRect(QRectF(7.5, 18.5, 9, 2.5), 0.8, 0.8);
    return p;
}

QPainterPath starPath()
{
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 10.0 : 4.2;
        // Corners lie 36 degrees apart, alternating between the radii 10 and 4.2. The start at -90
        // degrees is the top, as y grows downwards: i = 0 gives (12, 2.5), i = 1 about (14.5,
        // 9.1).
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(12 + r * std::cos(a), 12.5 + r * std::sin(a));
        i == 0 ? p.moveTo(pt) : p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// Shoulders and base stay at y = 13 and y = 20 for any scale; scale widens the body and enlarges
// and lifts the head. At scale 1 the body spans cx - 4.6 to cx + 4.6.
QPainterPath personPath(double cx, double scale)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, 8.5 - (scale - 1) * 2), 2.6 * scale, 2.6 * scale);
    QPainterPath body;
    const double w = 4.6 * scale;
    body.moveTo(cx - w, 20);
    body.lineTo(cx - w, 17.5);
    body.cubicTo(cx - w, 14.5, cx - w / 2, 13, cx, 13);
    body.cubicTo(cx + w / 2, 13, cx + w, 14.5, cx + w, 17.5);
    body.lineTo(cx + w, 20);
    body.closeSubpath();
    p.addPath(body);
    return p;
}

void drawShape(QPainter &p, const QPainterPath &path, const QColor &color, bool filled)
{
    if (filled) {
        p.setBrush(color);
        p.setPen(Qt::NoPen);
    } else {
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(path);
    // Back to no brush and the standard outline pen, so that strokes after a filled shape are
    // visible; the tree's connectors and the trophy's handles rely on it. A different pen set
    // before the call is not brought back.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void drawHelix(QPainter &p, const QColor &tone)
{
    QPainterPath left;
    QPainterPath right;
    // One full sine wave from y = 3 to y = 21: the strands cross at 3, 12 and 21 and are widest,
    // 5.5 units to either side, at 7.5 and 16.5.
    const auto offset = [](double y) { return 5.5 * std::sin((y - 3) / 18.0 * 2 * std::numbers::pi); };
    left.moveTo(12, 3);
    right.moveTo(12, 3);
    for (int i = 1; i <= 40; ++i) {
        const double y = 3 + 18.0 * i / 40;
        left.lineTo(12 + offset(y), y);
        right.lineTo(12 - offset(y), y);
    }
    p.setPen(QPen(tone, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(tone, 1.3, Qt::SolidLine, Qt::RoundCap));
    // The rungs keep away from the crossings. At y = 5.5 the angle is 50 degrees and the offset
    // about 4.2, so the rung runs from 7.8 to 16.2; the other three come out equally long.
    for (const double y : {5.5, 9.5, 14.5, 18.5})
        p.drawLine(QPointF(12 - offset(y), y), QPointF(12 + offset(y), y));
}

} // namespace

namespace icon_drawing {

void strokeLine(QPainter &p, double x1, double y1, double x2, double y2)
{
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// (dx, dy) is a unit step from the tip back along the shaft. For the tip (20, 8) and (-1, 0), an
// arrow to the right, the strokes end at (16, 4) and (16, 12).
void arrowHead(QPainter &p, QPointF tip, double dx, double dy)
{
    // Two strokes from the tip, back along (dx, dy) and to each side.
    p.drawLine(tip, tip + QPointF(dx * 4 - dy * 4, dy * 4 + dx * 4));
    p.drawLine(tip, tip + QPointF(dx * 4 + dy * 4, dy * 4 - dx * 4));
}

} // namespace icon_drawing

void paintIcon(QPainter &painter, const QRectF &box, Icon icon, const QColor &color, bool filled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Each axis scales on its own, so a box that isn't square stretches the icon. The pen scales
    // too: 1.8 units become 3.6 in a box of 48.
    painter.scale(box.width() / 24.0, box.height() / 24.0);
    QPen pen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainter &p = painter;

    // Without a default, a compiler that checks switches over enums can report an icon that has no
    // case.
    switch (icon) {
    case Icon::paw:
        drawShape(p, pawPath(), color, filled);
        break;
    case Icon::swapArrows:
        // There is no area to fill here, so the filled variant is a thicker stroke.
        if (filled)
            p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        strokeLine(p, 4, 8, 19, 8);
        arrowHead(p, QPointF(20, 8), -1, 0);
        strokeLine(p, 5, 16, 20, 16);
        arrowHead(p, QPointF(4, 16), 1, 0);
        break;
    case Icon::tree:
        drawShape(p, treePath(), color, filled);
        // The connectors start at the left box's edge, 8.5, and end at the right boxes' edge,
        // 15.5; they must move with treePath.
        strokeLine(p, 8.5, 12, 12, 12);
        strokeLine(p, 12, 6, 12, 18);
        strokeLine(p, 12, 6, 15.5, 6);
        strokeLine(p, 12, 18, 15.5, 18);
        break;
    case Icon::leaderboard: {
        QPainterPath bars;
        bars.addRoundedRect(QRectF(3, 11, 5.5, 9.5), 1, 1);
        bars.addRoundedRect(QRectF(9.25, 4, 5.5, 16.5), 1, 1);
        bars.addRoundedRect(QRectF(15.5, 8, 5.5, 12.5), 1, 1);
        drawShape(p, bars, color, filled);
        break;
    }
    case Icon::scatter: {
        strokeLine(p, 3.5, 3.5, 3.5, 20.5);
        strokeLine(p, 3.5, 20.5, 20.5, 20.5);
        QPainterPath dots;
        for (const QPointF c : {QPointF(8, 15), QPointF(11.5, 9), QPointF(15, 13.5), QPointF(18, 6.5)})
            dots.addEllipse(c, 2.1, 2.1);
        drawShape(p, dots, color, true);
        break;
    }
    case Icon::book:
        drawShape(p, bookPath(), color, filled);
        // On a filled book a spine in the icon's colour would vanish, hence the translucent black.
        p.setPen(QPen(filled ? QColor(0, 0, 0, 90) : color, 1.4));
        strokeLine(p, 12, 6.8, 12, 19.8);
        break;
    case Icon::search:
        p.drawEllipse(QPointF(10, 10), 6, 6);
        strokeLine(p, 14.5, 14.5, 20.5, 20.5);
        break;
    case Icon::sort:
        strokeLine(p, 4, 6.5, 20, 6.5);
        strokeLine(p, 4, 12, 15, 12);
        strokeLine(p, 4, 17.5, 10, 17.5);
        break;
    case Icon::info: {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        strokeLine(p, 12, 11, 12, 16.5);
        // Set after the ring is drawn, which would otherwise be filled and hide the stem and the
        // dot.
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 7.8), 1.2, 1.2);
        break;
    }
    case Icon::close:
        strokeLine(p, 6, 6, 18, 18);
        strokeLine(p, 18, 6, 6, 18);
        break;
    case Icon::back:
        strokeLine(p, 5, 12, 19, 12);
        arrowHead(p, QPointF(5, 12), 1, 0);
        break;
    case Icon::share: {
        strokeLine(p, 7, 12, 17, 6);
        strokeLine(p, 7, 12, 17, 18);
        QPainterPath dots;
        dots.addEllipse(QPointF(6, 12), 2.8, 2.8);
        dots.addEllipse(QPointF(18, 5.5), 2.8, 2.8);
        dots.addEllipse(QPointF(18, 18.5), 2.8, 2.8);
        drawShape(p, dots, color, true);
        break;
    }
    case Icon::download:
        strokeLine(p, 12, 4, 12, 15);
        arrowHead(p, QPointF(12, 15), 0, -1);
        strokeLine(p, 5, 19.5, 19, 19.5);
        break;
    case Icon::check:
        p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
        break;
    case Icon::listCheck:
        strokeLine(p, 3.5, 6, 15, 6);
        strokeLine(p, 3.5, 11, 15, 11);
        strokeLine(p, 3.5, 16, 10, 16);
        p.drawPolyline(QPolygonF({QPointF(13, 16.5), QPointF(16, 19.5), QPointF(21, 13.5)}));
        break;
    case Icon::trophy:
        drawShape(p, trophyPath(), color, true);
        // drawArc takes sixteenths of a degree, anticlockwise from three o'clock: from 90 over 180
        // degrees is the left half, from -90 the right half.
        p.drawArc(QRectF(3.5, 5, 5, 6), 90 * 16, 180 * 16);
        p.drawArc(QRectF(15.5, 5, 5, 6), -90 * 16, 180 * 16);
        break;
    case Icon::warning: {
        QPainterPath tri;
        tri.moveTo(12, 3.5);
        tri.lineTo(21.5, 20);
        tri.lineTo(2.5, 20);
        tri.closeSubpath();
        // Outlined whatever filled says, because the mark inside has the same colour and would
        // disappear.
        drawShape(p, tri, color, false);
        strokeLine(p, 12, 9.5, 12, 14);
        p.setBrush(color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(12, 17), 1.1, 1.1);
        break;
    }
    case Icon::blocked:
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        strokeLine(p, 6, 18, 18, 6);
        break;
    case Icon::family: {
        QPainterPath people = personPath(8, 1.0);
        people.addPath(personPath(16, 1.0));
        // The bodies span 3.4 to 12.6 and 11.4 to 20.6. The odd-even rule leaves their overlap
        // unfilled, which parts the two figures.
        drawShape(p, people, color, true);
        break;
    }
    case Icon::chevronDown:
        p.drawPolyline(QPolygonF({QPointF(6, 9.5), QPointF(12, 15.5), QPointF(18, 9.5)}));
        break;
    case Icon::chevronUp:
        p.drawPolyline(QPolygonF({QPointF(6, 15), QPointF(12, 9), QPointF(18, 15)}));
        break;
    case Icon::chevronRight:
        p.drawPolyline(QPolygonF({QPointF(9.5, 6), QPointF(15.5, 12), QPointF(9.5, 18)}));
        break;
    case Icon::plus:
        strokeLine(p, 12, 5, 12, 19);
        strokeLine(p, 5, 12, 19, 12);
        break;
    case Icon::star:
        drawShape(p, starPath(), color, filled);
        break;
    case Icon::percent:
        strokeLine(p, 18.5, 5, 5.5, 19);
        p.drawEllipse(QPointF(7.5, 7.5), 2.6, 2.6);
        p.drawEllipse(QPointF(16.5, 16.5), 2.6, 2.6);
        break;
    case Icon::sparkle: {
        // A four-pointed star with a small one beside it.
        const auto twinkle = [](QPointF c, double r) {
            QPainterPath path;
            path.moveTo(c.x(), c.y() - r);
            path.quadTo(c, QPointF(c.x() + r, c.y()));
            path.quadTo(c, QPointF(c.x(), c.y() + r));
            path.quadTo(c, QPointF(c.x() - r, c.y()));
            path.quadTo(c, QPointF(c.x(), c.y() - r));
            return path;
        };
        QPainterPath stars = twinkle(QPointF(10, 13), 8);
        stars.addPath(twinkle(QPointF(18.5, 5.5), 3.5));
        drawShape(p, stars, color, filled);
        break;
    }
    case Icon::hourglass: {
        strokeLine(p, 6, 3.5, 18, 3.5);
        strokeLine(p, 6, 20.5, 18, 20.5);
        QPainterPath glass;
        // The path stays open at the top, where the stroke at y = 3.5 already closes the outline;
        // filling closes it by itself.
        glass.moveTo(7.5, 3.5);
        glass.cubicTo(7.5, 9, 11, 10.5, 11, 12);
        glass.cubicTo(11, 13.5, 7.5, 15, 7.5, 20.5);
        glass.lineTo(16.5, 20.5);
        glass.cubicTo(16.5, 15, 13, 13.5, 13, 12);
        glass.cubicTo(13, 10.5, 16.5, 9, 16.5, 3.5);
        drawShape(p, glass, color, filled);
        break;
    }
    case Icon::helix:
        drawHelix(p, color);
        break;
    case Icon::bookmark:
    case Icon::speed:
    case Icon::weight:
    case Icon::fitness:
    case Icon::diversity:
    case Icon::trendUp:
    case Icon::trendDown:
    case Icon::tune:
    case Icon::arrowUp:
    case Icon::arrowDown:
    case Icon::clear:
        icon_drawing::drawCrossingIcon(p, icon, color, filled);
        break;
    case Icon::nameTag:
    case Icon::resetZoom:
    case Icon::display:
    case Icon::saveImage:
    case Icon::help:
        icon_drawing::drawPlotIcon(p, icon, color, filled);
        break;
    }
    // Takes back the transform and the pens and brushes the cases leave behind, so a case has to
    // break rather than return.
    painter.restore();
}

QIcon makeIcon(Icon icon, const QColor &color, int size, bool filled)
{
    // Captured by value, since the lambda runs after makeIcon has returned. The colour is fixed
    // from then on; another colour needs a new icon.
    return paintedIcon(
        [icon, color, filled](QPainter &painter, const QRectF &box) { paintIcon(painter, box, icon, color, filled); },
        size);
}

} // namespace sorvane
