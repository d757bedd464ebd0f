/*
 * Finds out whether a label's box would cover an already placed one by looking only at nearby
 * boxes. place() turns a box into a range of grid cells, compares it with the boxes listed there,
 * then appends it to m_boxes and lists its index in each of those cells. Indices stay valid
 * because boxes are never removed, and the order of calls decides which labels win.
 */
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
    // Casting NaN or an out-of-range double to an integer is undefined, so the value is clamped
    // first.
    if (!(index > -limit)) // also NaN
        return -std::int64_t(limit);
    return std::int64_t(std::min(index, limit));
}

} // namespace

// For a dot at (100, 50), point size 4 and name size 10, the box runs from x 107 to 181 and y 43
// to 57.
QRectF nameLabelBox(QPointF dot, double pointSize, double nameSize)
{
    return QRectF(dot.x() + pointSize + 3, dot.y() - 0.7 * nameSize, 7.4 * nameSize, 1.4 * nameSize);
}

LabelPlacer::LabelPlacer(QSizeF cellSize, const QRectF &denseArea)
    : m_cellW(std::max(cellSize.width(), 1e-6))
    , m_cellH(std::max(cellSize.height(), 1e-6))
{
    // The default area is not valid, which leaves the dense width and height at 0 and sends every
    // cell to the hash.
    if (denseArea.isValid()) {
        const CellRange area = cellsOf(denseArea);
        // At most a few hundred thousand cells; a larger area stays sparse.
        if ((area.x1 - area.x0 + 1) * (area.y1 - area.y0 + 1) <= 1 << 18) {
            m_denseX0 = area.x0;
            m_denseY0 = area.y0;
            m_denseWidth = area.x1 - area.x0 + 1;
            m_denseHeight = area.y1 - area.y0 + 1;
            m_dense.resize(std::size_t(m_denseWidth * m_denseHeight));
        }
    }
}

// Null means an unused cell outside the dense area; unlike cell(), this lookup adds no entry to
// the hash.
const LabelPlacer::Cell *LabelPlacer::findCell(std::int64_t x, std::int64_t y) const
{
    const std::int64_t dx = x - m_denseX0;
    const std::int64_t dy = y - m_denseY0;
    if (dx >= 0 && dx < m_denseWidth && dy >= 0 && dy < m_denseHeight)
        return &m_dense[std::size_t(dy * m_denseWidth + dx)];
    const auto it = m_sparse.find(key(x, y));
    return it == m_sparse.end() ? nullptr : &it->second;
}

LabelPlacer::Cell &LabelPlacer::cell(std::int64_t x, std::int64_t y)
{
    const std::int64_t dx = x - m_denseX0;
    const std::int64_t dy = y - m_denseY0;
    if (dx >= 0 && dx < m_denseWidth && dy >= 0 && dy < m_denseHeight)
        return m_dense[std::size_t(dy * m_denseWidth + dx)];
    return m_sparse[key(x, y)];
}

std::uint64_t LabelPlacer::key(std::int64_t x, std::int64_t y)
{
    // Without the 32-bit unsigned step a negative y would fill the upper half too and wipe out x:
    // (1, -1) becomes 0x00000001FFFFFFFF.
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
            const Cell *cell = findCell(x, y);
            if (!cell)
                continue;
            for (const std::uint32_t index : *cell) {
                if (overlap(box, m_boxes[index]))
                    return true;
            }
        }
    }
    return false;
}

bool LabelPlacer::place(const QRectF &box, bool forced)
{
    // A forced box skips the test but is still recorded, so later unforced labels keep clear of
    // it.
    if (!forced && overlapsPlaced(box))
        return false;
    const auto index = std::uint32_t(m_boxes.size());
    m_boxes.push_back(box);
    const CellRange cells = cellsOf(box);
    for (std::int64_t y = cells.y0; y <= cells.y1; ++y) {
        for (std::int64_t x = cells.x0; x <= cells.x1; ++x)
            cell(x, y).push_back(index);
    }
    return true;
}

} // namespace sorvane
