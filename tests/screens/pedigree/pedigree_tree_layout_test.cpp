#include "screens/pedigree/pedigree_tree_layout.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

TEST(PedigreeTreeLayout, ColumnsShareTheWidthButNeverGoBelow132)
{
    const struct
    {
        int available;
        int column;
        int chartWidth;
        bool scrolls;
    } cases[] = {
        {360, 132, 660, true}, // a narrow window scrolls sideways
        {659, 132, 660, true}, // one pixel short of five columns of 132
        {660, 132, 660, false}, // exactly five columns of 132
        {1000, 200, 1000, false}, // a wide window: five equal columns
        {1203, 240, 1200, false}, // the remainder of the division stays unused
    };
    for (const auto &c : cases) {
        const PedigreeTreeLayout layout(c.available, 1.0);
        EXPECT_EQ(layout.columnWidth(), c.column) << c.available;
        EXPECT_EQ(layout.chartSize(), QSize(c.chartWidth, 794)) << c.available;
        EXPECT_EQ(layout.chartSize().width() > c.available, c.scrolls) << c.available;
    }
    // Larger text widens the least column in proportion; the height stays.
    EXPECT_EQ(PedigreeTreeLayout(360, 1.3).columnWidth(), 172);
    EXPECT_EQ(PedigreeTreeLayout(360, 1.3).chartSize(), QSize(860, 794));
    EXPECT_EQ(PedigreeTreeLayout(1000, 1.3).columnWidth(), 200);
    EXPECT_EQ(PedigreeTreeLayout(360, 0.9).columnWidth(), 132);
}

TEST(PedigreeTreeLayout, EachBoxIsAsHighAsItsParentsBesideIt)
{
    for (const int available : {360, 1200}) {
        const PedigreeTreeLayout layout(available, 1.0);
        const int w = layout.columnWidth();
        const struct
        {
            int slot;
            QRect cell;
        } cases[] = {
            {1, QRect(0, 26, w, 768)},     {2, QRect(w, 26, w, 384)},      {3, QRect(w, 410, w, 384)},
            {4, QRect(2 * w, 26, w, 192)}, {8, QRect(3 * w, 26, w, 96)},   {15, QRect(3 * w, 698, w, 96)},
            {16, QRect(4 * w, 26, w, 48)}, {31, QRect(4 * w, 746, w, 48)},
        };
        for (const auto &c : cases)
            EXPECT_EQ(layout.cell(c.slot), c.cell) << available << " slot " << c.slot;
        for (int slot = 1; slot < 16; ++slot) {
            EXPECT_EQ(layout.cell(slot).top(), layout.cell(2 * slot).top()) << slot;
            EXPECT_EQ(layout.cell(slot).bottom(), layout.cell(2 * slot + 1).bottom()) << slot;
        }
        for (int column = 0; column < 5; ++column)
            EXPECT_EQ(layout.heading(column), QRect(column * w, 0, w, 26)) << column;
    }
}

TEST(PedigreeTreeLayout, TapsFindTheBoxUnderThePointer)
{
    const PedigreeTreeLayout layout(1000, 1.0); // columns of 200
    const struct
    {
        QPoint point;
        int slot;
    } cases[] = {
        {{100, 400}, 1}, // the animal
        {{300, 100}, 2}, // its sire
        {{300, 700}, 3}, // its dam
        {{900, 30}, 16}, // the first outermost box
        {{900, 790}, 31}, // the last one
        {{100, 10}, -1}, // a heading
        {{200, 400}, -1}, // the gap between two columns
        {{900, 26 + 48}, -1}, // the gap between two boxes
        {{1000, 400}, -1}, // right of the chart
        {{-1, 400}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(layout.slotAt(c.point), c.slot) << c.point.x() << "," << c.point.y();
    for (int slot = 1; slot < 32; ++slot)
        EXPECT_EQ(layout.slotAt(layout.box(slot).center()), slot) << slot;
}

TEST(PedigreeTreeLayout, BracketsJoinAChildToBothParents)
{
    const PedigreeTreeLayout layout(1000, 1.0);
    for (int slot = 1; slot < 16; ++slot) {
        const auto b = layout.bracket(slot);
        EXPECT_EQ(b.child.x(), layout.box(slot).right() + 1) << slot;
        EXPECT_EQ(b.child.y(), layout.box(slot).center().y()) << slot;
        EXPECT_GT(b.spineX, layout.box(slot).right()) << slot;
        EXPECT_LT(b.spineX, layout.box(2 * slot).left()) << slot;
        EXPECT_EQ(b.sire, QPoint(layout.box(2 * slot).left(), layout.box(2 * slot).center().y())) << slot;
        EXPECT_EQ(b.dam, QPoint(layout.box(2 * slot + 1).left(), layout.box(2 * slot + 1).center().y())) << slot;
    }
}

bool inside(const QRectF &outer, const QRectF &inner)
{
    return inner.isEmpty() || outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

// Long names, markers and beyond-markers stay inside their boxes in narrow
// and wide windows, at both text scales; names keep to their line limits.
TEST(PedigreeTreeLayout, BoxTextStaysInsideItsBox)
{
    const QString longName = u"HARAS VELMORA QUINTRAL PAMPA BRUMA DEL SUR SEGUNDO CLON"_s;
    const QString info = u"1998 ♂ · CLON · T/E"_s;
    const struct
    {
        int available;
        double scale;
    } windows[] = {{360, 1.0}, {360, 1.3}, {1240, 1.0}, {1240, 1.3}};
    for (const auto &w : windows) {
        const PedigreeTreeLayout layout(w.available, w.scale);
        for (const int slot : {1, 2, 4, 8, 16, 31}) {
            const int column = PedigreeTreeLayout::columnOf(slot);
            const int beyond = slot >= 16 ? 3 : 0;
            const auto t = layout.layoutBox(slot, longName, true, info, beyond);
            const QRectF box = layout.box(slot);
            const QString where = QStringLiteral("width %1 scale %2 slot %3").arg(w.available).arg(w.scale).arg(slot);
            EXPECT_LE(t.nameLines.size(), PedigreeTreeLayout::nameLineLimit(column)) << where.toStdString();
            EXPECT_TRUE(t.nameCut || t.nameLines.join(u' ') == longName) << where.toStdString();
            // Lines break between words; a word that does not fit is cut with an ellipsis, never split.
            const QStringList words = longName.split(u' ');
            for (const QString &line : t.nameLines) {
                const bool cutHere = line.endsWith(u'…');
                QStringList lineWords = line.split(u' ', Qt::SkipEmptyParts);
                if (cutHere)
                    lineWords.removeLast();
                for (const QString &word : lineWords)
                    EXPECT_TRUE(words.contains(word)) << where.toStdString() << " line " << line.toStdString();
            }
            for (const QRectF &r : t.nameLineRects)
                EXPECT_TRUE(inside(box, r)) << where.toStdString();
            EXPECT_TRUE(inside(box, t.marker)) << where.toStdString();
            EXPECT_EQ(t.marker.width(), layout.markerDiameter(column)) << where.toStdString();
            ASSERT_EQ(t.beyond.size(), std::size_t(beyond)) << where.toStdString();
            for (const QRectF &r : t.beyond) {
                EXPECT_TRUE(inside(box, r)) << where.toStdString();
                EXPECT_EQ(r.width(), 12 * w.scale) << where.toStdString();
            }
            for (const QRectF &r : t.infoLineRects)
                EXPECT_TRUE(inside(box, r)) << where.toStdString();
        }
    }
}

TEST(PedigreeTreeLayout, ShortNamesTakeOneLineAndTheMarkerFollowsThem)
{
    const PedigreeTreeLayout layout(1240, 1.0);
    const auto t = layout.layoutBox(2, u"SOL"_s, true, {}, 0);
    EXPECT_EQ(t.nameLines, QStringList{u"SOL"_s});
    EXPECT_FALSE(t.nameCut);
    EXPECT_TRUE(t.infoLines.isEmpty());
    EXPECT_GT(t.marker.left(), t.nameLineRects[0].right());
    EXPECT_LT(t.marker.left() - t.nameLineRects[0].right(), 10);
    // A line break in the text starts a new line (the prospective foal's box).
    const auto foal = layout.layoutBox(1, u"PROSPECTIVE\nFOAL"_s, false, u"virtual · not in the stud book"_s, 0, 3);
    EXPECT_EQ(foal.nameLines, (QStringList{u"PROSPECTIVE"_s, u"FOAL"_s}));
    // Beyond-markers without an information text still get their line.
    const auto markersOnly = layout.layoutBox(20, u"X"_s, false, {}, 2);
    EXPECT_EQ(markersOnly.beyond.size(), 2u);
}

} // namespace
} // namespace sorvane
