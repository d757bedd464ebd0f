/*
 * Connects the list view to the rank tiles: row heights, painting, clicks and tooltips all start
 * from the same tile width and the same kind of layout object, so what is drawn and what is hit
 * agree. Opening or closing a tile flips the model's flag at once, while a fade record keyed by
 * the animal's identity carries the opacity until its animation ends. A closing tile therefore
 * keeps its panel and its height during the fade, and the row shrinks only after the record is
 * removed.
 */
#include "screens/rankings/rank_tile_delegate.h"

#include "controls/live.h"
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
    : QStyledItemDelegate(view)
    , m_model(model)
    , m_env(env)
    , m_view(view)
{
    // Collapsed heights depend on the text scale, and expanded ones on the translated texts as
    // well, so both caches are dropped.
    live::relayoutOnChange(view, env, [this] {
        m_expandedHeights.clear();
        m_collapsedHeights.clear();
    });
    // A new result may change what an open tile shows (its sample size, the bar note).
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_expandedHeights.clear(); });
}

int RankTileDelegate::tileWidth() const
{
    // The lower bound of 320 wins over a narrow viewport, so the layout is not asked for a smaller
    // or negative width.
    return qMax(320, qMin(metrics::contentWidth, m_view->viewport()->width() - 2 * metrics::pagePadding));
}

QRect RankTileDelegate::tileRect(const QRect &row) const
{
    const int width = tileWidth();
    // A row narrower than the tile would give a negative offset; the clamp keeps the tile's left
    // edge at the row's.
    const int left = row.left() + qMax(0, (row.width() - width) / 2);
    // The row height from sizeHint includes the gap below the tile, so it is taken off again here.
    return QRect(left, row.top(), width, row.height() - RankTileLayout::kOuterGap);
}

bool RankTileDelegate::panelShown(int row) const
{
    if (m_model.isExpanded(row))
        return true;
    // The model already says collapsed while a tile fades out, so the fade record is what keeps
    // the panel laid out.
    const auto it = m_fades.constFind(RankingListModel::identityOf(m_model.entryAt(row)));
    return it != m_fades.cend() && it->closing;
}

double RankTileDelegate::panelOpacity(int row) const
{
    // A running fade takes precedence over the model's flag, which has its final value from the
    // first frame.
    const auto it = m_fades.constFind(RankingListModel::identityOf(m_model.entryAt(row)));
    if (it != m_fades.cend())
        return it->opacity;
    return m_model.isExpanded(row) ? 1 : 0;
}

RankTileLayout RankTileDelegate::layoutOf(int row) const
{
    return RankTileLayout(m_model.tileAt(row), tileWidth(), m_env.scale(), panelShown(row));
}

// Heights come from one of two caches. A row with its panel shown needs a full layout the first
// time, while a collapsed row does not touch its tile data at all, which keeps long lists cheap.
QSize RankTileDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = tileWidth();
    const int row = index.row();
    const RankingEntry &entry = m_model.entryAt(row);
    if (panelShown(row)) {
        // The width is part of the key because chips and the note wrap differently at another
        // width.
        const auto key = qMakePair(RankingListModel::identityOf(entry), width);
        auto it = m_expandedHeights.constFind(key);
        if (it == m_expandedHeights.cend())
            it = m_expandedHeights.insert(key, layoutOf(row).height());
        return QSize(width, *it);
    }
    // Collapsed tiles are laid out from two flags alone, without working out their texts.
    const bool hasSpan = !entry.spanLabel.isEmpty();
    const bool hasSample = entry.sampleN.has_value();
    // Span is bit 0 and sample is bit 1, so a row with both uses key 3 and the cache holds at most
    // four heights.
    const int flags = (hasSpan ? 1 : 0) | (hasSample ? 2 : 0);
    auto it = m_collapsedHeights.constFind(flags);
    if (it == m_collapsedHeights.cend())
        it = m_collapsedHeights.insert(flags, RankTileLayout::collapsedHeight(hasSpan, hasSample, m_env.scale()));
    return QSize(width, *it);
}

void RankTileDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const QRect tile = tileRect(option.rect);
    const RankTileLayout layout = layoutOf(row);
    p->save();
    // Layout rectangles start at the tile's own top-left, so the painter is moved there for the
    // tile and its focus ring alike.
    p->translate(tile.topLeft());
    rankTilePainter::paint(*p, m_model.tileAt(row), layout, panelOpacity(row), option.state & QStyle::State_MouseOver,
                           m_model.isExpanded(row));
    if (focusRing::marksItem(option))
        focusRing::paint(*p, layout.tile(), metrics::cardRadius);
    p->restore();
}

bool RankTileDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    // Actions fire on release; moves are needed for the cursor. Other events are left unhandled.
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const int row = index.row();
    const QRect tile = tileRect(option.rect);
    const RankTileLayout layout = layoutOf(row);
    // The pointer is brought into the tile's coordinates, the counterpart of the translation in
    // paint.
    const RankTileLayout::Hit hit = layout.hitAt(mouse->position().toPoint() - tile.topLeft());
    if (event->type() == QEvent::MouseMove) {
        m_view->viewport()->setCursor(hit.part == RankTileLayout::Part::none ? Qt::ArrowCursor
                                                                             : Qt::PointingHandCursor);
        return false;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;

    const RankTileActions &actions = m_model.actions();
    // Copies: an action may open a page or change the list.
    const RankingEntry entry = m_model.entryAt(row);
    // The chip index is -1 for parts that are not chips. The name is copied for the same reason as
    // the entry.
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
        // With an empty callback the tap does nothing but still counts as handled.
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
    // The layout may hold fewer badges than the data, since it drops them from the end when space
    // is short. Index i therefore means the same badge in both, and the loop has to run over the
    // layout's list.
    for (std::size_t i = 0; i < layout.badges().size(); ++i) {
        if (layout.badges()[i].contains(at) && !data.badges[i].toolTip.isEmpty()) {
            QToolTip::showText(event->globalPos(), data.badges[i].toolTip, view);
            return true;
        }
    }
    // Hides a badge's tooltip once the pointer rests elsewhere on the tile.
    QToolTip::hideText();
    return true;
}

// Searches by identity because a row number may have changed while a fade ran; -1 means the animal
// is no longer listed.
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
    // Fades are looked up by identity, so a row without one cannot be animated and is left as it
    // is.
    if (!identity)
        return;
    // Has to be read before the lookup below, which inserts a record with opacity 0 when there is
    // none, and before the model's flag changes.
    const double from = panelOpacity(row);
    const bool opening = !m_model.isExpanded(row);
    Fade &fade = m_fades[identity];
    if (fade.animation)
        fade.animation->stop();
    // The record is filled in before the model changes, so a size or opacity query made meanwhile
    // sees the new fade, starting from the opacity now on screen.
    fade.opacity = from;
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
    // The time shrinks with the distance left, so reversing a fade keeps its speed: closing from
    // opacity 0.25 takes 160 × 0.25 = 40 ms. The minimum of 1 keeps the duration above zero.
    animation->setDuration(qMax(1, qRound(kFadeMs * qAbs(to - from))));
    // The record is looked up on each step instead of captured, because a reference into the hash
    // may not survive an insertion or removal.
    connect(animation, &QVariantAnimation::valueChanged, this, [this, identity](const QVariant &value) {
        const auto it = m_fades.find(identity);
        if (it == m_fades.end())
            return;
        it->opacity = value.toDouble();
        m_view->viewport()->update();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, identity, animation, closing = !opening] {
        const auto it = m_fades.constFind(identity);
        // A later tap replaced this fade; that one finishes the job.
        if (it == m_fades.cend() || it->animation != animation)
            return;
        finishFade(identity, closing);
    });
    // The animation deletes itself when it stops; the record's QPointer then becomes null instead
    // of dangling.
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void RankTileDelegate::finishFade(const void *identity, bool closing)
{
    // Removing the record comes first: it makes panelShown false for a closed tile, so the size
    // hint requested below is the collapsed height.
    m_fades.remove(identity);
    const int row = rowOf(identity);
    if (closing && row >= 0) {
        // The breakdown has faded out; now the tile gives back its space.
        emit sizeHintChanged(m_model.index(row));
    }
    m_view->viewport()->update();
}

} // namespace sorvane
