/*
 * Checks which name labels are drawn when they compete for space, and what the painter makes of
 * that choice. The placer's answers are compared with a plain loop over the labels placed so far,
 * for random boxes from sparse to crowded, and then tried on single pairs at touching edges. The
 * painter tests build on the same rule: points are offered in drawing order, an earlier name keeps
 * its space, and the selected animal is named regardless. The last test reads pixels from a
 * painted image.
 */
#include "models/structure.h"
#include "screens/structure/label_placer.h"
#include "screens/structure/structure_painter.h"
#include "support/gtest_qt_printers.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace sorvane {
namespace {

// The rule as it reads: compare each label with every label placed before it.
std::vector<bool> naivePlacement(const std::vector<QRectF> &boxes, const std::vector<bool> &forced)
{
    // Holds drawn boxes only, so a skipped label takes no space from later ones.
    std::vector<QRectF> placed;
    std::vector<bool> drawn;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        bool free = true;
        for (const QRectF &other : placed)
            free = free && !LabelPlacer::overlap(boxes[i], other);
        // A forced label is drawn even on top of others, and from then on blocks later labels like
        // any other.
        drawn.push_back(free || forced[i]);
        if (drawn.back())
            placed.push_back(boxes[i]);
    }
    return drawn;
}

// Boxes must go in in the same order as in the plain loop, since each answer depends on the ones
// before. The dense area ends 200 pixels from the middle sideways; with a spread of 600 the dots
// reach 300, so boxes fall on both sides of its edge.
std::vector<bool> indexedPlacement(const std::vector<QRectF> &boxes, const std::vector<bool> &forced, double nameSize)
{
    // A canvas-sized dense area in the middle of the dots; the rest is sparse.
    LabelPlacer placer(QSizeF(7.4 * nameSize, 1.4 * nameSize), QRectF(-200, -150, 400, 300));
    std::vector<bool> drawn;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        drawn.push_back(placer.place(boxes[i], forced[i]));
    return drawn;
}

TEST(LabelPlacer, TheGridGivesTheSameLabelsAsComparingWithEveryPlacedOne)
{
    // A fixed seed repeats the same boxes in each run, so a failure can be reproduced.
    std::mt19937 random(20240611);
    const struct
    {
        const char *what;
        int count;
        double spread; // dots fall in a square this wide
        double nameSize;
        double gridStep; // 0: anywhere; otherwise dots snap to this step (exact touching and equal boxes)
        double offset; // every other dot is moved this far
    } cases[] = {
        {"sparse", 300, 2000, 10, 0, 0},
        {"dense", 3000, 600, 10, 0, 0},
        {"large names", 2000, 800, 20, 0, 0},
        {"small names", 2000, 400, 7, 0, 0},
        {"dots on a grid of box sizes: boxes touch and coincide", 2000, 300, 10, 7.4 * 10 / 2, 0},
        {"far off the canvas", 2000, 600, 10, 0, -3e12},
    };
    for (const auto &c : cases) {
        std::uniform_real_distribution<double> coordinate(-c.spread / 2, c.spread / 2);
        std::bernoulli_distribution selected(0.01);
        std::vector<QRectF> boxes;
        std::vector<bool> forced;
        for (int i = 0; i < c.count; ++i) {
            QPointF dot(coordinate(random), coordinate(random));
            // With a name size of 10 the dots snap to steps of 37 across and 7 down, half of a 74
            // by 14 box. Dots two steps apart then give boxes that share an edge, and dots on the
            // same step give equal boxes.
            if (c.gridStep > 0)
                dot = QPointF(std::round(dot.x() / c.gridStep) * c.gridStep,
                              std::round(dot.y() / (1.4 * c.nameSize / 2)) * (1.4 * c.nameSize / 2));
            // Odd dots move and even ones stay, so one placer has to hold both places. An offset
            // of -3e12 is about 4e10 widths of a 74 pixel box, more than a 32-bit integer can
            // count.
            if (i % 2)
                dot += QPointF(c.offset, -c.offset);
            boxes.push_back(nameLabelBox(dot, 5, c.nameSize));
            forced.push_back(selected(random));
        }
        const std::vector<bool> expected = naivePlacement(boxes, forced);
        EXPECT_EQ(indexedPlacement(boxes, forced, c.nameSize), expected) << c.what;
        // If no label were skipped, both sides could agree by drawing everything and the
        // comparison would prove little.
        EXPECT_GT(std::count(expected.begin(), expected.end(), false), 0) << c.what << ": some labels are skipped";
    }
}

TEST(LabelPlacer, BoxesThatOnlyTouchDoNotOverlap)
{
    // A shift by the full 74 or 14 leaves only an edge or a corner in common, while 73.999 leaves
    // a strip 0.001 wide that counts as overlap.
    const QRectF box(0, 0, 74, 14);
    const struct
    {
        const char *what;
        QRectF other;
        bool overlaps;
    } cases[] = {
        {"right neighbour", box.translated(74, 0), false},
        {"below", box.translated(0, 14), false},
        {"corner", box.translated(74, 14), false},
        {"a hair inside", box.translated(73.999, 0), true},
        {"same place", box, true},
        {"inside", QRectF(10, 5, 2, 2), true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LabelPlacer::overlap(box, c.other), c.overlaps) << c.what;
        // A fresh placer for each case holds just the one box, so place refuses the second exactly
        // when the two overlap.
        LabelPlacer placer(box.size());
        placer.place(box);
        EXPECT_EQ(!placer.place(c.other), c.overlaps) << c.what;
    }
}

StructurePoint point(const char *id, double x, double y)
{
    StructurePoint p;
    p.id = QString::fromUtf8(id);
    p.name = p.id;
    p.pc = {x, y};
    return p;
}

TEST(StructurePainter, EarlierPointsWinTheNameSpaceExceptForTheSelectedOne)
{
    // One data unit per pixel on a 188 × 188 canvas: two dots 5 pixels apart, one far away.
    const std::vector<StructurePoint> points = {point("first", 50, 50), point("second", 55, 50), point("corner", 0, 0)};
    StructurePainter painter;
    // The painter holds pointers into this vector, so the points must outlive it and must not be
    // moved.
    painter.allPoints = &points;
    // Margins of 44 leave 100 of the 188 pixels for a range of 100, so data (x, y) lands at (44 +
    // x, 144 - y): first at (94, 94), second at (99, 94).
    painter.bounds = DataBounds{0, 100, 0, 100, false};
    painter.drawn = {&points[0], &points[1], &points[2]};
    // Captures the painter by reference, so each call sees the fields as they are set at that
    // moment.
    const auto names = [&] {
        QStringList out;
        for (const StructurePainter::Label &label : painter.labels(painter.geometry(QSizeF(188, 188))))
            out << label.point->id;
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"first", "corner"}));
    painter.selectedId = QStringLiteral("second");
    EXPECT_EQ(names(), (QStringList{"first", "second", "corner"})) << "the selected label is always drawn";
    painter.showNames = false;
    EXPECT_EQ(names(), QStringList{"second"}) << "without names only the selected animal is named";
    painter.showNames = true;
    painter.selectedId.reset();
    painter.drawn = {&points[1], &points[0]};
    EXPECT_EQ(names(), QStringList{"second"}) << "order decides";
    // At a name size of 0.5 a box is 7.4 × 0.5 = 3.7 pixels wide, less than the 5 pixels between
    // the dots.
    painter.textScale = 0.05; // names half a pixel high fit beside each other
    EXPECT_EQ(names(), (QStringList{"second", "first"}));

    const auto labels = painter.labels(painter.geometry(QSizeF(188, 188)));
    // Calling front() on an empty list is undefined, so the test has to stop here if nothing was
    // labelled.
    ASSERT_FALSE(labels.empty());
    const double size = painter.namePixels();
    // The front label belongs to second, at (99, 94). Its box starts 8 pixels to the right and 0.7
    // name sizes higher, half its own height, which centres it on the dot.
    EXPECT_EQ(labels.front().box, QRectF(99 + 5 + 3, 94 - 0.7 * size, 7.4 * size, 1.4 * size)) << "box beside the dot";
}

TEST(StructurePainter, TheSelectedAnimalIsDrawnOverTheDotsAfterIt)
{
    // Two animals at the same place; the first is selected, the second drawn after it.
    const std::vector<StructurePoint> points = {point("picked", 50, 50), point("later", 50, 50)};
    StructurePainter painter;
    painter.allPoints = &points;
    painter.bounds = DataBounds{0, 100, 0, 100, false};
    painter.drawn = {&points[0], &points[1]};
    painter.colorOf = [](const StructurePoint &p) { return p.id == u"picked" ? 0xFF3987E5u : 0xFFD55181u; };
    QImage image(188, 188, QImage::Format_ARGB32_Premultiplied);
    const auto centre = [&] {
        // Each picture starts from black, so nothing of the previous one can show through.
        image.fill(Qt::black);
        QPainter p(&image);
        painter.paint(p, QSizeF(188, 188));
        p.end();
        // Setting the alpha bits to full leaves only red, green and blue to compare.
        return image.pixel(94, 94) | 0xFF000000u;
    };
    EXPECT_EQ(centre(), 0xFFD55181u) << "without a selection the later dot covers the earlier";
    painter.selectedId = QStringLiteral("picked");
    EXPECT_EQ(centre(), 0xFF3987E5u);
    // Reads the picture left by the centre() call just above, so the two checks must stay in this
    // order.
    EXPECT_EQ(image.pixel(94 + 10, 94) | 0xFF000000u, 0xFFFFFFFFu) << "the white ring at 2.2 point sizes";
}

} // namespace
} // namespace sorvane
