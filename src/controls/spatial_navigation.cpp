#include "controls/spatial_navigation.h"

#include <limits>
#include <utility>

namespace sorvane::spatialNavigation {

int nearest(std::span<const QRect> rects, int from, Direction direction)
{
    if (from < 0 || std::size_t(from) >= rects.size())
        return -1;
    const QRect origin = rects[std::size_t(from)];
    int best = -1;
    std::pair<qint64, qint64> bestScore{std::numeric_limits<qint64>::max(), 0};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (int(i) == from)
            continue;
        const QRect r = rects[i];
        qint64 along = 0; // how far the arrow has to travel
        qint64 across = 0; // how far off the arrow's line it lies
        switch (direction) {
        case Direction::left:
            if (r.right() >= origin.left())
                continue;
            along = origin.left() - r.right();
            across = qAbs(r.center().y() - origin.center().y());
            break;
        case Direction::right:
            if (r.left() <= origin.right())
                continue;
            along = r.left() - origin.right();
            across = qAbs(r.center().y() - origin.center().y());
            break;
        case Direction::up:
            if (r.bottom() >= origin.top())
                continue;
            along = origin.top() - r.bottom();
            across = qAbs(r.center().x() - origin.center().x());
            break;
        case Direction::down:
            if (r.top() <= origin.bottom())
                continue;
            along = r.top() - origin.bottom();
            across = qAbs(r.center().x() - origin.center().x());
            break;
        }
        // The nearest row or column first (a step never jumps over one), then the box most in line.
        const std::pair<qint64, qint64> score{along, across};
        if (score < bestScore) {
            bestScore = score;
            best = int(i);
        }
    }
    return best;
}

} // namespace sorvane::spatialNavigation
