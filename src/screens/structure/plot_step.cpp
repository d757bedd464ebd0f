#include "screens/structure/plot_step.h"

#include <cmath>
#include <limits>

namespace sorvane {

std::optional<std::size_t> stepToNearest(const std::vector<QPointF> &dots, std::optional<std::size_t> current,
                                         QPointF direction, QPointF centre)
{
    if (dots.empty())
        return std::nullopt;
    const auto distance = [](QPointF v) { return std::hypot(v.x(), v.y()); };
    if (!current || *current >= dots.size()) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < dots.size(); ++i) {
            if (distance(dots[i] - centre) < distance(dots[best] - centre))
                best = i;
        }
        return best;
    }
    const double length = distance(direction);
    if (length <= 0)
        return std::nullopt;
    const QPointF unit = direction / length;
    const QPointF from = dots[*current];
    // Within the 45° cone first; any dot ahead of the current one otherwise. Ahead, the distance counts, with the
    // sideways part weighed double so that a dot straight ahead wins over a nearer one off to the side.
    std::optional<std::size_t> inCone, ahead;
    double inConeCost = std::numeric_limits<double>::infinity(), aheadCost = inConeCost;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (i == *current)
            continue;
        const QPointF v = dots[i] - from;
        const double along = v.x() * unit.x() + v.y() * unit.y();
        if (along <= 0)
            continue;
        const double side = std::abs(v.x() * unit.y() - v.y() * unit.x());
        const double cost = along + 2 * side;
        if (side <= along && cost < inConeCost) {
            inConeCost = cost;
            inCone = i;
        }
        if (cost < aheadCost) {
            aheadCost = cost;
            ahead = i;
        }
    }
    return inCone ? inCone : ahead;
}

} // namespace sorvane
