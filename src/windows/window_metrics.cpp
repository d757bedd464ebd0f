/*
 * Works out where the first window goes, in physical pixels, and puts it there. placeInitialWindow
 * takes the DPI of the monitor nearest the origin, scales the default rectangle by it, fits the
 * result into that monitor's work area and passes it to SetWindowPos. When the work area cannot be
 * read, the scaled rectangle is used as it is.
 */
#include "windows/window_metrics.h"

#include <shellscalingapi.h>

#include <algorithm>

namespace sorvane::windows {

int scaleToDpi(int logical, UINT dpi)
{
    // 64-bit intermediate: no overflow for any real DPI; integer division truncates toward zero.
    return int(static_cast<long long>(logical) * dpi / kBaseDpi);
}

// At 144 DPI this gives 15, 15, 1920, 1080.
WindowRect initialWindowRect(UINT dpi)
{
    return {scaleToDpi(kWindowOrigin.x, dpi), scaleToDpi(kWindowOrigin.y, dpi), scaleToDpi(kWindowSize.cx, dpi),
            scaleToDpi(kWindowSize.cy, dpi)};
}

WindowRect fitIntoWorkArea(const WindowRect &rect, const WindowRect &workArea, UINT dpi)
{
    if (workArea.width <= 0 || workArea.height <= 0)
        return rect;
    // The area's limit is applied last and so wins over the minimum: at 144 DPI the minimum width
    // is 1200, but an area 1100 wide gives 1100.
    const int width = std::min(std::max(rect.width, scaleToDpi(kMinimumWindowSize.cx, dpi)), workArea.width);
    const int height = std::min(std::max(rect.height, scaleToDpi(kMinimumWindowSize.cy, dpi)), workArea.height);
    // Pulled back only as far as needed for the window to end inside the area;
    // a window larger than the area starts at its corner.
    const auto place = [](int origin, int start, int length, int size) {
        // With an area from 0 to 1366, a width of 1280 at origin 100 moves back to 86.
        return std::max(start, std::min(origin, start + length - size));
    };
    return {place(rect.x, workArea.x, workArea.width, width), place(rect.y, workArea.y, workArea.height, height), width,
            height};
}

UINT dpiOfMonitorNearest(POINT point)
{
    const HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (!monitor || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0)
        return kBaseDpi;
    return dpiX;
}

bool placeInitialWindow(HWND window)
{
    const UINT dpi = dpiOfMonitorNearest(kWindowOrigin);
    WindowRect rect = initialWindowRect(dpi);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromPoint(kWindowOrigin, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT &work = monitor.rcWork;
        rect = fitIntoWorkArea(rect, {work.left, work.top, work.right - work.left, work.bottom - work.top}, dpi);
    }
    return SetWindowPos(window, nullptr, rect.x, rect.y, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE)
        != FALSE;
}

} // namespace sorvane::windows
