/*
 * Turns wheel, mouse, touch and key events into changes of one StructurePainter, which holds what
 * is drawn and from which view. The setters store a value there and ask for a repaint; zooming and
 * panning go through setView, which also tells listeners. Clicks and arrow keys do not change the
 * selection here: they emit pointTapped, and the owner answers with setSelectedId. Hit tests and
 * key steps use the same geometry as painting, so they agree with what is on screen.
 */
#include "screens/structure/structure_plot.h"

#include "controls/live.h"
#include "models/structure.h"
#include "screens/structure/name_text_cache.h"
#include "screens/structure/plot_hit_test.h"
#include "screens/structure/plot_step.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"

#include <QApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

namespace sorvane {

StructurePlot::StructurePlot(const UiEnvironment &env, const Structure &structure, QWidget *parent)
    : QWidget(parent)
    , m_structure(structure)
{
    setObjectName(QStringLiteral("structurePlot"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::OpenHandCursor);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // rectangle first, or old pixels would stay visible.
    setAttribute(Qt::WA_OpaquePaintEvent);
    grabGesture(Qt::PinchGesture);
    setFocusPolicy(Qt::StrongFocus);
    // The plot marks its selected dot; the ring around the whole plot would only hide its edges.
    setProperty(focusRing::paintsOwnFocusProperty, true);
    // The painter keeps a pointer to these points, so the structure must outlive the plot and its
    // list must not be reallocated meanwhile.
    m_painter.allPoints = &structure.points;
    // Axes 0 and 1 are the painter's starting axes. The bounds come from all points, not the
    // visible ones, so hiding animals does not shift or rescale the rest.
    m_painter.bounds = DataBounds::of(structure.points, 0, 1);
    m_painter.names = std::make_shared<NameTextCache>();
    live::onTextScale(this, env, [this, env] {
        m_painter.textScale = env.scale();
        update();
    });
}

void StructurePlot::setAxes(int xAxis, int yAxis, const QString &xLabel, const QString &yLabel)
{
    // This compares with the old axes, so it must come before they are overwritten. A call that
    // only brings new label texts keeps the bounds and skips the pass over all points.
    if (xAxis != m_painter.xAxis || yAxis != m_painter.yAxis)
        m_painter.bounds = DataBounds::of(m_structure.points, xAxis, yAxis);
    m_painter.xAxis = xAxis;
    m_painter.yAxis = yAxis;
    m_painter.xLabel = xLabel;
    m_painter.yLabel = yLabel;
    update();
}

void StructurePlot::setPoints(std::vector<const StructurePoint *> visible)
{
    // The order matters beyond drawing: names claim their room in this order, so an earlier animal
    // can keep a later one from showing its name.
    m_painter.drawn = std::move(visible);
    update();
}

void StructurePlot::setColors(std::function<quint32(const StructurePoint &)> colorOf)
{
    m_painter.colorOf = std::move(colorOf);
    update();
}

void StructurePlot::setShowNames(bool show)
{
    m_painter.showNames = show;
    update();
}

void StructurePlot::setSelectedId(std::optional<QString> id)
{
    m_painter.selectedId = std::move(id);
    update();
}

void StructurePlot::setSizes(double pointSize, double nameSize)
{
    m_painter.pointSize = pointSize;
    m_painter.nameSize = nameSize;
    update();
}

void StructurePlot::setView(const PlotView &view)
{
    // An unchanged view stops here, so listeners hear only of real changes.
    if (view == m_painter.view)
        return;
    m_painter.view = view;
    update();
    emit viewChanged();
}

PlotGeometry StructurePlot::geometry() const
{
    return m_painter.geometry(size());
}

void StructurePlot::wheelAt(QPointF position, int angleDeltaY)
{
    if (angleDeltaY != 0)
        setView(m_painter.view.zoomedAround(position, PlotView::wheelFactor(angleDeltaY)));
}

void StructurePlot::tapAt(QPointF position)
{
    emit pointTapped(hitTest(geometry(), m_painter.drawn, position));
}

void StructurePlot::beginGesture(QPointF focal)
{
    // Remembers the view and the focal point at the start. Later updates pass the total scale
    // since then and the current focal point, not the step since the last event.
    m_gesture = {m_painter.view, focal};
}

void StructurePlot::updateGesture(double scale, QPointF focal)
{
    setView(m_gesture.update(scale, focal));
}

void StructurePlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette::qt(palette::structureImageGround));
    m_painter.paint(p, size());
}

void StructurePlot::wheelEvent(QWheelEvent *event)
{
    wheelAt(event->position(), event->angleDelta().y());
    event->accept();
}

void StructurePlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_dragging = false;
    m_pressPosition = event->position();
    // The gesture starts at the press, not where the drag is recognised. With a drag distance of
    // 10, a first move of 12 pixels therefore pans by the full 12.
    beginGesture(event->position());
}

void StructurePlot::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // A small wobble during a click is not a drag.
    if (!m_dragging && (event->position() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return;
    if (!m_dragging) {
        m_dragging = true;
        setCursor(Qt::ClosedHandCursor);
    }
    updateGesture(1, event->position());
}

void StructurePlot::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
        return;
    }
    tapAt(event->position());
}

// A double click arrives as press, release, double click, release, so its first release has
// already been reported as a tap.
void StructurePlot::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows belongs to the double click, not to a tap.
    m_pressed = false;
    resetView();
}

bool StructurePlot::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        // Touchpad pinches where the platform reports them as gestures.
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            m_pinchScale = 1;
            beginGesture(gesture->position());
            return true;
        case Qt::ZoomNativeGesture:
            // Each event carries only the change since the last one, while updateGesture wants the
            // total: two events of 0.1 give 1.1 and then 1.21.
            m_pinchScale *= 1 + gesture->value();
            updateGesture(m_pinchScale, gesture->position());
            return true;
        case Qt::EndNativeGesture:
            return true;
        default:
            break;
        }
    }
    if (event->type() == QEvent::Gesture) {
        // Pinches on touch screens.
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            // The pinch reports its centre in screen coordinates, while the view works in those of
            // the widget.
            const QPointF centre = mapFromGlobal(pinch->centerPoint());
            if (pinch->state() == Qt::GestureStarted)
                beginGesture(centre);
            else
                updateGesture(pinch->totalScaleFactor(), centre);
            gestures->accept(pinch);
            return true;
        }
    }
    return QWidget::event(event);
}

void StructurePlot::keyPressEvent(QKeyEvent *event)
{
    // Arrows on the numeric keypad carry KeypadModifier and still count as plain; with Shift, Ctrl
    // or Alt the key goes on to QWidget.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    QPointF direction;
    switch (event->key()) {
    case Qt::Key_Left:
        direction = QPointF(-1, 0);
        break;
    case Qt::Key_Right:
        direction = QPointF(1, 0);
        break;
    case Qt::Key_Up:
        direction = QPointF(0, -1);
        break;
    case Qt::Key_Down:
        direction = QPointF(0, 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain && m_painter.selectedId) {
            emit openRequested();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (!plain) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The dots on screen now, and which of them is selected.
    const PlotGeometry g = geometry();
    // Both lists grow together, so an index into the positions also finds the animal. The current
    // index stays empty when nothing is selected or the selected dot is outside the widget.
    std::vector<QPointF> dots;
    std::vector<const StructurePoint *> points;
    std::optional<std::size_t> current;
    for (const StructurePoint *point : m_painter.drawn) {
        const std::optional<QPointF> at = g.project(*point);
        if (!at || !rect().contains(at->toPoint()))
            continue;
        if (m_painter.selectedId && point->id == *m_painter.selectedId)
            current = dots.size();
        dots.push_back(*at);
        points.push_back(point);
    }
    // A step is reported like a click, so both take the same way to a selection. Without a next
    // dot nothing is emitted and the selection stays.
    if (const std::optional<std::size_t> next = stepToNearest(dots, current, direction, QRectF(rect()).center()))
        emit pointTapped(points[*next]);
}

void StructurePlot::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void StructurePlot::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace sorvane
