/*
 * Paints a priority card and measures its height for the list. Measuring and painting each build a
 * PriorityRowLayout from the model's texts, a width and the text scale, so a change to the layout
 * reaches both.
 */
#include "screens/priority/priority_row_delegate.h"

#include "controls/chip_painter.h"
#include "screens/priority/priority_list_model.h"
#include "screens/priority/priority_row_layout.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/metrics.h"

#include <QAbstractItemView>
#include <QPainter>

namespace sorvane {

PriorityRowDelegate::PriorityRowDelegate(const PriorityListModel &model, const UiEnvironment &env,
                                         QAbstractItemView *view)
    : CardListDelegate(env, view)
    , m_model(model)
{
}

// A height is identified by row number and width, so the same row at another width counts as a
// different height.
std::optional<CardListDelegate::HeightKey> PriorityRowDelegate::heightKeyOf(int row, int width) const
{
    return HeightKey{quintptr(row), 0, width};
}

int PriorityRowDelegate::measureHeight(int row, int width) const
{
    return PriorityRowLayout(m_model.rowAt(row), width, env().scale()).height();
}

void PriorityRowDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PriorityRowData &d = m_model.rowAt(index.row());
    const PriorityRowLayout layout(d, cardWidth(), env().scale());
    // The layout's rectangles are relative to the card's top-left, so this must precede the first
    // drawing call and live until the last.
    const CardPainting painting(*p, cardOrigin(option.rect));

    p->setPen(QPen(palette::qt(palette::outline), 1));
    p->setBrush(palette::qt(palette::surface));
    // A pen one unit wide is centred on its path. Moved in by half a unit, the outline of a 300
    // wide card runs from 0.5 to 299.5 and its stroke stays within 0 to 300.
    p->drawRoundedRect(QRectF(layout.card()).adjusted(0.5, 0.5, -0.5, -0.5), metrics::cardRadius, metrics::cardRadius);

    p->setFont(layout.rankFont());
    p->setPen(palette::qt(palette::good));
    p->drawText(layout.rank(), Qt::AlignCenter, d.rank);

    p->setFont(layout.nameFont());
    p->setPen(palette::qt(palette::onSurface));
    p->drawText(layout.name(), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(layout.nameFont()).elidedText(d.name, Qt::ElideRight, layout.name().width()));
    if (!d.facts.isEmpty()) {
        p->setFont(layout.factsFont());
        p->setPen(palette::qt(palette::muted));
        p->drawText(layout.facts(), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(layout.factsFont()).elidedText(d.facts, Qt::ElideRight, layout.facts().width()));
    }
    const QFont chipFont = layout.chipFont();
    // The layout was built from the same d, so rectangle and chip belong together by index.
    for (std::size_t i = 0; i < d.chips.size(); ++i)
        chip::paint(*p, layout.chips()[i], d.chips[i].text, d.chips[i].color, 0, chipFont, 6);

    p->setFont(layout.scoreFont());
    p->setPen(palette::qt(palette::onSurface));
    p->drawText(layout.score(), Qt::AlignRight | Qt::AlignVCenter, d.score);
    // Drawn last so that the card's own parts cannot cover the ring.
    if (focusRing::marksItem(option))
        focusRing::paint(*p, layout.card(), metrics::cardRadius);
}

} // namespace sorvane
