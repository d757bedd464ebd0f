/*
 * Draws one rank tile from its data and a finished layout, in coordinates relative to the tile's
 * top-left corner. paint fills the card, then draws the header at full opacity and, if the layout
 * has a panel, the breakdown over it at the given opacity. Positions and fonts come from the
 * layout, and badges and chips are matched to the data by index, so the layout must have been
 * built from the same data. Some insets are repeated here as numbers and have to match those in
 * the layout.
 */
#include "screens/rankings/rank_tile_painter.h"

#include "screens/rankings/rank_tile_data.h"
#include "screens/rankings/rank_tile_layout.h"
#include "theme/colors.h"
#include "theme/icons.h"
#include "theme/metrics.h"

#include <QPainter>
#include <QPainterPath>

namespace sorvane::rankTilePainter {

namespace {

// A box with an arrow leaving it through its top-right corner: "opens elsewhere".
void paintOpenInNew(QPainter &p, const QRectF &box, const QColor &tone)
{
    // The shape is drawn on a 24 by 24 grid and scaled to the box, pen included: in a box of 16
    // the pen of 2 comes out about 1.3 pixels wide. Save and restore keep the scaling away from
    // later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / 24.0, box.height() / 24.0);
    p.setPen(QPen(tone, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(
        QPolygonF({QPointF(11, 4.5), QPointF(4.5, 4.5), QPointF(4.5, 19.5), QPointF(19.5, 19.5), QPointF(19.5, 13)}));
    p.drawLine(QPointF(10.5, 13.5), QPointF(19.5, 4.5));
    p.drawPolyline(QPolygonF({QPointF(14, 4.5), QPointF(19.5, 4.5), QPointF(19.5, 10)}));
    p.restore();
}

// A plus in a ring: "add to the analysis cart".
void paintAdd(QPainter &p, const QRectF &box, const QColor &tone)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen reaches 0.8 pixels to either side of the ring, so an inset of 1 keeps the stroke
    // inside the box.
    const QRectF ring = box.adjusted(1, 1, -1, -1);
    p.setPen(QPen(tone, 1.6));
    p.setBrush(palette::withOpacity(palette::good, 0.14));
    p.drawEllipse(ring);
    paintIcon(p, ring.adjusted(2, 2, -2, -2), Icon::plus, tone);
    p.restore();
}

void paintHeader(QPainter &p, const RankTileData &d, const RankTileLayout &l, bool expanded)
{
    const QColor accent = palette::qt(d.accent);

    // Rank badge tinted with the accent.
    p.setPen(QPen(palette::withOpacity(d.accent, 0.45), 1));
    p.setBrush(palette::withOpacity(d.accent, 0.16));
    // Half a pixel inward puts the centre of the one-pixel pen on pixel centres, which keeps
    // straight edges sharp and the border inside the rectangle.
    p.drawRoundedRect(QRectF(l.rankBadge()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.setFont(l.rankFont(d.rankPixelSize));
    p.setPen(accent);
    p.drawText(l.rankBadge(), Qt::AlignCenter, d.rank);

    // Sign, name underlined in the accent, badges.
    const QFont nameFont = l.nameFont();
    const QFontMetrics nameFm(nameFont);
    p.setFont(nameFont);
    if (!d.sexSign.isEmpty()) {
        p.setPen(accent);
        p.drawText(l.sexSign(), Qt::AlignLeft | Qt::AlignVCenter, d.sexSign);
    }
    // The name's box may be narrower than the text. The underline is measured from the shortened
    // name, so it ends with the text that is visible.
    const QString name = nameFm.elidedText(d.name, Qt::ElideRight, l.name().width());
    p.setPen(palette::qt(palette::onSurface));
    p.drawText(l.name(), Qt::AlignLeft | Qt::AlignVCenter, name);
    // This repeats the vertical centring of drawText to find the baseline. In a row of 22 with a
    // font height of 20 and an ascent of 16 it lies at 1 + 16 = 17 below the top, and the line at
    // 19.5.
    const double baseline = l.name().top() + (l.name().height() - nameFm.height()) / 2.0 + nameFm.ascent();
    p.setPen(QPen(palette::withOpacity(d.accent, 0.6), 1));
    p.drawLine(QPointF(l.name().left(), baseline + 2.5),
               QPointF(l.name().left() + nameFm.horizontalAdvance(name), baseline + 2.5));

    const QFont badgeFont = l.badgeFont();
    const int iconSize = l.badgeIconSize();
    // Runs over the boxes and not the data, because the layout leaves out trailing badges that do
    // not fit.
    for (std::size_t i = 0; i < l.badges().size(); ++i) {
        const RankBadge &b = d.badges[i];
        const QRect box = l.badges()[i];
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(b.fill));
        p.drawRoundedRect(QRectF(box), metrics::chipRadius, metrics::chipRadius);
        // These insets and the 3 pixels after the icon add up to the width from badgeWidth; larger
        // ones here would leave the text too little room.
        QRect text = box.adjusted(5, 0, -5, 0);
        if (b.icon) {
            paintIcon(p, QRectF(text.left(), box.center().y() - iconSize / 2.0 + 0.5, iconSize, iconSize), *b.icon,
                      palette::qt(b.textColor));
            text.setLeft(text.left() + iconSize + 3);
        }
        p.setFont(badgeFont);
        p.setPen(palette::qt(b.textColor));
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, b.text);
    }

    if (!d.span.isEmpty()) {
        p.setFont(l.spanFont());
        p.setPen(palette::qt(palette::muted));
        p.drawText(l.span(), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(l.spanFont()).elidedText(d.span, Qt::ElideRight, l.span().width()));
    }

    // The bar: the fill is clipped to the rounded track, so a short bar keeps a clean start.
    const QRectF track(l.bar());
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, track.height() / 2, track.height() / 2);
    p.fillPath(trackPath, palette::qt(palette::rankingBarTrack));
    // The value is used as a fraction of the track: 0.25 on a track of 186 fills 46.5 pixels. At 0
    // the empty track remains.
    if (d.bar > 0) {
        p.save();
        p.setClipPath(trackPath);
        p.fillRect(QRectF(track.left(), track.top(), track.width() * d.bar, track.height()), accent);
        p.restore();
    }

    p.setFont(l.valueFont());
    p.setPen(accent);
    p.drawText(l.value(), Qt::AlignRight | Qt::AlignVCenter, d.value);
    if (!d.sample.isEmpty()) {
        p.setFont(l.sampleFont());
        p.setPen(palette::qt(palette::muted));
        p.drawText(l.sample(), Qt::AlignRight | Qt::AlignVCenter, d.sample);
    }

    const QRectF button(l.expandButton());
    // The chevron stays at 22 pixels at most, even when the button around it grows with the text
    // scale.
    const double icon = qMin(button.width(), 22.0);
    paintIcon(p, QRectF(button.center().x() - icon / 2, button.center().y() - icon / 2, icon, icon),
              expanded ? Icon::chevronUp : Icon::chevronDown, palette::qt(palette::muted));
}

void paintPanel(QPainter &p, const RankTileData &d, const RankTileLayout &l)
{
    const QRect panel = l.panel();
    p.setPen(QPen(palette::qt(palette::outline), 1));
    p.drawLine(QPointF(panel.left() + 14, panel.top() + 0.5), QPointF(panel.right() - 14, panel.top() + 0.5));

    const QFont labelFont = l.chipLabelFont();
    const QFont valueFont = l.chipValueFont();
    const QFontMetrics labelFm(labelFont);
    for (std::size_t i = 0; i < l.chips().size(); ++i) {
        const RankTileData::Chip &c = d.chips[i];
        const RankTileLayout::ChipBoxes &b = l.chips()[i];
        const bool named = c.kind != RankTileData::Chip::Kind::plain;
        p.setPen(QPen(palette::qt(c.border), 1));
        p.setBrush(palette::qt(palette::surfaceHigh));
        p.drawRoundedRect(QRectF(b.box).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

        QFont font = labelFont;
        // Set on a copy for each chip, so the underline of a link does not carry over to the next
        // label.
        font.setUnderline(c.kind == RankTileData::Chip::Kind::link);
        p.setFont(font);
        p.setPen(palette::qt(named ? palette::onSurface : palette::muted));
        // The layout shortens the label of a chip wider than the panel, so the text is cut to the
        // box to keep it clear of the value.
        p.drawText(b.label, Qt::AlignLeft | Qt::AlignVCenter,
                   labelFm.elidedText(c.label, Qt::ElideRight, b.label.width()));
        p.setFont(valueFont);
        p.setPen(palette::qt(palette::onSurface));
        p.drawText(b.value, Qt::AlignLeft | Qt::AlignVCenter, c.value);
        if (!b.addIcon.isEmpty())
            paintAdd(p, QRectF(b.addIcon), palette::qt(palette::good));
    }

    if (!d.barRelative.isEmpty()) {
        p.setFont(l.noteFont());
        p.setPen(palette::qt(palette::muted));
        p.drawText(l.barRelative(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, d.barRelative);
    }

    const QRect button = l.openProfile();
    paintOpenInNew(p, QRectF(l.openProfileIcon()), palette::qt(palette::primary));
    p.setFont(l.buttonFont());
    p.setPen(palette::qt(palette::primary));
    // The text starts 6 pixels after the icon: with an icon of 16, that is 10 + 16 + 6 = 32 from
    // the button's left edge. Together with the 10 at the right this leaves the text width the
    // layout measured.
    p.drawText(button.adjusted(l.openProfileIcon().right() + 1 + 6 - button.left(), 0, -10, 0),
               Qt::AlignLeft | Qt::AlignVCenter, d.openProfile);
}

} // namespace

// The expanded flag picks the chevron, while the layout and the opacity decide on the panel. They
// differ while a tile closes: the flag is already false, but the panel is still laid out and
// fading.
void paint(QPainter &p, const RankTileData &data, const RankTileLayout &layout, double panelOpacity, bool hovered,
           bool expanded)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::qt(hovered ? palette::outlineHover : palette::outline), 1));
    p.setBrush(palette::qt(palette::surface));
    p.drawRoundedRect(QRectF(layout.tile()).adjusted(0.5, 0.5, -0.5, -0.5), metrics::cardRadius, metrics::cardRadius);
    paintHeader(p, data, layout, expanded);
    if (!layout.panel().isEmpty() && panelOpacity > 0) {
        // Set after the header is drawn, so that the fade touches the panel alone; the restore
        // below brings back the caller's opacity.
        p.setOpacity(panelOpacity);
        paintPanel(p, data, layout);
    }
    p.restore();
}

} // namespace sorvane::rankTilePainter
