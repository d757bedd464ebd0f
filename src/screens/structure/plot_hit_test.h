#pragma once

#include <QPointF>

#include <vector>

namespace sorvane {

class PlotGeometry;
struct StructurePoint;

// The visible point whose dot centre is nearest to a tap, when it lies within
// 32 pixels; the first of equally near points wins. None otherwise.
const StructurePoint *hitTest(const PlotGeometry &geometry, const std::vector<const StructurePoint *> &visible,
                              QPointF tap);

inline constexpr double kHitRadius = 32;

} // namespace sorvane
