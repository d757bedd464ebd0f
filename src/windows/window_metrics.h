#pragma once

#include <windows.h>

namespace sorvane::windows {

// The DPI at which one logical unit is one physical pixel.
inline constexpr UINT kBaseDpi = 96;

// Where the program's window opens, in logical units: the outer rectangle
// handed to the system, before scaling to the monitor.
inline constexpr POINT kWindowOrigin{10, 10};
inline constexpr SIZE kWindowSize{1280, 720};
// The smallest window every screen of the program is laid out for (the
// toolkit's minimum too); a work area smaller still bounds it.
inline constexpr SIZE kMinimumWindowSize{800, 560};

struct WindowRect
{
    int x;
    int y;
    int width;
    int height;
    bool operator==(const WindowRect &) const = default;
};

// Scales logical units to physical pixels at the given DPI, rounding toward zero
// (at 120 DPI, 10 units are 12 pixels, not 13).
int scaleToDpi(int logical, UINT dpi);

// The window's first rectangle in physical pixels on a monitor of the given DPI.
WindowRect initialWindowRect(UINT dpi);

// The first rectangle kept inside the monitor's work area (the screen without
// its task bar), both in physical pixels: where it does not fit, moved back
// towards the area's corner and shrunk, never below the smallest window at
// that DPI unless the area itself is smaller; a window that fits stays
// exactly where it was.
WindowRect fitIntoWorkArea(const WindowRect &rect, const WindowRect &workArea, UINT dpi);

// The effective DPI of the monitor nearest to a point, or kBaseDpi when the
// system cannot say.
UINT dpiOfMonitorNearest(POINT point);

// Moves and sizes a window to initialWindowRect for the monitor nearest to the
// origin, kept inside that monitor's work area, without changing its Z order
// or activating it.
bool placeInitialWindow(HWND window);

} // namespace sorvane::windows
