/*
 * Checks which box of a chart a step in one direction reaches. A box is named by its index in
 * kChart, so the start and the expected result are both indexes, and -1 stands for no box. One
 * table goes through the choices between columns, ties and gaps; a second test covers starting
 * indexes that name no box.
 */
#include "controls/spatial_navigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorvane {
namespace {

using spatialNavigation::Direction;

// A small chart laid out like a pedigree: one box on the left, two beside it,
// four in the next column, and a stray box far down the first column.
//   0 | 1 | 3
//     |   | 4
//     | 2 | 5
//     |   | 6
//   7
const std::vector<QRect> kChart = {
    QRect(0, 0, 100, 400), // 0
    QRect(120, 0, 100, 190), QRect(120, 210, 100, 190), // 1, 2
    QRect(240, 0, 100, 90),  QRect(240, 100, 100, 90),  QRect(240, 210, 100, 90), QRect(240, 310, 100, 90), // 3-6
    QRect(0, 500, 100, 40), // 7
};

TEST(SpatialNavigation, ArrowsStepToTheNearestBoxInLine)
{
    // The first tie can be worked out by hand: box 0 has its middle near y = 200, box 1 near 95
    // and box 2 near 305, so both are 105 away and the lower index wins. Reordering kChart would
    // change the expected results.
    const struct
    {
        int from;
        Direction direction;
        int expected;
        const char *why;
    } cases[] = {
        {0, Direction::right, 1, "a tie in line goes to the first box"},
        {1, Direction::right, 3, "the upper of two equally placed boxes"},
        {2, Direction::right, 5, "stays level with the box it leaves"},
        {6, Direction::left, 2, "back to the box it stems from"},
        {3, Direction::down, 4, "down the same column"},
        {4, Direction::down, 5, "across the gap between halves"},
        {1, Direction::down, 2, "in the same column rather than off to the side"},
        {5, Direction::up, 4, "up across the gap"},
        {6, Direction::down, 7, "the only box lower down, though in another column"},
        {0, Direction::down, 7, "a box far down its own column"},
        {0, Direction::left, -1, "nothing to the left of the first column"},
        {3, Direction::up, -1, "nothing above the top"},
        {7, Direction::right, 2, "the next column first, then the box most in line"},
        {4, Direction::left, 1, "the box it stems from, not the tall one further off"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(spatialNavigation::nearest(kChart, c.from, c.direction), c.expected);
    }
}

TEST(SpatialNavigation, NoStartingBoxGoesNowhere)
{
    EXPECT_EQ(spatialNavigation::nearest(kChart, -1, Direction::right), -1);
    // The chart has 8 boxes, so index 8 is one past the last valid one, 7.
    EXPECT_EQ(spatialNavigation::nearest(kChart, int(kChart.size()), Direction::left), -1);
    EXPECT_EQ(spatialNavigation::nearest({}, 0, Direction::up), -1);
}

} // namespace
} // namespace sorvane
