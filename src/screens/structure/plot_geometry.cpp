/*
 * Turns component values into canvas positions: DataBounds::of() finds the extent of the points,
 * and the PlotGeometry constructor derives from it the centre and the single scale that position()
 * uses. project() adds the checks for missing coordinates.
 */
#include "screens/structure/plot_geometry.h"

#include "models/structure.h"

#include <algorithm>
#include <cmath>

namespace sorvane {

DataBounds DataBounds::of(const std::vector<StructurePoint> &points, int xAxis, int yAxis)
{
    DataBounds b;
    if (xAxis < 0 || yAxis < 0)
        return b;
    // Both coordinates must exist: axes 0 and 3 need at least four values.
    const std::size_t needed = std::size_t(std::max(xAxis, yAxis)) + 1;
    for (const StructurePoint &p : points) {
        if (p.pc.size() < needed)
            continue;
        const double x = p.pc[std::size_t(xAxis)];
        const double y = p.pc[std::size_t(yAxis)];
        // The flag also marks that no point has been taken yet. The first one replaces the default
        // -1 to 1, which would otherwise widen the extent of, say, data from 5 to 7.
        if (b.degenerate) {
            b = {x, x, y, y, false};
            continue;
        }
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    }
    return b;
}

PlotGeometry::PlotGeometry(QSizeF canvas, const DataBounds &bounds, int xAxis, int yAxis, PlotView view)
    : m_canvas(canvas)
    , m_bounds(bounds)
    , m_xAxis(xAxis)
    , m_yAxis(yAxis)
    , m_view(view)
{
    const double spanX = std::max(std::abs(bounds.maxX - bounds.minX), kMinSpan);
    const double spanY = std::max(std::abs(bounds.maxY - bounds.minY), kMinSpan);
    // At least one pixel, so a canvas smaller than its margins still gives a positive scale.
    const double extentW = std::max(canvas.width() - 2 * kMargin, 1.0);
    const double extentH = std::max(canvas.height() - 2 * kMargin, 1.0);
    // The smaller scale fits both directions: a canvas of 888 by 488 with spans 8 and 2 offers 800
    // / 8 = 100 and 400 / 2 = 200, so 100 is taken.
    m_scale = std::min(extentW / spanX, extentH / spanY);
    m_cx = (bounds.minX + bounds.maxX) / 2;
    m_cy = (bounds.minY + bounds.maxY) / 2;
    m_halfW = canvas.width() / 2;
    m_halfH = canvas.height() / 2;
}

PlotGeometry::PlotGeometry(QSizeF canvas, const std::vector<StructurePoint> &points, int xAxis, int yAxis,
                           PlotView view)
    : PlotGeometry(canvas, DataBounds::of(points, xAxis, yAxis), xAxis, yAxis, view)
{
}

std::optional<QPointF> PlotGeometry::project(const StructurePoint &point) const
{
    if (m_bounds.degenerate || m_xAxis < 0 || m_yAxis < 0)
        return std::nullopt;
    const std::size_t size = point.pc.size();
    if (std::size_t(m_xAxis) >= size || std::size_t(m_yAxis) >= size)
        return std::nullopt;
    return position(point.pc[std::size_t(m_xAxis)], point.pc[std::size_t(m_yAxis)]);
}

} // namespace sorvane
