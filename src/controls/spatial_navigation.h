#pragma once

#include <QRect>

#include <span>

namespace sorvane::spatialNavigation {

enum class Direction { left, right, up, down };

// The rectangle an arrow key moves to from rectangle `from`: among those lying
// wholly on that side of it, the one whose near edge is closest along the arrow
// (the next row or column), and of those the one best in line; the first of
// equals. -1 when none lies that way.
// Used by painted charts whose parts are picked with the arrow keys.
int nearest(std::span<const QRect> rects, int from, Direction direction);

} // namespace sorvane::spatialNavigation
