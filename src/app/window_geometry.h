#pragma once

#include <QRect>
#include <QSize>

namespace sorvane {

// The window opens at (10, 10) with 1280 × 720 logical units; the user may
// resize it freely down to 1024 × 640, the smallest size every screen is laid
// out for.
inline constexpr QPoint kInitialWindowOrigin{10, 10};
inline constexpr QSize kInitialWindowSize{1280, 720};
inline constexpr QSize kMinimumWindowSize{1024, 640};

// The window's first rectangle on a screen whose free area (without task bars
// and docks) is `available`: the usual origin and size where they fit, else
// moved and shrunk into the free area, never below the minimum size. An
// unknown free area leaves the usual rectangle.
QRect initialWindowGeometry(const QRect &available);

} // namespace sorvane
