/*
 * Computes the rectangles of a tile and of a text row by moving a running y from top to bottom at
 * a given width. The tile's constructor places the first line, the bar and the flow of chips, then
 * the details and reasons if the tile is expanded; the final y gives the card and row heights.
 * Text widths and heights come from the metrics in MatingTileFonts, which the layout holds by
 * reference, so the fonts must outlive it. helpAt() later searches the rectangles stored here.
 */
#include "screens/crosses/advisor/mating_tile_layout.h"

#include "controls/chip_painter.h"
#include "screens/crosses/advisor/mating_tile_data.h"
#include "theme/typography.h"

#include <QFontMetrics>

namespace sorvane {

namespace {
// These paddings stay the same at every text scale; sizes tied to text come from font metrics or
// are multiplied by the scale.
constexpr int kPadX = 14;
constexpr int kPadY = 12;
constexpr int kGap = 8;
} // namespace

// Members are initialised in the order the header declares them, so the fonts must stay declared
// before the metrics made from them.
MatingTileFonts::MatingTileFonts(double textScale)
    : scale(textScale)
    , position(typography::font(typography::Role::tilePosition, QFont::Bold, textScale))
    , name(typography::font(typography::Role::subtitle, QFont::DemiBold, textScale))
    , value(typography::font(typography::Role::subtitle, QFont::Bold, textScale))
    , chip(typography::font(typography::Role::caption, QFont::DemiBold, textScale))
    , label(typography::font(typography::Role::label, QFont::Normal, textScale))
    , detailValue(typography::font(typography::Role::label, QFont::Bold, textScale))
    , reason(typography::font(typography::Role::label, QFont::Normal, textScale))
    , positionFm(position)
    , nameFm(name)
    , valueFm(value)
    , chipFm(chip)
    , labelFm(label)
    , detailValueFm(detailValue)
    , reasonFm(reason)
{
}

MatingTileLayout::MatingTileLayout(const MatingTileData &d, int width, const MatingTileFonts &fonts)
    : m_fonts(fonts)
{
    const double scale = fonts.scale;
    const QFontMetrics &positionFm = fonts.positionFm;
    const QFontMetrics &nameFm = fonts.nameFm;
    const QFontMetrics &valueFm = fonts.valueFm;
    const int right = width - kPadX;

    // The first line: position, name, value at the right.
    const int lineHeight = std::max({positionFm.height(), nameFm.height(), valueFm.height()});
    // The minimum lets names line up under each other while positions are short. At scale 1 a
    // position 9 wide still takes 26, so the name starts at 14 + 26 + 8 = 48.
    const int positionWidth = std::max(qRound(26 * scale), positionFm.horizontalAdvance(d.position));
    m_position = QRect(kPadX, kPadY, positionWidth, lineHeight);
    const int valueWidth = valueFm.horizontalAdvance(d.value);
    m_value = QRect(right - valueWidth, kPadY, valueWidth, lineHeight);
    const int nameLeft = m_position.right() + 1 + kGap;
    // The name takes what is left, but never less than 20. With a width of 300 and a value 50
    // wide, the value starts at 236 and the name gets 236 - 8 - 48 = 180.
    m_name = QRect(nameLeft, kPadY, std::max(20, m_value.left() - kGap - nameLeft), lineHeight);

    int y = m_position.bottom() + 1 + 6;
    m_bar = QRect(kPadX, y, right - kPadX, 4);
    y = m_bar.bottom() + 1 + kGap;

    // The chips, and the MSTN bar as one more item of the same flow.
    std::vector<int> widths;
    widths.reserve(d.chips.size() + 1);
    // The room for a mark must equal the chipMarkWidth() handed to the chip painter.
    for (const MatingChip &c : d.chips)
        widths.push_back(fonts.chipFm.horizontalAdvance(c.text) + 2 * chip::padX
                         + (c.mark == MatingChip::Mark::none ? 0 : chipMarkWidth()));
    if (d.hasMstnBar())
        widths.push_back(qRound(64 * scale));
    const int chipHeight = fonts.chipFm.height() + 2 * chip::padY;
    std::vector<QRect> placed;
    y = chip::flow(placed, widths, chipHeight, kPadX, y, right, 6);
    if (d.hasMstnBar()) {
        // The bar was added last, so its slot is the last one. Removing it makes m_chips match the
        // tile's chips index for index. The bar is thinner than a chip and is centred in the slot:
        // in a slot from 100 to 119, a bar 8 high starts at 109 - 4 = 105.
        const QRect slot = placed.back();
        placed.pop_back();
        const int barHeight = std::max(6, qRound(8 * scale));
        m_mstnBar = QRect(slot.left(), slot.center().y() - barHeight / 2, slot.width(), barHeight);
    }
    m_chips = std::move(placed);

    if (d.expanded) {
        y += kGap + 2;
        m_divider = QRect(kPadX, y, right - kPadX, 1);
        y += 1 + kGap;
        const QFontMetrics &labelFm = fonts.labelFm;
        const QFontMetrics &valueFmSmall = fonts.detailValueFm;
        const int rowHeight = std::max(labelFm.height(), valueFmSmall.height());
        const int helpSize = qRound(13 * scale);
        for (const MatingDetailLine &line : d.details) {
            DetailLine placedLine;
            const int valueWidthSmall = valueFmSmall.horizontalAdvance(line.value);
            placedLine.value = QRect(right - valueWidthSmall, y, valueWidthSmall, rowHeight);
            // The value is placed first and never shortened; the label gives way. With right at
            // 286, a value 40 wide and a help icon at scale 1, the label may take 246 - 8 - 14 -
            // 19 = 205. The icon then spans 223 to 236 and stays clear of the value at 246.
            const int labelRoom =
                std::max(20, placedLine.value.left() - kGap - kPadX - (line.helpId.isEmpty() ? 0 : helpSize + 6));
            // A little slack, so that rounding never cuts a label that fits.
            placedLine.label =
                QRect(kPadX, y, std::min(labelFm.horizontalAdvance(line.label) + 4, labelRoom), rowHeight);
            if (!line.helpId.isEmpty())
                placedLine.help =
                    QRect(placedLine.label.right() + 1 + 4, y + (rowHeight - helpSize) / 2, helpSize, helpSize);
            m_details.push_back(placedLine);
            y += rowHeight + 5;
        }
        const QFontMetrics &reasonFm = fonts.reasonFm;
        for (const QString &reason : d.reasons) {
            // The height of 100000 is just a bound no paragraph should reach, so that only the
            // width decides where lines break.
            const QRect bound = reasonFm.boundingRect(QRect(0, 0, right - kPadX, 100000), Qt::TextWordWrap, reason);
            m_reasons.emplace_back(kPadX, y, right - kPadX, bound.height());
            y += bound.height() + 4;
        }
    }
    // The row is taller than the card by the outer gap: y at 100 gives a card of 112 and a row of
    // 120.
    m_card = QRect(0, 0, width, y + kPadY);
    m_height = m_card.height() + kOuterGap;
}

int MatingTileLayout::helpAt(const QPoint &point) const
{
    // Lines without help must be skipped before enlarging: a default QRect grown by 4 on each side
    // becomes a real 8 by 8 square at the card's corner and would catch points there.
    for (std::size_t i = 0; i < m_details.size(); ++i) {
        // A little room around the icon, as a finger would need.
        if (!m_details[i].help.isEmpty() && m_details[i].help.adjusted(-4, -4, 4, 4).contains(point))
            return int(i);
    }
    return -1;
}

// Stacks the title over the text, both wrapped to the width right of the icon. An empty string
// leaves its rectangle empty and adds no height.
MatingTextRowLayout::MatingTextRowLayout(const QString &title, const QString &text, bool icon, const QFont &titleFont,
                                         const QFont &textFont, int width, double scale)
{
    int y = 6;
    int x = 2;
    if (icon) {
        const int size = qRound(16 * scale);
        m_icon = QRect(x, y + 1, size, size);
        // Title and text both start past the icon, at 2 + 16 + 8 = 26 for scale 1.
        x += size + 8;
    }
    if (!title.isEmpty()) {
        const QRect bound =
            QFontMetrics(titleFont).boundingRect(QRect(0, 0, width - x, 100000), Qt::TextWordWrap, title);
        m_title = QRect(x, y, width - x, bound.height());
        y += bound.height() + 4;
    }
    if (!text.isEmpty()) {
        const QRect bound = QFontMetrics(textFont).boundingRect(QRect(0, 0, width - x, 100000), Qt::TextWordWrap, text);
        m_text = QRect(x, y, width - x, bound.height());
        y += bound.height();
    }
    m_height = y + 6 + kOuterGap;
}

} // namespace sorvane
