#include "screens/pedigree/pedigree_tree.h"

#include "controls/live.h"
#include "controls/spatial_navigation.h"
#include "l10n/texts/pedigree_texts.h"
#include "models/pedigree_graph.h"
#include "screens/pedigree/marker.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace sorvane {

namespace {

constexpr double kRadius = 6;
constexpr std::array<const Text *, PedigreeTreeLayout::kColumns> kHeadings = {
    nullptr, &texts::pedigree::generation1, &texts::pedigree::generation2, &texts::pedigree::generation3,
    &texts::pedigree::generation4};

} // namespace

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
    live::onLanguage(this, env, [this] { update(); });
    live::onTextScale(this, env, [this] { relayout(); });
}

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

PedigreeTree::SlotKind PedigreeTree::kindOf(int slot) const
{
    if (!m_model || slot < 1 || slot >= TreeModel::kSlotCount)
        return SlotKind::empty;
    if (m_model->slot(slot) >= 0)
        return SlotKind::node;
    if (slot == 1)
        return m_model->isProspective() ? SlotKind::foal : SlotKind::empty;
    // A parent slot is worth a box only when its child is shown.
    const int child = slot / 2;
    const bool childShown = m_model->slot(child) >= 0 || (child == 1 && m_model->isProspective());
    return childShown ? SlotKind::unknownParent : SlotKind::empty;
}

QString PedigreeTree::infoOf(int node) const
{
    if (!m_graph.contains(node))
        return {};
    QStringList firstPiece;
    if (const auto year = m_graph.born(node))
        firstPiece << QString::number(*year);
    if (const QString glyph = sexGlyph(m_graph.sex(node)); !glyph.isEmpty())
        firstPiece << glyph;
    QStringList pieces;
    if (!firstPiece.isEmpty())
        pieces << firstPiece.join(u' ');
    const Language language = m_env.language();
    if (m_graph.isClone(node))
        pieces << texts::pedigree::cloneMark.in(language);
    if (m_graph.isEmbryoTransfer(node))
        pieces << texts::pedigree::embryoTransferMark.in(language);
    return pieces.join(QStringLiteral(" · "));
}

void PedigreeTree::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const PedigreeTreeLayout l = layout();
    const Language language = m_env.language();

    p.setFont(l.headingFont());
    p.setPen(color::qt(color::muted));
    for (int column = 1; column < PedigreeTreeLayout::kColumns; ++column)
        p.drawText(l.heading(column), Qt::AlignCenter, kHeadings[std::size_t(column)]->in(language));

    if (!m_model)
        return;
    paintBrackets(p, l);
    for (int slot = 1; slot < TreeModel::kSlotCount; ++slot)
        paintBox(p, l, slot);
    if (hasFocus() && focusRing::keyboardActive() && kindOf(m_current) == SlotKind::node)
        focusRing::paint(p, QRectF(l.box(m_current)).adjusted(-3, -3, 3, 3), kRadius + 3);
}

void PedigreeTree::paintBrackets(QPainter &p, const PedigreeTreeLayout &l) const
{
    p.save();
    p.setPen(QPen(color::qt(color::chartLine), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int slot = 1; slot < TreeModel::kFirstOuterSlot; ++slot) {
        const SlotKind kind = kindOf(slot);
        if ((kind != SlotKind::node && kind != SlotKind::foal) || kindOf(2 * slot) == SlotKind::empty)
            continue;
        const PedigreeTreeLayout::Bracket b = l.bracket(slot);
        QPainterPath path;
        path.moveTo(b.child);
        path.lineTo(b.spineX, b.child.y());
        path.moveTo(b.sire);
        path.lineTo(b.spineX, b.sire.y());
        path.lineTo(b.spineX, b.dam.y());
        path.lineTo(b.dam);
        p.drawPath(path);
    }
    p.restore();
}

void PedigreeTree::paintBox(QPainter &p, const PedigreeTreeLayout &l, int slot) const
{
    const SlotKind kind = kindOf(slot);
    if (kind == SlotKind::empty)
        return;
    const Language language = m_env.language();
    const int column = PedigreeTreeLayout::columnOf(slot);
    const QRectF box = QRectF(l.box(slot)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, kRadius, kRadius);

    if (kind == SlotKind::unknownParent) {
        p.setPen(QPen(color::withOpacity(color::outline, 0.8), 1, Qt::DashLine));
        p.setBrush(color::withOpacity(color::surface, 0.45));
        p.drawPath(outline);
        p.setFont(l.nameFont(std::max(column, 3)));
        p.setPen(color::qt(color::darkGrey));
        p.drawText(box, Qt::AlignCenter, texts::pedigree::unknownParent.in(language));
        return;
    }

    if (kind == SlotKind::foal) {
        p.setPen(QPen(color::qt(color::accentGold), 2));
        p.setBrush(color::qt(color::surface));
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        const PedigreeTreeLayout::BoxText t = l.layoutBox(slot, texts::pedigree::foalBox.in(language), false,
                                                          texts::pedigree::foalBoxNote.in(language), 0, 3);
        paintText(p, l, column, t, color::accentGold, {});
        return;
    }

    const int node = m_model->slot(slot);
    const std::optional<int> marker = m_model->markerOf(node);
    const quint32 fill = slot == m_hovered ? color::surfaceHigh : color::surface;
    if (marker) {
        const PedigreeMarker m = PedigreeMarker::at(*marker);
        p.setPen(Qt::NoPen);
        p.setBrush(color::qt(fill));
        p.drawPath(outline);
        p.save();
        p.setClipPath(outline);
        p.fillRect(QRectF(box.left(), box.top(), 4, box.height()), color::qt(m.color));
        p.restore();
        p.setPen(QPen(color::qt(m.color), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    } else {
        p.setPen(QPen(color::qt(column == 0 ? color::accentGold : color::outline), 1));
        p.setBrush(color::qt(fill));
        p.drawPath(outline);
    }

    const std::vector<int> &beyond = m_model->beyond(slot);
    const PedigreeTreeLayout::BoxText t =
        l.layoutBox(slot, m_graph.name(node).toUpper(), marker.has_value(), infoOf(node), int(beyond.size()));
    p.save();
    p.setClipPath(outline);
    paintText(p, l, column, t, column == 0 ? color::onSurface : color::accentGold, beyond);
    if (marker) {
        const PedigreeMarker m = PedigreeMarker::at(*marker);
        paintMarker(p, t.marker, m.color, QString(m.letter));
    }
    p.restore();
}

void PedigreeTree::paintText(QPainter &p, const PedigreeTreeLayout &l, int column, const PedigreeTreeLayout::BoxText &t,
                             quint32 nameColor, const std::vector<int> &beyond)
{
    const QFont nameFont = l.nameFont(column);
    p.setFont(nameFont);
    p.setPen(color::qt(nameColor));
    const double nameAscent = QFontMetricsF(nameFont).ascent();
    for (std::size_t i = 0; i < t.nameLineRects.size(); ++i)
        p.drawText(QPointF(t.nameLineRects[i].left(), t.nameLineRects[i].top() + nameAscent),
                   t.nameLines[qsizetype(i)]);
    const QFont infoFont = l.infoFont(column);
    p.setFont(infoFont);
    p.setPen(color::qt(color::muted));
    for (std::size_t i = 0; i < t.infoLineRects.size(); ++i)
        p.drawText(t.infoLineRects[i].adjusted(0, 0, 2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   t.infoLines[qsizetype(i)]);
    for (std::size_t i = 0; i < t.beyond.size() && i < beyond.size(); ++i) {
        const PedigreeMarker m = PedigreeMarker::at(beyond[i]);
        paintMarker(p, t.beyond[i], m.color, QString(m.letter));
    }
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
        setAccessibleName(info.isEmpty() ? m_graph.name(node) : m_graph.name(node) + QStringLiteral(", ") + info);
        const QRect box = layout().box(slot);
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
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace sorvane
