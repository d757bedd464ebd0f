#pragma once

#include <QRect>
#include <QSize>

namespace sorvane {

// The window opens at (10, 10) with 1280 × 720 logical units; the user may
// resize it freely down to 800 × 560, the smallest size every screen is laid
// out for.
inline constexpr QPoint kInitialWindowOrigin{10, 10};
inline constexpr QSize kInitialWindowSize{1280, 720};
inline constexpr QSize kMinimumWindowSize{800, 560};

// The window's first rectangle on a screen whose free area (without task bars
// and docks) is `available`: the usual origin and size where they fit, else
// moved and shrunk into the free area, never below the minimum size unless the
// free area itself is smaller (a high scale factor on a small screen): the
// window always fits, and the screens scroll. An unknown free area leaves the
// usual rectangle.
QRect initialWindowGeometry(const QRect &available);
// The smallest size the user may give the window on a screen with that free
// area: the minimum size, or the free area where it is smaller.
QSize minimumWindowSize(const QRect &available);

} // namespace sorvane
