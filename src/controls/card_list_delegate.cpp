/*
 * Sizes and centres the cards of a painted list and remembers their measured heights. sizeHint()
 * asks the subclass for a key and calls measureHeight() only when there is no key or no stored
 * height for it. The store is emptied when language or text size changes.
 */
#include "controls/card_list_delegate.h"

#include "controls/live.h"
#include "theme/metrics.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

namespace sorvane {

CardListDelegate::CardListDelegate(const UiEnvironment &env, QAbstractItemView *view, int minimumWidth)
    : QStyledItemDelegate(view)
    , m_env(env)
    , m_view(view)
    , m_minimumWidth(minimumWidth)
{
    live::relayoutOnChange(view, env, [this] {
        m_heights.clear();
        forgetMeasures();
    });
}

void CardListDelegate::forgetHeightsOnReset(const QAbstractItemModel &model)
{
    connect(&model, &QAbstractItemModel::modelReset, this, [this] { m_heights.clear(); });
}

int CardListDelegate::cardWidth() const
{
    // The minimum wins over the view: with 300 pixels left after padding and a minimum of 320, the
    // card is 320.
    return qMax(m_minimumWidth, qMin(metrics::contentWidth, m_view->viewport()->width() - 2 * metrics::pagePadding));
}

QPoint CardListDelegate::cardOrigin(const QRect &row) const
{
    // A 500-pixel row puts a 320-pixel card 90 in; a narrower row starts it at the left edge.
    return QPoint(row.left() + qMax(0, (row.width() - cardWidth()) / 2), row.top());
}

QSize CardListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = cardWidth();
    const std::optional<HeightKey> key = heightKeyOf(index.row(), width);
    if (!key)
        return QSize(width, measureHeight(index.row(), width));
    auto it = m_heights.constFind(*key);
    if (it == m_heights.cend())
        it = m_heights.insert(*key, measureHeight(index.row(), width));
    return QSize(width, *it);
}

void CardListDelegate::setPointer(bool overLink) const
{
    m_view->viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

CardListDelegate::CardPainting::CardPainting(QPainter &painter, QPoint origin, bool antialiased)
    : m_painter(painter)
{
    // Must precede the hint and the translation, so the destructor's restore() undoes both.
    m_painter.save();
    if (antialiased)
        m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.translate(origin);
}

} // namespace sorvane
