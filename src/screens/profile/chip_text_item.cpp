#include "screens/profile/chip_text_item.h"

#include <QFontMetrics>
#include <QPainter>

namespace sorvane {

namespace {

// How a label lays out a line of plain text: left aligned, centred in its height, tabs expanded.
constexpr int kLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs;

} // namespace

ChipTextItem::ChipTextItem(const QString &name, const QString &text, const QColor &color, Overflow overflow)
    : m_name(name)
    , m_text(text)
    , m_color(color)
    , m_overflow(overflow)
{
}

void ChipTextItem::setFont(const QFont &font)
{
    m_font = font;
    m_measured = false;
}

// The sizes a one-line label of this font reports: its text's bounding box; an eliding one may shrink to a
// couple of letters and the ellipsis.
void ChipTextItem::measure() const
{
    if (m_measured)
        return;
    const QFontMetrics metrics(m_font);
    const QSize text = metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft | Qt::TextExpandTabs, m_text).size();
    m_minimum = m_overflow == Overflow::ellipsis
        ? QSize(metrics.horizontalAdvance(QStringLiteral("Mm…")), text.height())
        : text;
    m_hint = text.expandedTo(m_minimum);
    m_measured = true;
}

QSize ChipTextItem::sizeHint() const
{
    measure();
    return m_hint;
}

QSize ChipTextItem::minimumSize() const
{
    measure();
    return m_minimum;
}

QSize ChipTextItem::maximumSize() const
{
    return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ChipTextItem::paint(QPainter &painter) const
{
    if (m_rect.isEmpty())
        return;
    painter.save();
    // Drawn as a label's own painter draws: inside its rectangle only, with the painter's first hints.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(m_rect, Qt::IntersectClip);
    painter.setFont(m_font);
    painter.setPen(m_color);
    if (m_overflow == Overflow::ellipsis) {
        painter.drawText(m_rect, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(m_font).elidedText(m_text, Qt::ElideRight, m_rect.width()));
    } else {
        painter.drawText(m_rect, kLabelAlignment | Qt::TextForceLeftToRight, m_text);
    }
    painter.restore();
}

} // namespace sorvane
