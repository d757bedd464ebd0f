/*
 * Checks the path from data to screen and back: points or given bounds fix one scale and a centre
 * on the canvas, a view zooms and pans the result, and a tap is matched with the nearest projected
 * dot. The geometry tests compare with positions worked out by hand. The view tests rest on one
 * rule instead: a zoom, pinch or drag keeps the same spot of the plot under the pointer, even when
 * the zoom is cut off at 0.5 or 12.
 */
#include "models/structure.h"
#include "screens/structure/plot_geometry.h"
#include "screens/structure/plot_hit_test.h"
#include "screens/structure/plot_view.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

// Takes a coordinate list of any length, so a test can make points that lack a component.
StructurePoint point(const char *id, std::vector<double> pc)
{
    StructurePoint p;
    p.id = QString::fromUtf8(id);
    p.name = p.id;
    p.pc = std::move(pc);
    return p;
}

void expectNear(QPointF actual, QPointF expected, const std::string &what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

TEST(PlotGeometry, MapsTheDataCentredAtOneScaleInsideTheMargins)
{
    // Margins of 44 on each side leave 400 by 200 of a 488 by 288 canvas, and the tighter
    // direction sets the scale: spans of 8 and 1 give min(400 / 8, 200 / 1) = 50. The middle of
    // the data, (4, 0.5), goes to the canvas centre (244, 144), so (8, 1) lands at (244 + 4 × 50,
    // 144 - 0.5 × 50) = (444, 119).
    const struct
    {
        const char *what;
        QSizeF canvas;
        std::vector<StructurePoint> points;
        // Pixels for one data unit. On the canvas 60 wide, 60 - 88 is negative, so an x span of 4
        // shares a single pixel: 1 / 4 = 0.25.
        double scale;
        QPointF firstAt; // where the first point lands
        // Where data (0, 0) lands, which can be far outside the canvas: 4e11 pixels away for the
        // equal points at (2, 2).
        QPointF origin;
    } cases[] = {
        {"the y span limits the scale; larger y is higher",
         {488, 288},
         {point("a", {3, 1}), point("b", {-1, -1})},
         100,
         {444, 44},
         {144, 144}},
        {"the x span limits the scale",
         {488, 288},
         {point("a", {8, 1}), point("b", {0, 0})},
         50,
         {444, 119},
         {44, 169}},
        {"equal points: spans of 1e-9, every dot at the centre",
         {488, 288},
         {point("a", {2, 2}), point("b", {2, 2})},
         200 / 1e-9,
         {244, 144},
         {244 - 2 * 200 / 1e-9, 144 + 2 * 200 / 1e-9}},
        {"a canvas narrower than the margins keeps an extent of one pixel",
         {60, 300},
         {point("a", {3, 1}), point("b", {-1, -1})},
         0.25,
         {30.5, 149.75},
         {29.75, 150}},
        {"points without both coordinates neither count nor show",
         {488, 288},
         {point("a", {3, 1, 7}), point("short", {50}), point("b", {-1, -1})},
         100,
         {444, 44},
         {144, 144}},
    };
    for (const auto &c : cases) {
        const PlotGeometry geometry(c.canvas, c.points, 0, 1);
        // Equal points do not count as degenerate, because the span of 1e-9 keeps the division
        // finite.
        EXPECT_FALSE(geometry.degenerate()) << c.what;
        EXPECT_NEAR(geometry.scale(), c.scale, c.scale * 1e-12) << c.what;
        EXPECT_TRUE(std::isfinite(geometry.scale())) << c.what;
        const std::optional<QPointF> at = geometry.project(c.points.front());
        // Stops the test before an empty optional is dereferenced.
        ASSERT_TRUE(at) << c.what;
        expectNear(*at, c.firstAt, c.what);
        // Near 4e11 a double cannot resolve 1e-9, so the tolerance grows with the value; the added
        // 1e-9 serves expected values close to zero.
        EXPECT_NEAR(geometry.origin().x(), c.origin.x(), std::abs(c.origin.x()) * 1e-12 + 1e-9) << c.what;
        EXPECT_NEAR(geometry.origin().y(), c.origin.y(), std::abs(c.origin.y()) * 1e-12 + 1e-9) << c.what;
    }
}

TEST(PlotGeometry, WithoutAnyPointOnBothComponentsNothingIsProjectedAndTheAxesCrossTheCentre)
{
    const std::vector<StructurePoint> points = {point("a", {0.4}), point("b", {-0.2}), point("c", {})};
    const PlotGeometry geometry(QSizeF(400, 300), points, 0, 1);
    EXPECT_TRUE(geometry.degenerate());
    // With nothing to measure, the bounds run from -1 to 1, and their middle, the origin, falls on
    // the canvas centre.
    EXPECT_EQ(geometry.bounds().minX, -1);
    EXPECT_EQ(geometry.bounds().maxY, 1);
    for (const StructurePoint &p : points)
        EXPECT_FALSE(geometry.project(p)) << p.id.toStdString();
    expectNear(geometry.origin(), QPointF(200, 150), "origin");
    EXPECT_TRUE(std::isfinite(geometry.scale()));
    EXPECT_FALSE(PlotGeometry(QSizeF(400, 300), std::vector<StructurePoint>(), 0, 1).project(point("x", {1, 2})))
        << "an empty structure is degenerate too";
}

TEST(PlotGeometry, OtherComponentsAndTheViewTransform)
{
    // Components count from zero, so the leading 9 must have no effect on the result.
    const std::vector<StructurePoint> points = {point("a", {9, 3, 1}), point("b", {9, -1, -1})};
    // Components 1 and 2 give the first case of the table above.
    const PlotView view{2, QPointF(10, -5)};
    // The view acts after the fit, as position times zoom plus pan: 444 becomes 898 and 44 becomes
    // 83.
    const PlotGeometry geometry(QSizeF(488, 288), points, 1, 2, view);
    expectNear(*geometry.project(points[0]), QPointF(444 * 2 + 10, 44 * 2 - 5), "zoomed and panned");
    expectNear(geometry.origin(), QPointF(144 * 2 + 10, 144 * 2 - 5), "origin under the view");
    EXPECT_FALSE(PlotGeometry(QSizeF(488, 288), points, 1, 3).project(points[0])) << "no fourth component";
}

TEST(PlotView, ZoomAroundAPointKeepsTheDataUnderItWithinTheLimits)
{
    const QPointF p(100, 50);
    const struct
    {
        const char *what;
        PlotView start;
        double factor;
        double zoom;
    } cases[] = {
        {"in", {1, {}}, 2, 2},
        {"out", {2, {30, -10}}, 0.5, 1},
        {"in up to the limit", {11, {5, 5}}, 1.15, 12},
        {"out down to the limit", {0.55, {5, 5}}, 1 / 1.15, 0.5},
    };
    for (const auto &c : cases) {
        const PlotView next = c.start.zoomedAround(p, c.factor);
        EXPECT_DOUBLE_EQ(next.zoom, c.zoom) << c.what;
        // The canvas position that was shown under p is still shown there.
        const QPointF under = (p - c.start.pan) / c.start.zoom;
        // The pan has to follow the zoom really reached, not the one asked for. From 11 a factor
        // of 1.15 asks for 12.65 but gets 12; a pan computed for 12.65 would let the point drift
        // away from p.
        expectNear(next.map(under), p, c.what);
    }
    for (const PlotView atLimit : {PlotView{12, {7, 8}}, PlotView{0.5, {7, 8}}}) {
        // Pushes further in at 12 and further out at 0.5, since the opposite direction would still
        // be free to move.
        const PlotView next = atLimit.zoomedAround(p, atLimit.zoom == 12 ? 1.15 : 1 / 1.15);
        EXPECT_EQ(next, atLimit) << "at a limit the view no longer moves";
    }
}

TEST(PlotView, WheelSteps)
{
    // The factor is 1.15 to the power delta / 120, so opposite steps cancel and 60 gives the
    // square root of 1.15.
    const struct
    {
        int delta;
        double factor;
    } cases[] = {
        {120, 1.15}, {-120, 0.8695652173913044}, {240, 1.15 * 1.15}, {-240, 1 / (1.15 * 1.15)}, {0, 1},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(PlotView::wheelFactor(c.delta), c.factor) << c.delta;
    EXPECT_DOUBLE_EQ(PlotView::wheelFactor(60) * PlotView::wheelFactor(60), 1.15) << "finer steps add up to a notch";
}

TEST(PlotView, PinchAndDragKeepTheDataUnderTheFocalPoint)
{
    const struct
    {
        const char *what;
        GestureStart start;
        double scale;
        QPointF focal;
        double zoom;
    } cases[] = {
        {"pinch out while moving", {{2, {10, 20}}, {100, 100}}, 1.5, {150, 120}, 3},
        {"pinch in", {{2, {10, 20}}, {100, 100}}, 0.5, {100, 100}, 1},
        {"a drag is a pinch of scale 1", {{3, {-40, 15}}, {200, 50}}, 1, {260, 10}, 3},
        {"clamped at 12", {{2, {0, 0}}, {80, 60}}, 10, {80, 60}, 12},
        {"clamped at 0.5", {{1, {0, 0}}, {80, 60}}, 0.1, {90, 60}, 0.5},
    };
    for (const auto &c : cases) {
        // Scale and focal point are measured from the start of the gesture, not from the previous
        // update. In the first case the grabbed spot is ((100, 100) - (10, 20)) / 2 = (45, 40); to
        // show it under (150, 120) at zoom 3 the pan becomes (15, 0).
        const PlotView next = c.start.update(c.scale, c.focal);
        EXPECT_DOUBLE_EQ(next.zoom, c.zoom) << c.what;
        // The canvas position under the first focal point is now under the current one.
        const QPointF grabbed = (c.start.focal - c.start.view.pan) / c.start.view.zoom;
        expectNear(next.map(grabbed), c.focal, c.what);
    }
    const GestureStart drag{{1.5, {12, 34}}, {100, 100}};
    // At scale 1 the pan takes over the pointer's shift whatever the zoom is: (12 + 30, 34 - 10).
    expectNear(drag.update(1, {130, 90}).pan, QPointF(42, 24), "a drag moves the plot with the pointer");
    EXPECT_TRUE(PlotView{}.isReset());
    // A pan alone is enough for the view to count as changed.
    EXPECT_FALSE((PlotView{1, {0, 1}}).isReset());
}

TEST(HitTest, NearestVisibleDotWithin32Pixels)
{
    // One data unit per pixel: data (x, y) lands at (44 + x, 144 - y).
    const DataBounds bounds{0, 100, 0, 100, false};
    const PlotGeometry geometry(QSizeF(188, 188), bounds, 0, 1);
    const StructurePoint a = point("a", {50, 50}); // at (94, 94)
    const StructurePoint b = point("b", {50, 10}); // at (94, 134)
    const StructurePoint far = point("far", {0, 100}); // at (44, 44)
    // With one coordinate it has no place on the screen. It stands first in the visible list, so
    // the search must step over it and go on to the others.
    const StructurePoint noPosition = point("none", {50});
    const std::vector<const StructurePoint *> visible = {&noPosition, &a, &b, &far};
    // The reach is a circle, not a square: (23, 23) is within 32 on each axis but 32.5 away. At
    // (94, 118) b wins with 16 against 24; at (94, 114) both are 20 away.
    const struct
    {
        const char *what;
        QPointF tap;
        const StructurePoint *hit;
    } cases[] = {
        {"31 pixels away", {94 + 31, 94}, &a},
        {"exactly 32 pixels away", {94, 94 - 32}, &a},
        {"33 pixels away", {94 + 33, 94}, nullptr},
        {"diagonal just outside", {94 + 23, 94 - 23}, nullptr},
        {"nearest of two", {94, 118}, &b},
        {"equally near: the first wins", {94, 114}, &a},
        {"on a dot", {44, 44}, &far},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hitTest(geometry, visible, c.tap), c.hit) << c.what;
    EXPECT_EQ(hitTest(geometry, {&b, &a}, QPointF(94, 114)), &b) << "order decides between equals";
    // The dot a would be nearer, 16 against 24, but it is not in the list passed in.
    EXPECT_EQ(hitTest(geometry, {&b}, QPointF(94, 110)), &b) << "hidden dots are not hit, the next nearest is";
    EXPECT_EQ(hitTest(PlotGeometry(QSizeF(188, 188), bounds, 0, 1, PlotView{2, {-94, -94}}), visible, {94, 94}), &a)
        << "the view transform applies";
}

} // namespace
} // namespace sorvane
