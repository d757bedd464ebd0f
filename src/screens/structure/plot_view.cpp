#include "screens/structure/plot_view.h"

#include <QtGlobal>

#include <cmath>

namespace sorvane {

double PlotView::clampZoom(double zoom)
{
    return qBound(kMinZoom, zoom, kMaxZoom);
}

PlotView PlotView::zoomedAround(QPointF p, double factor) const
{
    PlotView next;
    next.zoom = clampZoom(zoom * factor);
    next.pan = p - (p - pan) * (next.zoom / zoom);
    return next;
}

double PlotView::wheelFactor(int angleDeltaY)
{
    // Qt reports a forward turn (scroll up) as a positive delta. A notch back
    // divides by the step, so that one notch each way returns to the start.
    const double factor = std::pow(kWheelStep, std::abs(angleDeltaY) / 120.0);
    return angleDeltaY >= 0 ? factor : 1 / factor;
}

PlotView GestureStart::update(double scale, QPointF currentFocal) const
{
    PlotView next;
    next.zoom = PlotView::clampZoom(view.zoom * scale);
    next.pan = currentFocal - (focal - view.pan) * (next.zoom / view.zoom);
    return next;
}

} // namespace sorvane
