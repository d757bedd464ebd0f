#pragma once

#include "screens/structure/plot_view.h"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace sorvane {

struct StructurePoint;

// The extent of the data on two components, over every point of the structure
// that has both coordinates, hidden ones included, so that hiding animals
// never rescales the plot. Without any such point it is degenerate, −1 to 1.
struct DataBounds
{
    double minX = -1;
    double maxX = 1;
    double minY = -1;
    double maxY = 1;
    bool degenerate = true;

    static DataBounds of(const std::vector<StructurePoint> &points, int xAxis, int yAxis);
};

// Maps data coordinates on the chosen components to canvas positions: the data
// centred, at one scale for both axes so that they keep their aspect ratio,
// filling the canvas less a 44-pixel margin in one direction, larger y higher;
// then the view's zoom and pan.
class PlotGeometry
{
public:
    static constexpr double kMargin = 44;
    static constexpr double kMinSpan = 1e-9; // so that equal points never divide by zero

    PlotGeometry(QSizeF canvas, const DataBounds &bounds, int xAxis, int yAxis, PlotView view = {});
    PlotGeometry(QSizeF canvas, const std::vector<StructurePoint> &points, int xAxis, int yAxis, PlotView view = {});

    const DataBounds &bounds() const { return m_bounds; }
    bool degenerate() const { return m_bounds.degenerate; }
    double scale() const { return m_scale; }
    double cx() const { return m_cx; }
    double cy() const { return m_cy; }
    const PlotView &view() const { return m_view; }
    QSizeF canvas() const { return m_canvas; }

    // The point's position, or none when it lacks a coordinate on either
    // component or the geometry is degenerate.
    std::optional<QPointF> project(const StructurePoint &point) const;
    // The position of the data point (0, 0), also for a degenerate geometry.
    QPointF origin() const { return position(0, 0); }
    // The position of data coordinates (x, y), view included.
    QPointF position(double x, double y) const
    {
        return m_view.map(QPointF(m_halfW + (x - m_cx) * m_scale, m_halfH - (y - m_cy) * m_scale));
    }

private:
    QSizeF m_canvas;
    DataBounds m_bounds;
    int m_xAxis;
    int m_yAxis;
    PlotView m_view;
    double m_scale = 1;
    double m_cx = 0;
    double m_cy = 0;
    double m_halfW = 0;
    double m_halfH = 0;
};

} // namespace sorvane
