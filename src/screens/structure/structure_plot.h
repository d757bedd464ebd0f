#pragma once

#include "screens/structure/structure_painter.h"
#include "services/ui_environment.h"

#include <QWidget>

namespace sorvane {

struct Structure;

// The scatter plot on the structure screen, with its gestures: the wheel
// zooms around the pointer, a drag pans, a pinch (touchpad or touch screen)
// zooms around its centre, a double click resets the view and a click asks
// for the animal under it. With the keyboard focus, the arrows move the
// selection to the nearest dot that way and Enter opens the selected animal.
// Names and axis labels follow the text size.
class StructurePlot : public QWidget
{
    Q_OBJECT
public:
    StructurePlot(const UiEnvironment &env, const Structure &structure, QWidget *parent = nullptr);

    void setAxes(int xAxis, int yAxis, const QString &xLabel, const QString &yLabel);
    void setPoints(std::vector<const StructurePoint *> visible);
    void setColors(std::function<quint32(const StructurePoint &)> colorOf);
    void setShowNames(bool show);
    void setSelectedId(std::optional<QString> id);
    void setSizes(double pointSize, double nameSize);

    const PlotView &view() const { return m_painter.view; }
    void setView(const PlotView &view);
    void resetView() { setView({}); }
    // The painter as it draws the plot now.
    const StructurePainter &painter() const { return m_painter; }
    PlotGeometry geometry() const;

    // The gestures, as the input events apply them.
    void wheelAt(QPointF position, int angleDeltaY);
    void tapAt(QPointF position);
    void beginGesture(QPointF focal);
    void updateGesture(double scale, QPointF focal);

    QSize sizeHint() const override { return QSize(640, 420); }
    QSize minimumSizeHint() const override { return QSize(120, 120); }

signals:
    void viewChanged();
    // The animal under a tap, or none when the tap hit no dot.
    void pointTapped(const StructurePoint *point);
    // Enter on the plot: open the selected animal.
    void openRequested();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const Structure &m_structure;
    StructurePainter m_painter;
    GestureStart m_gesture;
    double m_pinchScale = 1;
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPosition;
};

} // namespace sorvane
