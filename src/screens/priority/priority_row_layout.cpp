/*
 * Computes the rectangles of a priority card in its constructor: rank on the left, score on the
 * right, and name, facts and chips stacked between them. The stacked column sets the card's
 * height, so the vertical places of rank and score are settled last.
 */
#include "screens/priority/priority_row_layout.h"

#include "controls/chip_painter.h"
#include "screens/priority/priority_row_data.h"
#include "theme/typography.h"

#include <QFontMetrics>

namespace sorvane {

namespace {
constexpr int kPadLeft = 14;
constexpr int kPadRight = 16;
constexpr int kPadY = 12;
constexpr int kColumnGap = 14;
constexpr int kLineGap = 4;
} // namespace

QFont PriorityRowLayout::rankFont() const
{
    return typography::font(typography::Role::headline, m_scale);
}

QFont PriorityRowLayout::nameFont() const
{
    return typography::font(typography::Role::subtitle, QFont::Bold, m_scale);
}

QFont PriorityRowLayout::factsFont() const
{
    return typography::font(typography::Role::bodySmall, m_scale);
}

QFont PriorityRowLayout::chipFont() const
{
    return typography::font(typography::Role::caption, QFont::DemiBold, m_scale);
}

QFont PriorityRowLayout::scoreFont() const
{
    return typography::font(typography::Role::subtitle, QFont::Bold, m_scale);
}

PriorityRowLayout::PriorityRowLayout(const PriorityRowData &d, int width, double scale)
    : m_scale(scale)
{
    const QFontMetrics rankFm(rankFont());
    const QFontMetrics nameFm(nameFont());
    const QFontMetrics factsFm(factsFont());
    const QFontMetrics scoreFm(scoreFont());

    // The minimum grows with the text scale and keeps names aligned from card to card; a wider
    // rank pushes only its own card's text along.
    const int rankWidth = qMax(qRound(44 * scale), rankFm.horizontalAdvance(d.rank));
    const int scoreWidth = scoreFm.horizontalAdvance(d.score);
    m_score = QRect(width - kPadRight - scoreWidth, 0, scoreWidth, scoreFm.height());
    const int x = kPadLeft + rankWidth + kColumnGap;
    const int right = m_score.left() - kColumnGap;
    // With width 400, scale 1, a rank within 44 and a score 50 wide, the score starts at 334, x is
    // 72 and right is 320, which leaves 248 for text.
    const int textWidth = qMax(40, right - x);

    int y = kPadY;
    m_name = QRect(x, y, textWidth, nameFm.height());
    // QRect::bottom() is the last row inside the rectangle, so the next free one is one further.
    y = m_name.bottom() + 1;
    if (!d.facts.isEmpty()) {
        m_facts = QRect(x, y + kLineGap, textWidth, factsFm.height());
        y = m_facts.bottom() + 1;
    }
    const QFont chips = chipFont();
    std::vector<int> widths;
    for (const auto &c : d.chips)
        widths.push_back(chip::size(c.text, chips).width());
    y = chip::flow(m_chips, widths, chip::size(QString(), chips).height(), x, y + kLineGap, x + textWidth, 6);

    m_card = QRect(0, 0, width, y + kPadY);
    m_rank = QRect(kPadLeft, 0, rankWidth, m_card.height());
    // The score was placed at y 0 until the card's height was known.
    m_score.moveTop(m_card.center().y() - m_score.height() / 2);
    m_height = m_card.height() + kOuterGap;
}

} // namespace sorvane
