#pragma once

#include <QPointF>
#include <QRectF>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sorvane {

// The box of an animal's name beside its dot: it starts pointSize + 3 right
// of the dot's centre, is 7.4 name sizes wide and 1.4 name sizes high,
// centred a little above the dot.
QRectF nameLabelBox(QPointF dot, double pointSize, double nameSize);

// Decides which name labels are drawn: in point order, a label is skipped
// when its box overlaps (with positive area) a box placed before it, unless it
// is forced (the selected animal), and a drawn label's box is placed.
//
// Placed boxes are kept in a grid of cells about the size of a box, so each
// new box is compared only with the boxes in the cells it covers: the same
// answer as comparing it with every placed box, in linear time. Cells over the
// dense area (the canvas) are a plain array; cells elsewhere, for the names of
// dots zoomed off the canvas, are kept in a hash.
class LabelPlacer
{
public:
    explicit LabelPlacer(QSizeF cellSize, const QRectF &denseArea = QRectF());

    // Whether the label is drawn; a drawn label's box is placed.
    bool place(const QRectF &box, bool forced = false);
    bool overlapsPlaced(const QRectF &box) const;

    // Two boxes overlap when they share a part of positive area; boxes that
    // only touch do not.
    static bool overlap(const QRectF &a, const QRectF &b)
    {
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    }

private:
    struct CellRange
    {
        std::int64_t x0, x1, y0, y1;
    };
    using Cell = std::vector<std::uint32_t>;

    CellRange cellsOf(const QRectF &box) const;
    static std::uint64_t key(std::int64_t x, std::int64_t y);
    const Cell *findCell(std::int64_t x, std::int64_t y) const;
    Cell &cell(std::int64_t x, std::int64_t y);

    double m_cellW;
    double m_cellH;
    std::vector<QRectF> m_boxes;
    // The dense cells: columns x0 … x0 + width − 1, rows y0 … y0 + height − 1.
    std::int64_t m_denseX0 = 0;
    std::int64_t m_denseY0 = 0;
    std::int64_t m_denseWidth = 0;
    std::int64_t m_denseHeight = 0;
    std::vector<Cell> m_dense;
    std::unordered_map<std::uint64_t, Cell> m_sparse;
};

} // namespace sorvane
