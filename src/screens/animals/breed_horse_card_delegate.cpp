/*
 * Draws the animal cards and decides what a click on them means. Painting, hit testing and height
 * measurement each build a BreedHorseCardLayout from the same card data and remembered text
 * measures, so the drawn parts and the clickable parts coincide. Only the measures are kept here;
 * the layout is recomputed on each call because it depends on the width.
 */
#include "screens/animals/breed_horse_card_delegate.h"

#include "controls/chip_painter.h"
#include "screens/animals/breed_horse_card_layout.h"
#include "screens/animals/breed_horse_list_model.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/icons.h"
#include "theme/metrics.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace sorvane {

BreedHorseCardDelegate::BreedHorseCardDelegate(const BreedHorseListModel &model, const UiEnvironment &env,
                                               QAbstractItemView *view)
    : CardListDelegate(env, view)
    , m_model(model)
{
}

// Keyed by the horse's address rather than the row, so a measure stays usable when sorting or
// searching moves the horse. The returned reference points into the hash and may not survive a
// later insertion, so use it at once, as the callers here do.
const BreedHorseCardMeasure &BreedHorseCardDelegate::measureOf(int row) const
{
    const void *animal = m_model.horseAt(row);
    auto it = m_measures.constFind(animal);
    if (it == m_measures.cend())
        it = m_measures.insert(animal, BreedHorseCardMeasure::of(m_model.cardAt(row), env().scale()));
    return *it;
}

// Takes off the gap that the layout's height() adds: a row 108 high holds a card 100 high, and the
// remaining 8 separate it from the next one.
QRect BreedHorseCardDelegate::cardRect(const QRect &row) const
{
    return QRect(cardOrigin(row), QSize(cardWidth(), row.height() - BreedHorseCardLayout::kOuterGap));
}

// Leaves the row number out, so a reordered list can find the same height again; the width is in
// because chips wrap differently at each width.
std::optional<CardListDelegate::HeightKey> BreedHorseCardDelegate::heightKeyOf(int row, int width) const
{
    return HeightKey{quintptr(m_model.horseAt(row)), 0, width};
}

// The width has to be the one paint will use, or the wrapped chip rows would not fit the row. The
// result includes the gap below the card.
int BreedHorseCardDelegate::measureHeight(int row, int width) const
{
    return BreedHorseCardLayout(m_model.cardAt(row), measureOf(row), width, env().scale()).height();
}

void BreedHorseCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const BreedHorseCardData &d = m_model.cardAt(index.row());
    const QRect card = cardRect(option.rect);
    const BreedHorseCardLayout layout(d, measureOf(index.row()), card.width(), env().scale());
    // The drawing below uses the layout's coordinates, which start at the card's top-left corner
    // and not at the view's.
    const CardPainting painting(*p, card.topLeft());

    const bool hover = option.state & QStyle::State_MouseOver;
    p->setPen(QPen(palette::qt(hover ? palette::outlineHover : palette::outline), 1));
    p->setBrush(palette::qt(palette::surface));
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole outline inside
    // the card.
    p->drawRoundedRect(QRectF(layout.card()).adjusted(0.5, 0.5, -0.5, -0.5), metrics::cardRadius, metrics::cardRadius);

    // Sex mark: ♂ for males, ♀ otherwise (unknown sex included).
    p->setPen(Qt::NoPen);
    p->setBrush(palette::qt(d.male ? palette::maleGround : palette::femaleGround));
    p->drawRoundedRect(layout.sexMark(), 9, 9);
    // Capped at 1.15 like the mark's square in the layout, so the sign does not outgrow it at
    // larger text sizes.
    p->setFont(typography::font(typography::Role::rankNumber, QFont::Bold, qMin(env().scale(), 1.15)));
    p->setPen(palette::qt(d.male ? palette::maleSign : palette::femaleSign));
    p->drawText(layout.sexMark(), Qt::AlignCenter, d.male ? QStringLiteral("♂") : QStringLiteral("♀"));

    p->setFont(layout.nameFont());
    p->setPen(palette::qt(palette::onSurface));
    p->drawText(layout.name(), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(layout.nameFont()).elidedText(d.name, Qt::ElideRight, layout.name().width()));
    if (!d.subLine.isEmpty()) {
        p->setFont(layout.subLineFont());
        p->setPen(palette::qt(palette::muted));
        p->drawText(layout.subLine(), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(layout.subLineFont()).elidedText(d.subLine, Qt::ElideRight, layout.subLine().width()));
    }

    const QFont chipFont = layout.chipFont();
    // The layout made one rectangle per badge in the same order, so one index serves both.
    for (std::size_t i = 0; i < d.badges.size(); ++i)
        chip::paint(*p, layout.badges()[i], d.badges[i].text, d.badges[i].color, d.badges[i].fill, chipFont);

    // Relies on facts being empty whenever showFacts is false, as buildBreedHorseCard ensures; the
    // layout makes no fact rectangles in that case.
    for (std::size_t i = 0; i < d.facts.size(); ++i) {
        const QRect r = layout.facts()[i];
        // The space is part of the measured width too, so the value starts where the label ends
        // and still fits the rectangle.
        const QString label = d.facts[i].label + u' ';
        p->setFont(layout.factLabelFont());
        p->setPen(palette::qt(palette::muted));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, label);
        p->setFont(layout.factValueFont());
        p->setPen(palette::qt(d.facts[i].color));
        p->drawText(r.adjusted(QFontMetrics(layout.factLabelFont()).horizontalAdvance(label), 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, d.facts[i].value);
    }

    for (std::size_t i = 0; i < d.inbreedingPills.size(); ++i)
        chip::paint(*p, layout.pills()[i], d.inbreedingPills[i].text, d.inbreedingPills[i].color, 0, chipFont);
    if (!d.inbreedingPills.empty()) {
        const QRect link = layout.glossaryLink();
        const int size = qMin(link.height(), 16);
        paintIcon(*p, QRectF(link.center().x() - size / 2.0, link.center().y() - size / 2.0, size, size), Icon::info,
                  palette::qt(palette::muted));
    }
    paintIcon(*p, layout.chevron(), Icon::chevronRight, palette::qt(palette::muted));
    if (focusRing::marksItem(option))
        focusRing::paint(*p, layout.card(), metrics::cardRadius);
}

bool BreedHorseCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QRect card = cardRect(option.rect);
    // Brought into card coordinates, the ones the layout's rectangles use.
    const QPoint at = mouse->position().toPoint() - card.topLeft();
    const BreedHorseCardData &d = m_model.cardAt(index.row());
    const BreedHorseCardLayout layout(d, measureOf(index.row()), card.width(), env().scale());
    // The link accepts clicks up to 4 pixels outside its square. The check for pills is needed
    // because without them the link is a null rectangle, which the same adjustment would grow to
    // cover -4 to 3 both ways, turning the card's top-left corner into a link.
    const bool overLink = !d.inbreedingPills.empty() && layout.glossaryLink().adjusted(-4, -4, 4, 4).contains(at);
    if (event->type() == QEvent::MouseMove) {
        setPointer(overLink);
        // A move only updates the pointer and is reported as unhandled.
        return false;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A release beside the card or in the gap below it opens nothing, though it lies within the
    // row.
    if (!layout.card().contains(at))
        return false;
    // The link lies inside the card, so it is tested first; otherwise its clicks would open the
    // profile.
    if (overLink)
        emit glossaryLinkClicked(index.row());
    else
        emit cardClicked(index.row());
    return true;
}

} // namespace sorvane
