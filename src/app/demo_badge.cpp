/*
 * Paints a small rounded label and keeps it in the lower right corner of its parent. Its size
 * comes from the text and the stored scale, its place from that size and the stored bottom strip,
 * so a change to either goes through reposition(), which measures, moves, raises and repaints.
 */
#include "app/demo_badge.h"

#include "l10n/texts/shell_texts.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QPainter>

namespace sorvane {

DemoBadge::DemoBadge(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("demoBadge"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

QString DemoBadge::text()
{
    return texts::shell::demoBadge.in(Language::es);
}

QFont DemoBadge::badgeFont() const
{
    QFont f = typography::font(typography::Role::tiny, m_scale);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return f;
}

void DemoBadge::setTextScale(double scale)
{
    m_scale = scale;
    reposition(m_bottomStrip);
}

QSize DemoBadge::sizeHint() const
{
    // The text is drawn centred, so the extra 16 and 8 units leave 8 on each side and 4 above and
    // below.
    const QFontMetrics fm(badgeFont());
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 8);
}

void DemoBadge::reposition(int bottomStrip)
{
    m_bottomStrip = bottomStrip;
    const QSize size = sizeHint();
    resize(size);
    // In a 1280 × 720 parent with a strip of 60, a 200 × 24 badge lands at (1070, 626).
    move(parentWidget()->width() - size.width() - 10, parentWidget()->height() - bottomStrip - size.height() - 10);
    raise();
    update();
}

void DemoBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.82);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::qt(palette::demoBadge));
    p.drawRoundedRect(rect(), 4, 4);
    p.setFont(badgeFont());
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace sorvane
