#include "screens/structure/label_placer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorvane {

namespace {

// Cell indices stay within 32 bits; far-away boxes share the edge cells,
// which only makes them candidates more often, never misses an overlap.
std::int64_t cellIndex(double coordinate, double cellSize)
{
    constexpr double limit = double(std::numeric_limits<std::int32_t>::max());
    const double index = std::floor(coordinate / cellSize);
    if (!(index > -limit)) // also NaN
        return -std::int64_t(limit);
    return std::int64_t(std::min(index, limit));
}

} // namespace

QRectF nameLabelBox(QPointF dot, double pointSize, double nameSize)
{
    return QRectF(dot.x() + pointSize + 3, dot.y() - 0.7 * nameSize, 7.4 * nameSize, 1.4 * nameSize);
}

LabelPlacer::LabelPlacer(QSizeF cellSize)
    : m_cellW(std::max(cellSize.width(), 1e-6))
    , m_cellH(std::max(cellSize.height(), 1e-6))
{
}

std::uint64_t LabelPlacer::key(std::int64_t x, std::int64_t y)
{
    return (std::uint64_t(std::uint32_t(std::int32_t(x))) << 32) | std::uint32_t(std::int32_t(y));
}

LabelPlacer::CellRange LabelPlacer::cellsOf(const QRectF &box) const
{
    // Every cell the closed box touches: two boxes that overlap share an
    // inner point, and both cover the cell that holds it.
    return {cellIndex(box.left(), m_cellW), cellIndex(box.right(), m_cellW), cellIndex(box.top(), m_cellH),
            cellIndex(box.bottom(), m_cellH)};
}

bool LabelPlacer::overlapsPlaced(const QRectF &box) const
{
    const CellRange cells = cellsOf(box);
    for (std::int64_t y = cells.y0; y <= cells.y1; ++y) {
        for (std::int64_t x = cells.x0; x <= cells.x1; ++x) {
            const auto it = m_cells.find(key(x, y));
            if (it == m_cells.end())
                continue;
            for (const std::uint32_t index : it->second) {
                if (overlap(box, m_boxes[index]))
                    return true;
            }
        }
    }
    return false;
}

bool LabelPlacer::place(const QRectF &box, bool forced)
{
    if (!forced && overlapsPlaced(box))
        return false;
    const auto index = std::uint32_t(m_boxes.size());
    m_boxes.push_back(box);
    const CellRange cells = cellsOf(box);
    for (std::int64_t y = cells.y0; y <= cells.y1; ++y) {
        for (std::int64_t x = cells.x0; x <= cells.x1; ++x)
            m_cells[key(x, y)].push_back(index);
    }
    return true;
}

} // namespace sorvane
