#include "screens/animals/breed_horse_card_delegate.h"

#include "screens/animals/breed_horse_card_layout.h"
#include "screens/animals/breed_horse_list_model.h"
#include "services/text_scale_service.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

namespace sorvane {

namespace {

constexpr quint32 kMaleGround = color::maleGround;
constexpr quint32 kFemaleGround = color::femaleGround;
constexpr quint32 kMaleSign = color::maleSign;
constexpr quint32 kFemaleSign = color::femaleSign;

void paintChip(QPainter &p, const QRect &r, const QString &text, quint32 tone, quint32 fill, const QFont &font)
{
    p.setPen(QPen(color::withOpacity(tone, fill ? 0.0 : 0.35), 1));
    p.setBrush(fill ? color::qt(fill) : color::withOpacity(tone, 0.12));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.setFont(font);
    p.setPen(color::qt(tone));
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

BreedHorseCardDelegate::BreedHorseCardDelegate(const BreedHorseListModel &model, const TextScaleService &scale,
                                               QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_model(model)
    , m_scale(scale)
    , m_view(view)
{
}

int BreedHorseCardDelegate::cardWidth() const
{
    return qMax(320, qMin(kMaxCardWidth, m_view->viewport()->width() - 2 * metrics::pagePadding));
}

QRect BreedHorseCardDelegate::cardRect(const QRect &row) const
{
    const int width = cardWidth();
    const int left = row.left() + qMax(0, (row.width() - width) / 2);
    return QRect(left, row.top(), width, row.height() - BreedHorseCardLayout::kOuterGap);
}

QSize BreedHorseCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int width = cardWidth();
    const auto key = qMakePair(static_cast<const void *>(m_model.horseAt(index.row())), width);
    auto it = m_heights.constFind(key);
    if (it == m_heights.cend())
        it = m_heights.insert(key, BreedHorseCardLayout(m_model.cardAt(index.row()), width, m_scale.value()).height());
    return QSize(width, *it);
}

void BreedHorseCardDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const BreedHorseCardData &d = m_model.cardAt(index.row());
    const QRect card = cardRect(option.rect);
    const BreedHorseCardLayout layout(d, card.width(), m_scale.value());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->translate(card.topLeft());

    const bool hover = option.state & QStyle::State_MouseOver;
    p->setPen(QPen(color::qt(hover ? 0xFF3A4A43 : color::outline), 1));
    p->setBrush(color::qt(color::surface));
    p->drawRoundedRect(QRectF(layout.card()).adjusted(0.5, 0.5, -0.5, -0.5), metrics::cardRadius, metrics::cardRadius);

    // Sex mark: ♂ for males, ♀ otherwise (unknown sex included).
    p->setPen(Qt::NoPen);
    p->setBrush(color::qt(d.male ? kMaleGround : kFemaleGround));
    p->drawRoundedRect(layout.sexMark(), 9, 9);
    p->setFont(typography::font(20, QFont::Bold, qMin(m_scale.value(), 1.15)));
    p->setPen(color::qt(d.male ? kMaleSign : kFemaleSign));
    p->drawText(layout.sexMark(), Qt::AlignCenter, d.male ? QStringLiteral("♂") : QStringLiteral("♀"));

    p->setFont(layout.nameFont());
    p->setPen(color::qt(color::onSurface));
    p->drawText(layout.name(), Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(layout.nameFont()).elidedText(d.name, Qt::ElideRight, layout.name().width()));
    if (!d.subLine.isEmpty()) {
        p->setFont(layout.subLineFont());
        p->setPen(color::qt(color::muted));
        p->drawText(layout.subLine(), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(layout.subLineFont()).elidedText(d.subLine, Qt::ElideRight, layout.subLine().width()));
    }

    const QFont chip = layout.chipFont();
    for (std::size_t i = 0; i < d.badges.size(); ++i)
        paintChip(*p, layout.badges()[i], d.badges[i].text, d.badges[i].color, d.badges[i].fill, chip);

    for (std::size_t i = 0; i < d.facts.size(); ++i) {
        const QRect r = layout.facts()[i];
        const QString label = d.facts[i].label + u' ';
        p->setFont(layout.factLabelFont());
        p->setPen(color::qt(color::muted));
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, label);
        p->setFont(layout.factValueFont());
        p->setPen(color::qt(d.facts[i].color));
        p->drawText(r.adjusted(QFontMetrics(layout.factLabelFont()).horizontalAdvance(label), 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter, d.facts[i].value);
    }

    for (std::size_t i = 0; i < d.inbreedingPills.size(); ++i)
        paintChip(*p, layout.pills()[i], d.inbreedingPills[i].text, d.inbreedingPills[i].color, 0, chip);
    if (!d.inbreedingPills.empty()) {
        const QRect link = layout.glossaryLink();
        const int size = qMin(link.height(), 16);
        paintIcon(*p, QRectF(link.center().x() - size / 2.0, link.center().y() - size / 2.0, size, size), Icon::info,
                  color::qt(color::muted));
    }
    paintIcon(*p, layout.chevron(), Icon::chevronRight, color::qt(color::muted));
    p->restore();
}

bool BreedHorseCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QRect card = cardRect(option.rect);
    const QPoint at = mouse->position().toPoint() - card.topLeft();
    const BreedHorseCardData &d = m_model.cardAt(index.row());
    const BreedHorseCardLayout layout(d, card.width(), m_scale.value());
    if (!layout.card().contains(at))
        return false;
    if (!d.inbreedingPills.empty() && layout.glossaryLink().adjusted(-4, -4, 4, 4).contains(at))
        emit glossaryLinkClicked(index.row());
    else
        emit cardClicked(index.row());
    return true;
}

} // namespace sorvane
