/*
 * Turns a tile's texts, a width and a text scale into the rectangles of its parts, and maps a
 * point back to the part under it. The constructor places the header first, then the panel below
 * it if the tile is expanded, and takes the tile's height from the lower of the two. headerHeights
 * is shared by the static collapsedHeight and by layoutHeader, which keeps heights computed
 * without a tile equal to those of real layouts. Boxes for badges and chips keep the order of the
 * data, so callers use one index for both.
 */
#include "screens/rankings/rank_tile_layout.h"

#include "screens/rankings/rank_tile_data.h"
#include "theme/typography.h"

#include <QFontMetrics>
#include <QtMath>

#include <algorithm>

namespace sorvane {

namespace {

constexpr int kPadX = 14;
constexpr int kPadY = 12;
constexpr int kColumnGap = 12;
constexpr int kBadgeGap = 4;
constexpr int kNameBadgeGap = 6;
// The painter insets badge text by the same 5 pixels, written there as a number, so the two have
// to change together. The same goes for kPadX and the ends of the panel's dividing line.
constexpr int kBadgePadX = 5;
constexpr int kBarHeight = 6;
constexpr int kBarGap = 8;
constexpr int kChipPadX = 8;
constexpr int kChipPadY = 4;
constexpr int kChipGap = 6;
constexpr int kMinNameWidth = 60;

// The header fonts are free functions of the scale, because collapsedHeight needs their metrics
// without a layout object.
QFont nameFontAt(double scale)
{
    return typography::font(typography::Role::subtitle, QFont::Bold, scale);
}
QFont badgeFontAt(double scale)
{
    return typography::font(typography::Role::tiny, QFont::Bold, scale);
}
QFont spanFontAt(double scale)
{
    return typography::font(typography::Role::footnote, QFont::Normal, scale);
}
QFont valueFontAt(double scale)
{
    return typography::font(typography::Role::rankNumber, QFont::Bold, scale);
}
QFont sampleFontAt(double scale)
{
    return typography::font(typography::Role::caption, QFont::Normal, scale);
}

int badgeHeightAt(double scale)
{
    return QFontMetrics(badgeFontAt(scale)).height() + 4;
}
// The badge stops growing at a text scale of 1.2: its side is 38 at scale 1 and qRound(45.6) = 46
// from 1.2 on. The expand button is capped the same way, at 36.
int rankSideAt(double scale)
{
    return qRound(38 * std::min(scale, 1.2));
}
int expandSideAt(double scale)
{
    return qRound(30 * std::min(scale, 1.2));
}

// The heights of the three columns of the header.
struct HeaderHeights
{
    int nameRow;
    int middle;
    int right;
    int content;
};

// Each sum here mirrors the positions set in layoutHeader, so a changed gap must change in both.
// With a name row of 20 and a span line of 14, middle is 20 + 2 + 14 + 8 + 6 = 50; if nothing else
// is taller, content is 50 and collapsedHeight gives 50 + 24 + 8 = 82.
HeaderHeights headerHeights(bool hasSpan, bool hasSample, double scale)
{
    HeaderHeights h{};
    h.nameRow = std::max(QFontMetrics(nameFontAt(scale)).height(), badgeHeightAt(scale));
    h.middle = h.nameRow + (hasSpan ? 2 + QFontMetrics(spanFontAt(scale)).height() : 0) + kBarGap + kBarHeight;
    h.right = QFontMetrics(valueFontAt(scale)).height() + (hasSample ? QFontMetrics(sampleFontAt(scale)).height() : 0);
    h.content = std::max({h.middle, h.right, rankSideAt(scale), expandSideAt(scale)});
    return h;
}

} // namespace

QFont RankTileLayout::rankFont(double pixelSize) const
{
    return typography::font(pixelSize, QFont::Bold, m_scale);
}
QFont RankTileLayout::nameFont() const
{
    return nameFontAt(m_scale);
}
QFont RankTileLayout::badgeFont() const
{
    return badgeFontAt(m_scale);
}
QFont RankTileLayout::spanFont() const
{
    return spanFontAt(m_scale);
}
QFont RankTileLayout::valueFont() const
{
    return valueFontAt(m_scale);
}
QFont RankTileLayout::sampleFont() const
{
    return sampleFontAt(m_scale);
}
QFont RankTileLayout::chipLabelFont() const
{
    return typography::font(typography::Role::label, QFont::Normal, m_scale);
}
QFont RankTileLayout::chipValueFont() const
{
    return typography::font(typography::Role::label, QFont::Bold, m_scale);
}
QFont RankTileLayout::noteFont() const
{
    return typography::font(typography::Role::footnote, QFont::Normal, m_scale);
}
QFont RankTileLayout::buttonFont() const
{
    return typography::font(typography::Role::bodySmall, QFont::DemiBold, m_scale);
}

QString RankTileLayout::chipGap()
{
    return QStringLiteral("  ");
}

int RankTileLayout::textWidth(const QFont &font, const QString &text)
{
    // Rounded up from the exact advance, so that text drawn into the width is never elided.
    return qCeil(QFontMetricsF(font).horizontalAdvance(text)) + 1;
}

// The badge is 4 pixels taller than its font, so an icon 2 pixels smaller than the font leaves 3
// pixels above and below.
int RankTileLayout::badgeIconSize() const
{
    return QFontMetrics(badgeFont()).height() - 2;
}

// The 3 is the gap between icon and text; the painter moves the text by the same amount.
int RankTileLayout::badgeWidth(const QString &text, bool hasIcon) const
{
    return textWidth(badgeFont(), text) + 2 * kBadgePadX + (hasIcon ? badgeIconSize() + 3 : 0);
}

int RankTileLayout::collapsedHeight(bool hasSpan, bool hasSample, double scale)
{
    return headerHeights(hasSpan, hasSample, scale).content + 2 * kPadY + kOuterGap;
}

RankTileLayout::RankTileLayout(const RankTileData &data, int width, double scale, bool expanded)
    : m_scale(scale)
{
    layoutHeader(data, width, !data.span.isEmpty(), !data.sample.isEmpty());
    // QRect::bottom() is the last row inside the rectangle, so the edge below it is one more. A
    // header 74 high starting at 0 has bottom() 73, and the panel starts at 74.
    int bottom = m_header.bottom() + 1;
    if (expanded) {
        layoutPanel(data, width);
        bottom = m_panel.bottom() + 1;
    }
    m_tile = QRect(0, 0, width, bottom);
    m_height = bottom + kOuterGap;
}

void RankTileLayout::layoutHeader(const RankTileData &d, int width, bool hasSpan, bool hasSample)
{
    const HeaderHeights h = headerHeights(hasSpan, hasSample, m_scale);
    m_header = QRect(0, 0, width, h.content + 2 * kPadY);
    const int centre = m_header.center().y();

    // Rank badge at the left: square unless a long rank needs more width.
    const int side = rankSideAt(m_scale);
    const int rankWidth = std::max(side, textWidth(rankFont(d.rankPixelSize), d.rank) + 10);
    m_rankBadge = QRect(kPadX, centre - side / 2, rankWidth, side);

    // Expand button at the right, the value column before it.
    const int expandSide = expandSideAt(m_scale);
    m_expand = QRect(width - kPadX - expandSide, centre - expandSide / 2, expandSide, expandSide);
    const QFontMetrics valueFm(valueFont());
    const QFontMetrics sampleFm(sampleFont());
    // A common width for short values keeps the bars of neighbouring tiles the same length.
    const int valueWidth = std::max({textWidth(valueFont(), QStringLiteral("100.0")), textWidth(valueFont(), d.value),
                                     textWidth(sampleFont(), d.sample)});
    const int valueRight = m_expand.left() - 8;
    // The block is centred as a whole; without a sample, h.right is the value's height alone and
    // the value sits in the middle.
    const int rightTop = centre - h.right / 2;
    m_value = QRect(valueRight - valueWidth, rightTop, valueWidth, valueFm.height());
    if (hasSample)
        m_sample = QRect(m_value.left(), m_value.bottom() + 1, valueWidth, sampleFm.height());

    // Middle column: sign, name and badges; span; bar.
    const int x = m_rankBadge.right() + 1 + kColumnGap;
    // At scale 1 with a square rank badge, x is 14 + 38 + 12 = 64. For a width of 360 the expand
    // button starts at 316; a value column 44 wide then starts at 264, so right is 250 and the
    // middle column is 186 wide. On a very narrow tile the column keeps 60 pixels, even if it then
    // runs into the value.
    const int right = std::max(x + kMinNameWidth, m_value.left() - 14);
    const int middleWidth = right - x;
    int y = centre - h.middle / 2;
    int nameX = x;
    if (!d.sexSign.isEmpty()) {
        const int signWidth = textWidth(nameFont(), d.sexSign);
        m_sexSign = QRect(x, y, signWidth, h.nameRow);
        nameX += signWidth + 5;
    }
    std::vector<int> badgeWidths;
    for (const RankBadge &b : d.badges)
        badgeWidths.push_back(badgeWidth(b.text, b.icon.has_value()));
    const int nameAdvance = textWidth(nameFont(), d.name);
    // Badges follow the name; those that would squeeze the name below a short width are left out.
    std::size_t shown = badgeWidths.size();
    const auto badgesWidth = [&](std::size_t count) {
        int total = 0;
        for (std::size_t i = 0; i < count; ++i)
            total += (i == 0 ? kNameBadgeGap : kBadgeGap) + badgeWidths[i];
        return total;
    };
    // Badges go one by one from the end until the name keeps its full width or 60 pixels,
    // whichever is less. With 180 pixels free, a name of 120 and badges of 50 and 70, both take 6
    // + 50 + 4 + 70 = 130 and leave 50, so the second goes; the first takes 56 and leaves 124,
    // enough for the whole name.
    while (shown > 0 && right - nameX - badgesWidth(shown) < std::min(nameAdvance, kMinNameWidth))
        --shown;
    // The box is no wider than the text, so the badges follow closely and a click beyond the name
    // counts as the header. The lower bound of 0 covers a sign that uses up the column.
    const int nameWidth = std::max(0, std::min(nameAdvance, right - nameX - badgesWidth(shown)));
    m_name = QRect(nameX, y, nameWidth, h.nameRow);
    const int badgeHeight = badgeHeightAt(m_scale);
    int bx = m_name.right() + 1 + kNameBadgeGap;
    for (std::size_t i = 0; i < shown; ++i) {
        m_badges.emplace_back(bx, y + (h.nameRow - badgeHeight) / 2, badgeWidths[i], badgeHeight);
        bx += badgeWidths[i] + kBadgeGap;
    }
    y += h.nameRow;
    if (hasSpan) {
        m_span = QRect(x, y + 2, middleWidth, QFontMetrics(spanFont()).height());
        y = m_span.bottom() + 1;
    }
    m_bar = QRect(x, y + kBarGap, middleWidth, kBarHeight);
}

void RankTileLayout::layoutPanel(const RankTileData &d, int width)
{
    const int left = kPadX;
    const int right = width - kPadX;
    const int top = m_header.bottom() + 1;
    const QFontMetrics labelFm(chipLabelFont());
    const QFontMetrics valueFm(chipValueFont());
    const int lineHeight = std::max(labelFm.height(), valueFm.height());
    const int chipHeight = lineHeight + 2 * kChipPadY;
    const int iconSize = lineHeight;

    // Chips wrap over as many lines as needed; a chip wider than the panel shortens its label.
    int cx = left;
    int cy = top + 10;
    const int gapWidth = textWidth(chipLabelFont(), chipGap());
    for (const RankTileData::Chip &c : d.chips) {
        const bool add = c.kind == RankTileData::Chip::Kind::add;
        const int valueWidth = textWidth(chipValueFont(), c.value);
        const int extra = 2 * kChipPadX + gapWidth + valueWidth + (add ? 4 + iconSize : 0);
        // The label alone gives way: padding, gap, value and icon keep their widths. In a panel
        // with 332 usable pixels and an extra of 65, the label gets at most 267.
        const int labelWidth = std::max(0, std::min(textWidth(chipLabelFont(), c.label), right - left - extra));
        const int chipWidth = labelWidth + extra;
        // The first test keeps a chip that is too wide at the start of its line, where moving it
        // down would just leave an empty line. With the right edge at 346, a chip 200 wide at 14
        // puts the next one at 220; if that is 150 wide it would end at 370, so it wraps.
        if (cx > left && cx + chipWidth > right) {
            cx = left;
            cy += chipHeight + kChipGap;
        }
        ChipBoxes boxes;
        boxes.box = QRect(cx, cy, chipWidth, chipHeight);
        boxes.label = QRect(cx + kChipPadX, cy + kChipPadY, labelWidth, lineHeight);
        boxes.value = QRect(boxes.label.right() + 1 + gapWidth, cy + kChipPadY, valueWidth, lineHeight);
        boxes.link = c.kind == RankTileData::Chip::Kind::link;
        if (add)
            boxes.addIcon = QRect(boxes.box.right() + 1 - kChipPadX - iconSize, cy + kChipPadY, iconSize, iconSize);
        m_chips.push_back(boxes);
        cx += chipWidth + kChipGap;
    }
    // cy is the top of the last chip line, so its height is added; without chips the content
    // starts where the first chip would have been.
    int y = m_chips.empty() ? top + 10 : cy + chipHeight;

    if (!d.barRelative.isEmpty()) {
        // The height of 10000 leaves the wrapping to the width alone. The painter has to draw with
        // the same font and word wrap, or the text would not match the measured height.
        const QRect wrapped =
            QFontMetrics(noteFont()).boundingRect(QRect(left, 0, right - left, 10000), Qt::TextWordWrap, d.barRelative);
        m_barRelative = QRect(left, y + 8, right - left, wrapped.height());
        y = m_barRelative.bottom() + 1;
    }

    const QFontMetrics buttonFm(buttonFont());
    const int buttonIcon = std::max(16, buttonFm.height() - 2);
    const int buttonWidth = 2 * 10 + buttonIcon + 6 + textWidth(buttonFont(), d.openProfile);
    const int buttonHeight = std::max(buttonFm.height(), buttonIcon) + 12;
    m_openProfile = QRect(right - buttonWidth, y + 8, buttonWidth, buttonHeight);
    m_openProfileIcon =
        QRect(m_openProfile.left() + 10, m_openProfile.center().y() - buttonIcon / 2 + 1, buttonIcon, buttonIcon);
    // The panel starts right below the header and ends 10 pixels below the button, so header and
    // panel cover the tile without a gap.
    m_panel = QRect(0, top, width, m_openProfile.bottom() + 1 + 10 - top);
}

// The tests run from the outside in. A point in the gap below the tile gives none, and so does
// blank panel space, so a click there does not close the tile. In the header, whatever is not the
// expand button or the name falls through to header.
RankTileLayout::Hit RankTileLayout::hitAt(QPoint point) const
{
    if (!m_tile.contains(point))
        return {};
    if (m_panel.contains(point)) {
        if (m_openProfile.contains(point))
            return {Part::openProfile, -1};
        for (std::size_t i = 0; i < m_chips.size(); ++i) {
            const ChipBoxes &c = m_chips[i];
            // The add icon gets a little more room than it draws, to be easy to hit.
            if (!c.addIcon.isEmpty() && c.addIcon.adjusted(-4, -4, 4, 4).contains(point))
                return {Part::add, int(i)};
            if (c.link && c.box.contains(point))
                return {Part::link, int(i)};
        }
        return {};
    }
    if (m_expand.contains(point))
        return {Part::expand, -1};
    if (m_name.contains(point))
        return {Part::name, -1};
    return {Part::header, -1};
}

} // namespace sorvane
