#include "screens/structure/plot_hit_test.h"

#include "models/structure.h"
#include "screens/structure/plot_geometry.h"

namespace sorvane {

const StructurePoint *hitTest(const PlotGeometry &geometry, const std::vector<const StructurePoint *> &visible,
                              QPointF tap)
{
    const StructurePoint *nearest = nullptr;
    double best = kHitRadius * kHitRadius; // a dot exactly 32 pixels away is still hit
    for (const StructurePoint *point : visible) {
        const std::optional<QPointF> at = geometry.project(*point);
        if (!at)
            continue;
        const double dx = at->x() - tap.x();
        const double dy = at->y() - tap.y();
        const double distance = dx * dx + dy * dy;
        // Strictly nearer only, so the first of equals keeps the hit.
        if (distance < best || (!nearest && distance == best)) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

} // namespace sorvane
