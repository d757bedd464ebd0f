/*
 * Paints the rows of a ranking list, reports their heights and turns mouse releases into actions.
 * Painting, clicks and tooltips build a fresh layout through layoutOf and measure from tileRect's
 * corner, so what is drawn and what is hit agree. Whether a breakdown is open is kept in the
 * model, while m_fades holds the running fades, keyed by entry identity and not by row. toggle
 * starts a fade, its animation updates the opacity, and finishFade removes the record; a closing
 * tile gives up its height at that last step.
 */
#include "screens/rankings/rank_tile_delegate.h"

#include "screens/rankings/rank_tile_painter.h"
#include "screens/rankings/ranking_list_model.h"
#include "theme/focus_ring.h"
#include "theme/metrics.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>

namespace sorvane {

RankTileDelegate::RankTileDelegate(RankingListModel &model, const UiEnvironment &env, QAbstractItemView *view)
    : CardListDelegate(env, view)
    , m_model(model)
{
    // A new result may change what an open tile shows (its sample size, the bar note).
    forgetHeightsOnReset(model);
}

QRect RankTileDelegate::tileRect(const QRect &row) const
{
    return QRect(cardOrigin(row), QSize(cardWidth(), row.height() - RankTileLayout::kOuterGap));
}

// A closing tile is already collapsed in the model, but its panel still needs room while it fades.
// Without the second check the row would shrink at the start of the fade.
bool RankTileDelegate::panelShown(int row) const
{
    if (m_model.isExpanded(row))
        return true;
    const auto it = m_fades.constFind(RankingListModel::identityOf(m_model.entryAt(row)));
    return it != m_fades.cend() && it->closing;
}

// A running fade wins over the model, which switches at the start of a toggle: an opening tile
// already counts as expanded there while its opacity may still be 0.3.
double RankTileDelegate::panelOpacity(int row) const
{
    const auto it = m_fades.constFind(RankingListModel::identityOf(m_model.entryAt(row)));
    if (it != m_fades.cend())
        return it->opacity;
    return m_model.isExpanded(row) ? 1 : 0;
}

RankTileLayout RankTileDelegate::layoutOf(int row) const
{
    return RankTileLayout(m_model.tileAt(row), cardWidth(), env().scale(), panelShown(row));
}

// The middle number is 0 for an open tile and 4 to 7 for a collapsed one, so the two kinds of key
// cannot collide. A collapsed entry with a span label and a sample size gets 4 | 1 | 2 = 7 and
// shares its height with the others like it.
std::optional<CardListDelegate::HeightKey> RankTileDelegate::heightKeyOf(int row, int width) const
{
    const RankingEntry &entry = m_model.entryAt(row);
    if (panelShown(row))
        return HeightKey{quintptr(RankingListModel::identityOf(entry)), 0, width};
    // Collapsed tiles are laid out from two flags alone, whatever their width.
    const int flags = (entry.spanLabel.isEmpty() ? 0 : 1) | (entry.sampleN.has_value() ? 2 : 0);
    return HeightKey{0, 4 | flags, 0};
}

int RankTileDelegate::measureHeight(int row, int) const
{
    if (panelShown(row))
        return layoutOf(row).height();
    // Without working out the tile's texts.
    const RankingEntry &entry = m_model.entryAt(row);
    // These two flags have to agree with the span and sample texts of tileAt, which the drawn
    // layout goes by; otherwise the row and the tile inside it would differ in height.
    return RankTileLayout::collapsedHeight(!entry.spanLabel.isEmpty(), entry.sampleN.has_value(), env().scale());
}

void RankTileDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const QRect tile = tileRect(option.rect);
    const RankTileLayout layout = layoutOf(row);
    const CardPainting painting(*p, tile.topLeft(), false);
    // The chevron follows the model and not panelShown, so it turns as soon as a tile starts to
    // close.
    rankTilePainter::paint(*p, m_model.tileAt(row), layout, panelOpacity(row), option.state & QStyle::State_MouseOver,
                           m_model.isExpanded(row));
    if (focusRing::marksItem(option))
        focusRing::paint(*p, layout.tile(), metrics::cardRadius);
}

bool RankTileDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const int row = index.row();
    const QRect tile = tileRect(option.rect);
    const RankTileLayout layout = layoutOf(row);
    const RankTileLayout::Hit hit = layout.hitAt(mouse->position().toPoint() - tile.topLeft());
    if (event->type() == QEvent::MouseMove) {
        setPointer(hit.part != RankTileLayout::Part::none);
        return false;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;

    const RankTileActions &actions = m_model.actions();
    // Copies: an action may open a page or change the list.
    const RankingEntry entry = m_model.entryAt(row);
    // The chip index is -1 except for link and add hits. The layout makes one box per chip in the
    // data's order, so the index fits the data too.
    const QString chipName = hit.chip >= 0 ? m_model.tileAt(row).chips.at(std::size_t(hit.chip)).name : QString();
    switch (hit.part) {
    case RankTileLayout::Part::none:
        return false;
    case RankTileLayout::Part::header:
    case RankTileLayout::Part::expand:
        toggle(row);
        break;
    case RankTileLayout::Part::name:
    case RankTileLayout::Part::openProfile:
        if (actions.openEntry)
            actions.openEntry(entry);
        break;
    case RankTileLayout::Part::link:
        if (actions.openNamed)
            actions.openNamed(chipName);
        break;
    case RankTileLayout::Part::add:
        if (actions.addToCart)
            actions.addToCart(chipName);
        break;
    }
    return true;
}

bool RankTileDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QRect tile = tileRect(option.rect);
    const RankTileLayout layout = layoutOf(index.row());
    const RankTileData &data = m_model.tileAt(index.row());
    const QPoint at = event->pos() - tile.topLeft();
    // The layout drops badges from the end, so box i still belongs to badge i; badges that did not
    // fit have no box to test.
    for (std::size_t i = 0; i < layout.badges().size(); ++i) {
        if (layout.badges()[i].contains(at) && !data.badges[i].toolTip.isEmpty()) {
            QToolTip::showText(event->globalPos(), data.badges[i].toolTip, view);
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

int RankTileDelegate::rowOf(const void *identity) const
{
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (RankingListModel::identityOf(m_model.entryAt(row)) == identity)
            return row;
    }
    return -1;
}

void RankTileDelegate::toggle(int row)
{
    const void *identity = RankingListModel::identityOf(m_model.entryAt(row));
    if (!identity)
        return;
    // Read before m_fades[identity] below, which inserts a fade with opacity 0 when there is none:
    // closing a fully open tile would then start from 0 instead of 1.
    const double from = panelOpacity(row);
    const bool opening = !m_model.isExpanded(row);
    Fade &fade = m_fades[identity];
    if (fade.animation)
        fade.animation->stop();
    fade.opacity = from;
    // Set before the model changes, so that a closing tile still counts as shown once the model
    // calls it collapsed.
    fade.closing = !opening;
    m_model.setExpanded(row, opening);
    if (opening) {
        // The tile takes its full height at once and its breakdown fades in.
        emit sizeHintChanged(m_model.index(row));
    }

    auto *animation = new QVariantAnimation(this);
    fade.animation = animation;
    const double to = opening ? 1.0 : 0.0;
    animation->setStartValue(from);
    animation->setEndValue(to);
    // The time shrinks with the distance left: a tap at opacity 0.4 while opening closes in 160 *
    // 0.4 = 64 ms. A tap before the first step leaves no distance, and the minimum of 1 ms still
    // gives a fade that runs and finishes.
    animation->setDuration(qMax(1, qRound(kFadeMs * qAbs(to - from))));
    connect(animation, &QVariantAnimation::valueChanged, this, [this, identity](const QVariant &value) {
        const auto it = m_fades.find(identity);
        if (it == m_fades.end())
            return;
        it->opacity = value.toDouble();
        view()->viewport()->update();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, identity, animation, closing = !opening] {
        const auto it = m_fades.constFind(identity);
        // A later tap replaced this fade; that one finishes the job.
        if (it == m_fades.cend() || it->animation != animation)
            return;
        finishFade(identity, closing);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void RankTileDelegate::finishFade(const void *identity, bool closing)
{
    // Removed first, so that panelShown is false for a closed tile and its next measured height is
    // the collapsed one. The row is then searched by identity, because entries may have moved or
    // gone during the fade.
    m_fades.remove(identity);
    const int row = rowOf(identity);
    if (closing && row >= 0) {
        // The breakdown has faded out; now the tile gives back its space.
        emit sizeHintChanged(m_model.index(row));
    }
    view()->viewport()->update();
}

} // namespace sorvane
