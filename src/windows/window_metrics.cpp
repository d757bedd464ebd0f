#include "windows/window_metrics.h"

#include <shellscalingapi.h>

namespace sorvane::windows {

int scaleToDpi(int logical, UINT dpi)
{
    // 64-bit intermediate: no overflow for any real DPI; integer division truncates toward zero.
    return int(static_cast<long long>(logical) * dpi / kBaseDpi);
}

WindowRect initialWindowRect(UINT dpi)
{
    return {scaleToDpi(kWindowOrigin.x, dpi), scaleToDpi(kWindowOrigin.y, dpi), scaleToDpi(kWindowSize.cx, dpi),
            scaleToDpi(kWindowSize.cy, dpi)};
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
    const WindowRect rect = initialWindowRect(dpiOfMonitorNearest(kWindowOrigin));
    return SetWindowPos(window, nullptr, rect.x, rect.y, rect.width, rect.height, SWP_NOZORDER | SWP_NOACTIVATE)
        != FALSE;
}

} // namespace sorvane::windows
