#include "screens/pedigree/pedigree_tree_view.h"

#include "screens/pedigree/pedigree_tree.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace sorvane {

namespace {
constexpr double kDragThreshold = 8; // pixels a press moves before it becomes a drag
} // namespace

PedigreeTreeView::PedigreeTreeView(PedigreeTree *tree, QWidget *parent)
    : QScrollArea(parent)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("pedigreeTreeView"));
    // Tab goes to the chart inside, whose arrow keys move between boxes and keep the current one in view.
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWidget(tree);
    viewport()->setAutoFillBackground(false);
    tree->setAutoFillBackground(false);
    // The chart's own size changes with the text scale; the height here follows.
    tree->installEventFilter(this);
    fitHeight();
}

QSize PedigreeTreeView::sizeHint() const
{
    return {m_tree->sizeHint().width(), height()};
}

QSize PedigreeTreeView::minimumSizeHint() const
{
    return {0, height()};
}

void PedigreeTreeView::resizeEvent(QResizeEvent *event)
{
    m_tree->setAvailableWidth(viewport()->width());
    QScrollArea::resizeEvent(event);
    fitHeight();
}

bool PedigreeTreeView::scrollsSideways() const
{
    return m_tree->width() > viewport()->width();
}

bool PedigreeTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_tree)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        fitHeight();
        break;
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            m_pressAt = press->globalPosition();
            m_pressScroll = horizontalScrollBar()->value();
            m_dragging = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressAt || !(move->buttons() & Qt::LeftButton) || !scrollsSideways())
            break;
        const double dx = move->globalPosition().x() - m_pressAt->x();
        if (!m_dragging && std::abs(dx) < kDragThreshold)
            break;
        m_dragging = true;
        horizontalScrollBar()->setValue(m_pressScroll - int(std::lround(dx)));
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressAt.reset();
        if (m_dragging) {
            m_dragging = false;
            return true; // the end of a drag is no tap
        }
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void PedigreeTreeView::fitHeight()
{
    const bool sideways = m_tree->width() > viewport()->width();
    const int bar = sideways ? horizontalScrollBar()->sizeHint().height() : 0;
    const int wanted = m_tree->height() + bar;
    if (height() != wanted)
        setFixedHeight(wanted);
}

void PedigreeTreeView::wheelEvent(QWheelEvent *event)
{
    // Sideways turns, or Shift with the wheel, scroll the chart; plain turns
    // scroll the page.
    const QPoint delta = event->angleDelta();
    const int sideways = delta.x() != 0 ? delta.x() : (event->modifiers() & Qt::ShiftModifier) ? delta.y() : 0;
    if (sideways == 0 || !scrollsSideways()) {
        event->ignore();
        return;
    }
    QScrollBar *bar = horizontalScrollBar();
    bar->setValue(bar->value() - sideways * bar->singleStep() / 40);
    event->accept();
}

} // namespace sorvane
