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
// answer as comparing it with every placed box, in linear time.
class LabelPlacer
{
public:
    explicit LabelPlacer(QSizeF cellSize);

    // Whether the label is drawn; a drawn label's box is placed.
    bool place(const QRectF &box, bool forced = false);
    bool overlapsPlaced(const QRectF &box) const;
    int placedCount() const { return int(m_boxes.size()); }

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
    CellRange cellsOf(const QRectF &box) const;
    static std::uint64_t key(std::int64_t x, std::int64_t y);

    double m_cellW;
    double m_cellH;
    std::vector<QRectF> m_boxes;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_cells;
};

} // namespace sorvane
