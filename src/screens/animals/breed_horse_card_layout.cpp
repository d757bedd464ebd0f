/*
 * Works out a card's geometry in two stages: text is measured once for a scale, then rectangles
 * are placed for a given width. Placement runs from top to bottom with a running y, and each
 * optional part moves y on only if it is present. The painter takes its fonts from the same
 * functions as the measuring code, so a font changed in one of them changes both.
 */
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

QFont BreedHorseCardLayout::nameFont(double scale)
{
    return typography::font(typography::Role::subtitle, QFont::DemiBold, scale);
}

QFont BreedHorseCardLayout::subLineFont(double scale)
{
    return typography::font(typography::Role::chip, QFont::Normal, scale);
}

QFont BreedHorseCardLayout::chipFont(double scale)
{
    return typography::font(typography::Role::caption, QFont::DemiBold, scale);
}

QFont BreedHorseCardLayout::factLabelFont(double scale)
{
    return typography::font(typography::Role::caption, QFont::Normal, scale);
}

QFont BreedHorseCardLayout::factValueFont(double scale)
{
    return typography::font(typography::Role::footnote, QFont::Bold, scale);
}

// The widths keep the order of the data's vectors, and chip widths include the padding on both
// sides. With showFacts false the fact widths stay empty and the line height stays 0.
BreedHorseCardMeasure BreedHorseCardMeasure::of(const BreedHorseCardData &d, double scale)
{
    using Layout = BreedHorseCardLayout;
    const QFontMetrics chipFm(Layout::chipFont(scale));
    BreedHorseCardMeasure m;
    m.nameHeight = QFontMetrics(Layout::nameFont(scale)).height();
    m.subLineHeight = QFontMetrics(Layout::subLineFont(scale)).height();
    m.chipHeight = chipFm.height() + 2 * chip::padY;
    for (const auto &b : d.badges)
        m.badgeWidths.push_back(chipFm.horizontalAdvance(b.text) + 2 * chip::padX);
    if (d.showFacts) {
        const QFontMetrics labelFm(Layout::factLabelFont(scale));
        const QFontMetrics valueFm(Layout::factValueFont(scale));
        for (const auto &f : d.facts)
            m.factWidths.push_back(labelFm.horizontalAdvance(f.label + u' ') + valueFm.horizontalAdvance(f.value));
        // Label and value share a line but use different fonts, so the taller one sets its height.
        m.factLineHeight = std::max(labelFm.height(), valueFm.height());
    }
    for (const auto &p : d.inbreedingPills)
        m.pillWidths.push_back(chipFm.horizontalAdvance(p.text) + 2 * chip::padX);
    return m;
}

BreedHorseCardLayout::BreedHorseCardLayout(const BreedHorseCardData &d, int width, double scale)
    : BreedHorseCardLayout(d, BreedHorseCardMeasure::of(d, scale), width, scale)
{
}

BreedHorseCardLayout::BreedHorseCardLayout(const BreedHorseCardData &d, const BreedHorseCardMeasure &measure, int width,
                                           double scale)
    : m_scale(scale)
{
    // Grows with the text only up to 1.15: 38 at scale 1, and 44 (43.7 rounded) from 1.15 upwards.
    const int markSize = qRound(38 * std::min(scale, 1.15));
    m_sexMark = QRect(kPad, kPad, markSize, markSize);
    const int chevronSize = 18;
    const int cardWidth = width;
    // The top is provisional, since the card's height is known only at the end.
    m_chevron = QRect(cardWidth - kPad - chevronSize, 0, chevronSize, chevronSize);
    const int x = m_sexMark.right() + 13;
    const int right = m_chevron.left() - 8;
    // For a card 300 wide at scale 1 the mark ends at 51, so x is 64; the chevron starts at 268,
    // so right is 260 and the text gets 196. The floor of 40 keeps the width positive on very
    // narrow cards.
    const int textWidth = qMax(40, right - x);

    int y = kPad - 2;
    m_name = QRect(x, y, textWidth, measure.nameHeight);
    y = m_name.bottom() + 2;
    if (!d.subLine.isEmpty()) {
        m_subLine = QRect(x, y, textWidth, measure.subLineHeight);
        y = m_subLine.bottom() + 1;
    }

    const int chipHeight = measure.chipHeight;
    if (!measure.badgeWidths.empty())
        y = chip::flow(m_badges, measure.badgeWidths, chipHeight, x, y + kGap, right, 5);
    if (d.showFacts) {
        const int lineHeight = measure.factLineHeight;
        // With the row shown but no facts to place, one blank line is still reserved: from y 60
        // and a line height of 15, y becomes 81.
        y = measure.factWidths.empty() ? y + kGap + lineHeight
                                       : chip::flow(m_facts, measure.factWidths, lineHeight, x, y + kGap, right, 14);
    }
    if (!d.inbreedingPills.empty()) {
        std::vector<int> widths = measure.pillWidths;
        // Flowing the link as a last item lets it wrap together with the pills. It is then taken
        // out again, so that m_pills matches the data's pills index for index, as the painter
        // expects.
        widths.push_back(chipHeight); // the glossary link, a square icon
        y = chip::flow(m_pills, widths, chipHeight, x, y + kGap, right, 6);
        m_link = m_pills.back();
        m_pills.pop_back();
    }
    // A card with little text must still enclose the sex mark: at scale 1 the mark ends at 51, so
    // the card is at least 65 high and its row 73.
    const int contentBottom = std::max(y, m_sexMark.bottom());
    m_card = QRect(0, 0, cardWidth, contentBottom + kPad);
    m_chevron.moveTop(m_card.center().y() - chevronSize / 2);
    m_height = m_card.height() + kOuterGap;
}

} // namespace sorvane
