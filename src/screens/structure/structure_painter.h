#pragma once

#include "screens/structure/plot_geometry.h"
#include "screens/structure/plot_view.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace sorvane {

class NameTextCache;
struct StructurePoint;

// Draws the genetic structure scatter plot on a canvas of any size: the axis
// lines through the origin, the axis labels, the dots in their facet colours,
// the ring of the selected animal and the names that fit without overlapping.
// The screen's plot and the exported picture use the same painter.
class StructurePainter
{
public:
    // A name label that is drawn: whose it is and where.
    struct Label
    {
        const StructurePoint *point;
        QRectF box;
    };

    const std::vector<StructurePoint> *allPoints = nullptr; // the whole structure: the bounds
    std::vector<const StructurePoint *> drawn; // in order
    int xAxis = 0;
    int yAxis = 1;
    bool showNames = true;
    std::optional<QString> selectedId;
    double pointSize = 5;
    double nameSize = 10;
    PlotView view;
    std::function<quint32(const StructurePoint &)> colorOf;
    QString xLabel;
    QString yLabel;
    // The interface's text size for names and axis labels; 1 in the exported picture.
    double textScale = 1;
    // The bounds when the caller keeps them; computed from allPoints otherwise.
    std::optional<DataBounds> bounds;
    // Names laid out in earlier paints of the same plot; none: laid out anew.
    // Not to be shared between threads.
    std::shared_ptr<NameTextCache> names;

    PlotGeometry geometry(QSizeF canvas) const;
    // The name size in pixels at the text scale.
    double namePixels() const { return nameSize * textScale; }
    // The names drawn for the geometry, in drawing order.
    std::vector<Label> labels(const PlotGeometry &geometry) const;
    void paint(QPainter &painter, QSizeF canvas) const;
};

} // namespace sorvane
