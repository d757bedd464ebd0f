/*
 * Computes a row's rectangles once, in the constructor, from the font heights at the given scale;
 * the getters then just return them.
 */
#include "screens/structure/display_row_layout.h"

#include "theme/metrics.h"
#include "theme/typography.h"

#include <QFontMetrics>

namespace sorvane {

namespace {
constexpr int kPadY = 8;
constexpr int kGap = 12;
} // namespace

DisplayRowLayout::DisplayRowLayout(int width, double scale)
    : m_scale(scale)
{
    const int nameHeight = QFontMetrics(nameFont()).height();
    const int factsHeight = QFontMetrics(factsFont()).height();
    // Room for both lines is kept even when a row has no facts: font heights of 20 and 16 give 8 +
    // 20 + 2 + 16 + 8 = 54.
    m_height = kPadY + nameHeight + 2 + factsHeight + kPadY;
    const int box = qRound(20 * scale);
    const int left = metrics::pagePadding + 6;
    m_checkBox = QRect(left, (m_height - box) / 2, box, box);
    // QRect::right() is the last pixel inside, hence the + 1.
    const int textLeft = m_checkBox.right() + 1 + kGap;
    const int textWidth = qMax(1, width - textLeft - metrics::pagePadding);
    m_name = QRect(textLeft, kPadY, textWidth, nameHeight);
    m_facts = QRect(textLeft, m_name.bottom() + 1 + 2, textWidth, factsHeight);
    m_nameAlone = QRect(textLeft, (m_height - nameHeight) / 2, textWidth, nameHeight);
}

QFont DisplayRowLayout::nameFont() const
{
    return typography::font(typography::Role::body, m_scale);
}

QFont DisplayRowLayout::factsFont() const
{
    return typography::font(typography::Role::caption, m_scale);
}

} // namespace sorvane
