#include "screens/animals/breed_horse_card_layout.h"

#include "controls/chip_painter.h"
#include "screens/animals/breed_horse_card_data.h"
#include "theme/typography.h"

#include <QFontMetrics>

namespace sorvane {

namespace {

constexpr int kPad = 14;
constexpr int kGap = 6;

} // namespace

QFont BreedHorseCardLayout::nameFont() const
{
    return typography::font(15, QFont::DemiBold, m_scale);
}

QFont BreedHorseCardLayout::subLineFont() const
{
    return typography::font(12.5, QFont::Normal, m_scale);
}

QFont BreedHorseCardLayout::chipFont() const
{
    return typography::font(11, QFont::DemiBold, m_scale);
}

QFont BreedHorseCardLayout::factLabelFont() const
{
    return typography::font(11, QFont::Normal, m_scale);
}

QFont BreedHorseCardLayout::factValueFont() const
{
    return typography::font(11.5, QFont::Bold, m_scale);
}

BreedHorseCardLayout::BreedHorseCardLayout(const BreedHorseCardData &d, int width, double scale)
    : m_scale(scale)
{
    const int markSize = qRound(38 * std::min(scale, 1.15));
    m_sexMark = QRect(kPad, kPad, markSize, markSize);
    const int chevronSize = 18;
    const int cardWidth = width;
    m_chevron = QRect(cardWidth - kPad - chevronSize, 0, chevronSize, chevronSize);
    const int x = m_sexMark.right() + 13;
    const int right = m_chevron.left() - 8;
    const int textWidth = qMax(40, right - x);

    const QFontMetrics nameFm(nameFont());
    const QFontMetrics subFm(subLineFont());
    const QFontMetrics chipFm(chipFont());
    int y = kPad - 2;
    m_name = QRect(x, y, textWidth, nameFm.height());
    y = m_name.bottom() + 2;
    if (!d.subLine.isEmpty()) {
        m_subLine = QRect(x, y, textWidth, subFm.height());
        y = m_subLine.bottom() + 1;
    }

    const int chipHeight = chipFm.height() + 2 * chip::padY;
    if (!d.badges.empty()) {
        std::vector<int> widths;
        for (const auto &b : d.badges)
            widths.push_back(chipFm.horizontalAdvance(b.text) + 2 * chip::padX);
        y = chip::flow(m_badges, widths, chipHeight, x, y + kGap, right, 5);
    }
    if (d.showFacts) {
        const QFontMetrics labelFm(factLabelFont());
        const QFontMetrics valueFm(factValueFont());
        std::vector<int> widths;
        for (const auto &f : d.facts)
            widths.push_back(labelFm.horizontalAdvance(f.label + u' ') + valueFm.horizontalAdvance(f.value));
        const int lineHeight = std::max(labelFm.height(), valueFm.height());
        y = widths.empty() ? y + kGap + lineHeight : chip::flow(m_facts, widths, lineHeight, x, y + kGap, right, 14);
    }
    if (!d.inbreedingPills.empty()) {
        std::vector<int> widths;
        for (const auto &p : d.inbreedingPills)
            widths.push_back(chipFm.horizontalAdvance(p.text) + 2 * chip::padX);
        widths.push_back(chipHeight); // the glossary link, a square icon
        y = chip::flow(m_pills, widths, chipHeight, x, y + kGap, right, 6);
        m_link = m_pills.back();
        m_pills.pop_back();
    }
    const int contentBottom = std::max(y, m_sexMark.bottom());
    m_card = QRect(0, 0, cardWidth, contentBottom + kPad);
    m_chevron.moveTop(m_card.center().y() - chevronSize / 2);
    m_height = m_card.height() + kOuterGap;
}

} // namespace sorvane
