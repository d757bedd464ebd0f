#pragma once

#include <QPointF>

namespace sorvane {

// The zoom and pan of the structure plot: a canvas position p is shown at
// p · zoom + pan. The rules below are what the gestures apply.
struct PlotView
{
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 12;
    static constexpr double kWheelStep = 1.15; // one notch of a mouse wheel

    double zoom = 1;
    QPointF pan;

    // Zoom 1 and no pan, the view a reset returns to.
    bool isReset() const { return zoom == 1 && pan == QPointF(); }
    QPointF map(QPointF base) const { return base * zoom + pan; }

    // Zooms by the factor around the canvas position p, which keeps the data
    // under it until the zoom reaches its limits (0.5–12); at a limit the
    // view no longer moves.
    PlotView zoomedAround(QPointF p, double factor) const;

    // The zoom factor of a wheel turn: 1.15 per notch (120 eighths of a
    // degree) forward, 1 / 1.15 per notch back, in proportion for the finer
    // steps of high-resolution wheels and touchpads; 1 without vertical turn.
    static double wheelFactor(int angleDeltaY);
    static double clampZoom(double zoom);

    friend bool operator==(const PlotView &, const PlotView &) = default;
};

// What a pinch or drag remembers when it starts: the view and the focal point.
struct GestureStart
{
    PlotView view;
    QPointF focal;

    // The view after an update of the gesture with the total scale since its
    // start and the current focal point: zoom = z0 · scale (clamped), and the
    // data that was under the first focal point follows the current one. A
    // drag is a gesture of scale 1, so the plot moves with the pointer.
    PlotView update(double scale, QPointF focal) const;
};

} // namespace sorvane
