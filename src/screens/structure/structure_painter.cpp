#include "screens/structure/structure_painter.h"

#include "models/structure.h"
#include "screens/structure/dot_sprites.h"
#include "screens/structure/label_placer.h"
#include "screens/structure/name_text_cache.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QFontMetricsF>
#include <QPainter>

namespace sorvane {

namespace {

constexpr double kAxisLabelWidth = 220;
constexpr double kNameWidthFactor = 9.4; // names are cut to this many name sizes

// Walks the points to draw in order: each one with a position, whether it is
// selected and, when its name is drawn, the name's box.
template<typename Visit>
void walk(const StructurePainter &plot, const PlotGeometry &geometry, Visit visit)
{
    const double namePixels = plot.namePixels();
    LabelPlacer placer(QSizeF(7.4 * namePixels, 1.4 * namePixels), QRectF(QPointF(0, 0), geometry.canvas()));
    for (const StructurePoint *point : plot.drawn) {
        const std::optional<QPointF> at = geometry.project(*point);
        if (!at)
            continue;
        const bool selected = plot.selectedId && *plot.selectedId == point->id;
        std::optional<QRectF> label;
        if (plot.showNames || selected) {
            const QRectF box = nameLabelBox(*at, plot.pointSize, namePixels);
            if (placer.place(box, selected))
                label = box;
        }
        visit(*point, *at, selected, label);
    }
}

} // namespace

PlotGeometry StructurePainter::geometry(QSizeF canvas) const
{
    static const std::vector<StructurePoint> none;
    const DataBounds b = bounds ? *bounds : DataBounds::of(allPoints ? *allPoints : none, xAxis, yAxis);
    return PlotGeometry(canvas, b, xAxis, yAxis, view);
}

std::vector<StructurePainter::Label> StructurePainter::labels(const PlotGeometry &geometry) const
{
    std::vector<Label> out;
    walk(*this, geometry, [&](const StructurePoint &point, QPointF, bool, const std::optional<QRectF> &box) {
        if (box)
            out.push_back({&point, *box});
    });
    return out;
}

void StructurePainter::paint(QPainter &p, QSizeF canvas) const
{
    const PlotGeometry geo = geometry(canvas);
    const QRectF visibleArea(QPointF(0, 0), canvas);
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);

    // Axis lines through the origin, drawn on whole pixels so that they stay
    // one sharp pixel wide. A line outside the canvas (data far from 0) is
    // left out rather than handed to the rasteriser at a huge coordinate.
    const QPointF origin = geo.origin();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(palette::qt(palette::structureAxis), 1));
    if (origin.y() >= -1 && origin.y() <= canvas.height() + 1)
        p.drawLine(QPointF(0, origin.y()), QPointF(canvas.width(), origin.y()));
    if (origin.x() >= -1 && origin.x() <= canvas.width() + 1)
        p.drawLine(QPointF(origin.x(), 0), QPointF(origin.x(), canvas.height()));
    p.setRenderHint(QPainter::Antialiasing);

    // Axis labels: x ending at the bottom right, y from the top left.
    const QFont axisFont = typography::font(typography::Role::label, QFont::Normal, textScale);
    const QFontMetricsF axisMetrics(axisFont);
    const double axisWidth = kAxisLabelWidth * textScale;
    p.setFont(axisFont);
    p.setPen(palette::qt(palette::structureLabel));
    const QString xText = axisMetrics.elidedText(xLabel, Qt::ElideRight, axisWidth);
    p.drawText(
        QPointF(canvas.width() - 8 - axisMetrics.horizontalAdvance(xText), canvas.height() - 20 + axisMetrics.ascent()),
        xText);
    p.drawText(QPointF(8, 8 + axisMetrics.ascent()), axisMetrics.elidedText(yLabel, Qt::ElideRight, axisWidth));

    const QFont nameFont = typography::font(nameSize, QFont::Normal, textScale);
    NameTextCache fresh;
    NameTextCache &nameTexts = names ? *names : fresh;
    const double nameWidth = kNameWidthFactor * namePixels();
    const QPen namePen(palette::qt(palette::structureLabel));
    const QPen selectedNamePen(palette::qt(palette::white));
    const QPen ringPen(palette::qt(palette::white), 2);
    p.setFont(nameFont);
    DotSprites dots(pointSize, p.device() ? p.device()->devicePixelRatio() : 1.0);
    const double reach = 2.2 * pointSize + 2; // the largest mark around a dot
    const QRectF markArea = visibleArea.adjusted(-reach, -reach, reach, reach);

    const auto mark = [&](const StructurePoint &point, QPointF at, bool selected, const std::optional<QRectF> &box) {
        // Marks outside the canvas cost nothing to skip and change nothing seen.
        if (markArea.contains(at)) {
            const quint32 argb = colorOf ? colorOf(point) : palette::structureNoValue;
            if (selected) {
                p.setPen(Qt::NoPen);
                p.setBrush(palette::qt(argb));
                p.drawEllipse(at, 1.6 * pointSize, 1.6 * pointSize);
                p.setBrush(Qt::NoBrush);
                p.setPen(ringPen);
                p.drawEllipse(at, 2.2 * pointSize, 2.2 * pointSize);
            } else {
                dots.draw(p, at, argb);
            }
        }
        // A name may run past its box, up to its cut width.
        if (box && QRectF(box->topLeft(), QSizeF(nameWidth, box->height())).intersects(visibleArea)) {
            p.setPen(selected ? selectedNamePen : namePen);
            p.drawStaticText(box->topLeft(), nameTexts.text(point.name, nameFont, nameWidth));
        }
    };
    // The selected animal takes its name's place in point order like any
    // other, but its marks are drawn last, so that later dots never hide the
    // ring and the name of the animal the user picked.
    struct Selected
    {
        const StructurePoint *point;
        QPointF at;
        std::optional<QRectF> box;
    };
    std::optional<Selected> selection;
    walk(*this, geo, [&](const StructurePoint &point, QPointF at, bool selected, const std::optional<QRectF> &box) {
        if (selected && !selection)
            selection = Selected{&point, at, box};
        else
            mark(point, at, selected, box);
    });
    if (selection)
        mark(*selection->point, selection->at, true, selection->box);
    p.restore();
}

} // namespace sorvane
