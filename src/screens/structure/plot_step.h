#pragma once

#include <QPointF>

#include <optional>
#include <vector>

namespace sorvane {

// Which dot an arrow key moves the selection to, among dots at screen
// positions (y grows downwards): the nearest one in the arrow's direction,
// preferring those within 45° of it; without a current dot, the one nearest
// `centre`. None when no dot lies that way (or there are no dots).
std::optional<std::size_t> stepToNearest(const std::vector<QPointF> &dots, std::optional<std::size_t> current,
                                         QPointF direction, QPointF centre);

} // namespace sorvane
