#include "screens/pedigree/pedigree_tree.h"

#include "controls/live.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/pedigree_graph.h"
#include "theme/colors.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace sorvane {

PedigreeTree::PedigreeTree(const UiEnvironment &env, const PedigreeGraph &graph, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_graph(graph)
{
    setObjectName(QStringLiteral("pedigreeTree"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    live::onLanguage(this, env, [this] { update(); });
    live::onTextScale(this, env, [this] { relayout(); });
}

void PedigreeTree::setModel(const TreeModel &model)
{
    m_model = model;
    m_hovered = -1;
    update();
}

void PedigreeTree::setAvailableWidth(int width)
{
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    relayout();
}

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

void PedigreeTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    painter().paint(p, layout(), PedigreeChartColors::screen(), m_hovered);
}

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
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace sorvane
