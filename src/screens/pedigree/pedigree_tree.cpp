/*
 * Shows a tree model as an interactive chart. Drawing and the sorting of slots into kinds are left
 * to a painter built afresh for each request, and this widget adds hover, mouse, keyboard and
 * tooltip handling. Pointer positions become slots through the same layout that painting uses, so
 * hits match what is drawn. Only slots holding a node respond, and opening one emits its node for
 * the receiver to act on. The hovered and the current slot are kept apart, with -1 for none.
 */
#include "screens/pedigree/pedigree_tree.h"

#include "controls/live.h"
#include "controls/spatial_navigation.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/pedigree_graph.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

#include <algorithm>

namespace sorvane {

PedigreeTree::PedigreeTree(const UiEnvironment &env, const PedigreeGraph &graph, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_graph(graph)
{
    setObjectName(QStringLiteral("pedigreeTree"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setProperty(focusRing::paintsOwnFocusProperty, true); // the ring marks the current box, not the chart
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A new language changes only painted text, but a new text scale changes the layout and with
    // it the widget's fixed size.
    live::onLanguage(this, env, [this] { update(); });
    live::onTextScale(this, env, [this] { relayout(); });
}

// Slot numbers mean something only within one model, so both are reset. The size stays, as the
// layout depends on width and scale alone.
void PedigreeTree::setModel(const TreeModel &model)
{
    m_model = model;
    m_hovered = -1;
    m_current = -1;
    update();
}

void PedigreeTree::setAvailableWidth(int width)
{
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    relayout();
}

// Worked out on each call and not stored, so no caller can hold a layout for an old width or
// scale.
PedigreeTreeLayout PedigreeTree::layout() const
{
    return PedigreeTreeLayout(m_availableWidth, m_env.scale());
}

void PedigreeTree::relayout()
{
    setFixedSize(layout().chartSize());
    update();
}

QSize PedigreeTree::sizeHint() const
{
    return layout().chartSize();
}

// The painter points into m_model, so use it at once and do not keep it across a setModel. Before
// the first model the pointer is null, which the painter accepts.
PedigreeChartPainter PedigreeTree::painter() const
{
    return PedigreeChartPainter(m_graph, m_model ? &*m_model : nullptr, m_env.language());
}

PedigreeTree::SlotKind PedigreeTree::kindOf(int slot) const
{
    return painter().kindOf(slot);
}

QString PedigreeTree::infoOf(int node) const
{
    return painter().infoOf(node);
}

// The focus ring is painted after the chart so that it lies on top. It stands 3 pixels outside the
// box, hence a corner radius of 6 + 3 = 9.
void PedigreeTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const PedigreeTreeLayout l = layout();
    painter().paint(p, l, PedigreeChartColors::screen(), m_hovered);
    // The keyboard's current box; its corners follow the boxes' (radius 6).
    if (hasFocus() && focusRing::keyboardActive() && kindOf(m_current) == SlotKind::node)
        focusRing::paint(p, QRectF(l.box(m_current)).adjusted(-3, -3, 3, 3), 9);
}

// Mouse tracking reports every small move, so nothing is repainted until the slot really changes.
void PedigreeTree::setHovered(int slot)
{
    if (slot == m_hovered)
        return;
    m_hovered = slot;
    setCursor(slot >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void PedigreeTree::mouseMoveEvent(QMouseEvent *event)
{
    // Foal and unknown-parent boxes count as not hovered, since they cannot be opened.
    const int slot = layout().slotAt(event->position().toPoint());
    setHovered(kindOf(slot) == SlotKind::node ? slot : -1);
}

void PedigreeTree::leaveEvent(QEvent *event)
{
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void PedigreeTree::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_model)
        return;
    const int slot = layout().slotAt(event->position().toPoint());
    if (kindOf(slot) == SlotKind::node)
        emit opened(m_model->slot(slot));
}

// Gives the arrow keys a starting point: the lowest-numbered slot with a node. A current box from
// an earlier focus is kept.
void PedigreeTree::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (m_model && kindOf(m_current) != SlotKind::node) {
        for (int slot = 0; slot < TreeModel::kSlotCount; ++slot) {
            if (kindOf(slot) == SlotKind::node) {
                setCurrent(slot);
                break;
            }
        }
    }
    update();
}

void PedigreeTree::keyPressEvent(QKeyEvent *event)
{
    using spatialNavigation::Direction;
    std::optional<Direction> direction;
    switch (event->key()) {
    case Qt::Key_Left:
        direction = Direction::left;
        break;
    case Qt::Key_Right:
        direction = Direction::right;
        break;
    case Qt::Key_Up:
        direction = Direction::up;
        break;
    case Qt::Key_Down:
        direction = Direction::down;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The keypad's Enter carries the keypad modifier, so that one is masked out; with any
        // other modifier, such as Ctrl, the key goes to the base class.
        if (m_model && kindOf(m_current) == SlotKind::node && !(event->modifiers() & ~Qt::KeypadModifier)) {
            emit opened(m_model->slot(m_current));
            return;
        }
        return QWidget::keyPressEvent(event);
    default:
        return QWidget::keyPressEvent(event);
    }
    if (!m_model || kindOf(m_current) != SlotKind::node)
        return;
    // The two vectors run in parallel, because nearest works with positions in boxes and not with
    // slots. With nodes in slots 0, 2 and 5 and 5 current, from is 2, and an answer of 1 means
    // slot 2.
    const PedigreeTreeLayout l = layout();
    std::vector<QRect> boxes;
    std::vector<int> nodeSlots;
    for (int slot = 0; slot < TreeModel::kSlotCount; ++slot) {
        if (kindOf(slot) == SlotKind::node) {
            boxes.push_back(l.box(slot));
            nodeSlots.push_back(slot);
        }
    }
    const int from = int(std::find(nodeSlots.begin(), nodeSlots.end(), m_current) - nodeSlots.begin());
    const int to = spatialNavigation::nearest(boxes, from, *direction);
    // A negative answer keeps the current box. The key is accepted either way, so it does not
    // travel on to a parent widget.
    if (to >= 0)
        setCurrent(nodeSlots[std::size_t(to)]);
    event->accept();
}

void PedigreeTree::setCurrent(int slot)
{
    m_current = slot;
    if (m_model && kindOf(slot) == SlotKind::node) {
        const int node = m_model->slot(slot);
        const QString info = infoOf(node);
        // The chart is a single widget, so its accessible name follows the current box.
        setAccessibleName(info.isEmpty() ? m_graph.name(node) : m_graph.name(node) + QStringLiteral(", ") + info);
        const QRect box = layout().box(slot);
        // Finds the nearest enclosing scroll area and scrolls the whole box into view, not just
        // its centre: the margins are half the box plus 8, so a box of 100 by 40 gives 58 and 28.
        for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
            if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget()) {
                const QPoint centre = mapTo(area->widget(), box.center());
                area->ensureVisible(centre.x(), centre.y(), box.width() / 2 + 8, box.height() / 2 + 8);
                break;
            }
        }
    }
    update();
}

bool PedigreeTree::event(QEvent *event)
{
    // The whole name and information line, for boxes too narrow to show them.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int slot = layout().slotAt(help->pos());
        if (kindOf(slot) == SlotKind::node) {
            const int node = m_model->slot(slot);
            const QString info = infoOf(node);
            QToolTip::showText(help->globalPos(),
                               info.isEmpty() ? m_graph.name(node) : m_graph.name(node) + u'\n' + info, this);
        } else {
            // Takes down the tip of the box the pointer has left. The event is marked ignored, yet
            // true is returned so that the base class does not handle it as well.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace sorvane
