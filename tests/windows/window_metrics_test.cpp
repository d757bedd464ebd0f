/*
 * Checks the arithmetic that places the first window, with tables of plain numbers and no real
 * monitor. One table scales the starting rectangle by DPI, the other fits a rectangle into a
 * monitor's work area.
 */
#include "windows/window_metrics.h"

#include <gtest/gtest.h>

namespace sorvane::windows {
namespace {

TEST(WindowMetrics, FirstRectangleScaledToTheMonitorRoundingTowardZero)
{
    struct Case
    {
        UINT dpi;
        WindowRect rect;
    };
    // Each number is the one at 96 DPI times dpi / 96: at 168 DPI, 10 gives 17.5 and so 17, and
    // 1280 gives 2240.
    const Case cases[] = {
        {96, {10, 10, 1280, 720}}, // 100 %
        {120, {12, 12, 1600, 900}}, // 125 %: 12.5 becomes 12
        {144, {15, 15, 1920, 1080}}, // 150 %
        {168, {17, 17, 2240, 1260}}, // 175 %: 17.5 becomes 17
        {192, {20, 20, 2560, 1440}}, // 200 %
    };
    for (const Case &c : cases) {
        const WindowRect rect = initialWindowRect(c.dpi);
        EXPECT_EQ(rect, c.rect) << c.dpi << " DPI gives " << rect.x << ',' << rect.y << ' ' << rect.width << 'x'
                                << rect.height;
    }
}

TEST(WindowMetrics, FirstRectangleStaysInsideTheWorkArea)
{
    struct Case
    {
        const char *monitor;
        WindowRect rect;
        WindowRect workArea;
        UINT dpi;
        WindowRect fitted;
    };
    // A side that is too long shrinks to the work area, and the position then moves just far
    // enough. On the 1366 x 768 laptop 10 + 720 passes 728, so y becomes 8. With the bar on the
    // left the width drops to 1218 and x moves to 62. An empty work area changes nothing.
    const Case cases[] = {
        {"room to spare", {10, 10, 1280, 720}, {0, 0, 1920, 1040}, 96, {10, 10, 1280, 720}},
        {"a laptop at 150 % with a task bar", {15, 15, 1920, 1080}, {0, 0, 1920, 1032}, 144, {0, 0, 1920, 1032}},
        {"a 1366 x 768 laptop", {10, 10, 1280, 720}, {0, 0, 1366, 728}, 96, {10, 8, 1280, 720}},
        {"a task bar on the left", {10, 10, 1280, 720}, {62, 0, 1218, 800}, 96, {62, 10, 1218, 720}},
        {"just the smallest window", {10, 10, 1280, 720}, {0, 0, 800, 560}, 96, {0, 0, 800, 560}},
        {"smaller than the smallest window", {10, 10, 1280, 720}, {0, 0, 700, 500}, 96, {0, 0, 700, 500}},
        {"1920 x 1080 at 200 % with a task bar", {20, 20, 2560, 1440}, {0, 0, 1920, 1032}, 192, {0, 0, 1920, 1032}},
        {"a narrow work area at 200 %", {20, 20, 2560, 1440}, {0, 0, 1600, 1000}, 192, {0, 0, 1600, 1000}},
        {"no work area known", {10, 10, 1280, 720}, {0, 0, 0, 0}, 96, {10, 10, 1280, 720}},
    };
    for (const Case &c : cases) {
        const WindowRect fitted = fitIntoWorkArea(c.rect, c.workArea, c.dpi);
        EXPECT_EQ(fitted, c.fitted) << c.monitor << " gives " << fitted.x << ',' << fitted.y << ' ' << fitted.width
                                    << 'x' << fitted.height;
    }
}

} // namespace
} // namespace sorvane::windows
