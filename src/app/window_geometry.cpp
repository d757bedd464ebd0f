#include "app/window_geometry.h"

#include <algorithm>

namespace sorvane {

QSize minimumWindowSize(const QRect &available)
{
    return available.isValid() ? kMinimumWindowSize.boundedTo(available.size()) : kMinimumWindowSize;
}

QRect initialWindowGeometry(const QRect &available)
{
    if (!available.isValid())
        return {kInitialWindowOrigin, kInitialWindowSize};
    const QSize size = kInitialWindowSize.boundedTo(available.size()).expandedTo(minimumWindowSize(available));
    // The usual origin, pulled back towards the free area's corner as far as
    // needed for the window to end inside it; a window larger than the free
    // area starts at its corner.
    const auto place = [](int origin, int start, int end, int length) {
        return std::max(start, std::min(origin, end - length));
    };
    return {
        QPoint(place(kInitialWindowOrigin.x(), available.left(), available.left() + available.width(), size.width()),
               place(kInitialWindowOrigin.y(), available.top(), available.top() + available.height(), size.height())),
        size};
}

} // namespace sorvane
