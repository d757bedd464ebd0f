/*
 * Checks which dot a step in one direction selects: dots ahead within 45 degrees come before
 * others ahead, and there is no result when nothing lies that way.
 */
#include "screens/structure/plot_step.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(PlotStep, ArrowsGoToTheNearestDotThatWayPreferringThoseWithin45Degrees)
{
    // Screen positions, y downwards: 0 in the middle, 1 far right, 2 near right but well below,
    // 3 a little up and right, 4 straight up.
    const std::vector<QPointF> dots = {{100, 100}, {200, 100}, {130, 170}, {150, 90}, {100, 20}};
    const QPointF centre(90, 95);
    // From dot 0 going right, dot 3 is 50 across and 10 up, inside the cone, while dot 2 is 30
    // across but 70 down, outside it. Going up, dot 4 wins at a distance of 80 although dot 3 is
    // only 51 away, because dot 3 lies mostly sideways.
    const struct
    {
        const char *what;
        std::optional<std::size_t> from;
        QPointF direction;
        std::optional<std::size_t> expected;
    } cases[] = {
        {"no selection: the dot nearest the centre", std::nullopt, {1, 0}, 0},
        {"right: inside the cone before a nearer dot outside it", 0, {1, 0}, 3},
        {"right again", 3, {1, 0}, 1},
        {"nothing further right", 1, {1, 0}, std::nullopt},
        {"up", 0, {0, -1}, 4},
        {"down: only a dot outside the cone is ahead", 0, {0, 1}, 2},
        {"left from the far right", 1, {-1, 0}, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stepToNearest(dots, c.from, c.direction, centre), c.expected) << c.what;
    EXPECT_EQ(stepToNearest({}, std::nullopt, {1, 0}, centre), std::nullopt);
    EXPECT_EQ(stepToNearest({{5, 5}}, 0, {1, 0}, centre), std::nullopt) << "a single dot has nowhere to go";
}

} // namespace
} // namespace sorvane
