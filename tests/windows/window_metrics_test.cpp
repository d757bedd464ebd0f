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

} // namespace
} // namespace sorvane::windows
