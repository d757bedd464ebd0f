/*
 * Paints the rows of the advisor list, measures their heights and turns left-button releases on
 * tiles into signals. A tile's height, its painting and its hit test come from a MatingTileLayout
 * built on the spot from the tile's data, a width and the shared fonts; nothing but fonts() keeps
 * state between calls here. Rows that are not tiles follow a parallel path through textRowLayout.
 * The three uses must keep building the layout from the same inputs, or clicks and drawing would
 * drift away from the measured row.
 */
#include "screens/crosses/advisor/mating_tile_delegate.h"

#include "controls/chip_painter.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/advisor/mating_tile_layout.h"
#include "theme/colors.h"
#include "theme/focus_ring.h"
#include "theme/icons.h"
#include "theme/metrics.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace sorvane {

namespace {

QFont headerFont(double scale)
{
    return typography::font(typography::Role::subtitle, scale);
}

QFont smallFont(double scale)
{
    return typography::font(typography::Role::caption, scale);
}

QFont noteFont(double scale)
{
    return typography::font(typography::Role::bodySmall, scale);
}

// The layout of a row that is not a tile.
MatingTextRowLayout textRowLayout(const MatingListModel &model, int row, int width, double scale)
{
    // The default case takes any kind other than header and herd note, a tile included, so callers
    // test for a tile before they come here.
    switch (model.kindAt(row)) {
    case MatingListModel::RowKind::header:
        return {model.headerText(), model.headerNote(), false, headerFont(scale), smallFont(scale), width, scale};
    case MatingListModel::RowKind::herdNote:
        return {QString(), model.herdNote(), true, noteFont(scale), noteFont(scale), width, scale};
    default:
        return {model.noValueTitle(),
                model.noValueNames(),
                false,
                typography::font(typography::Role::label, scale),
                noteFont(scale),
                width,
                scale};
    }
}

// Takes box from the tile layout, and markWidth must be the width that layout reserved for the
// mark, or the text no longer fits what is left.
void paintChip(QPainter &p, const QRect &box, const MatingChip &c, const QFont &font, int markWidth)
{
    p.setPen(c.framed ? QPen(palette::qt(palette::good), 1.5) : QPen(palette::withOpacity(c.color, 0.35), 1));
    p.setBrush(palette::withOpacity(c.color, 0.12));
    // The inset of 0.75 is half of the thicker 1.5 pen, which keeps the whole stroke inside the
    // box.
    p.drawRoundedRect(QRectF(box).adjusted(0.75, 0.75, -0.75, -0.75), 5, 5);
    QRect text = box.adjusted(chip::padX, 0, -chip::padX, 0);
    if (c.mark != MatingChip::Mark::none) {
        const double size = markWidth - 3;
        // Arrows stand after the text; the other marks stand before it.
        const bool trailing = c.mark == MatingChip::Mark::arrowUp || c.mark == MatingChip::Mark::arrowDown;
        // QRect::right() is the last pixel inside, hence the + 1. With text covering pixels 10 to
        // 49 and a size of 12, a trailing icon starts at 49 + 1 - 12 = 38 and ends flush with the
        // text area.
        const QRectF icon(trailing ? text.right() + 1 - size : text.left(), box.center().y() - size / 2 + 0.5, size,
                          size);
        const QColor tone = palette::qt(c.color);
        switch (c.mark) {
        case MatingChip::Mark::blocked:
            paintIcon(p, icon, Icon::blocked, tone);
            break;
        case MatingChip::Mark::family:
            paintIcon(p, icon, Icon::family, tone, true);
            break;
        case MatingChip::Mark::warning:
            paintIcon(p, icon, Icon::warning, tone);
            break;
        case MatingChip::Mark::arrowUp:
            paintIcon(p, icon, Icon::arrowUp, tone);
            break;
        case MatingChip::Mark::arrowDown:
            paintIcon(p, icon, Icon::arrowDown, tone);
            break;
        case MatingChip::Mark::none:
            break;
        }
        // The full markWidth comes off the icon's side, 3 more than the icon itself, which is the
        // gap between the two. The text is then centred in the rest.
        if (trailing)
            text.setRight(text.right() - markWidth);
        else
            text.setLeft(text.left() + markWidth);
    }
    p.setFont(font);
    p.setPen(palette::qt(c.color));
    p.drawText(text, Qt::AlignCenter, c.text);
}

} // namespace

// Keeps a reference to the model, which therefore has to outlive the delegate.
MatingTileDelegate::MatingTileDelegate(const MatingListModel &model, const UiEnvironment &env, QAbstractItemView *view)
    : CardListDelegate(env, view, 300)
    , m_model(model)
{
    // An opened or closed tile changes its height: the list measures it again.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &first, const QModelIndex &last) {
        // sizeHintChanged carries a single index, so a change over rows 2 to 4 is announced three
        // times.
        for (int row = first.row(); row <= last.row(); ++row)
            emit sizeHintChanged(m_model.index(row));
    });
}

// Makes the fonts on first use and again once the text scale differs from theirs. The reference
// holds until the next rebuild or forgetMeasures(); layouts store it, so they are kept as locals
// and never across calls.
const MatingTileFonts &MatingTileDelegate::fonts() const
{
    if (!m_fonts || m_fonts->scale != env().scale())
        m_fonts = std::make_shared<const MatingTileFonts>(env().scale());
    return *m_fonts;
}

std::optional<CardListDelegate::HeightKey> MatingTileDelegate::heightKeyOf(int row, int width) const
{
    // Heights of tiles are kept per cross, so that a new ranking of the same
    // candidates lays out at once; the text rows are measured each time.
    if (m_model.kindAt(row) != MatingListModel::RowKind::tile)
        return std::nullopt;
    // The row number is left out on purpose, as a cross may move to another row and keep its
    // height. The text scale is not in the key either, so kept heights have to be dropped when it
    // changes. Opening a tile switches the second part from 0 to 1 and so leads to another entry.
    return HeightKey{quintptr(m_model.crossAt(row)), m_model.tileAt(row).expanded ? 1 : 0, width};
}

// Measures with the same layout classes that painting uses, so a row is as tall as what is drawn
// in it, plus the outer gap.
int MatingTileDelegate::measureHeight(int row, int width) const
{
    if (m_model.kindAt(row) != MatingListModel::RowKind::tile)
        return textRowLayout(m_model, row, width, env().scale()).height();
    return MatingTileLayout(m_model.tileAt(row), width, fonts()).height();
}

void MatingTileDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Lives until paint() returns. Everything drawn below uses coordinates relative to the card's
    // origin, as the layouts give them.
    const CardPainting painting(*p, cardOrigin(option.rect));
    if (m_model.kindAt(index.row()) == MatingListModel::RowKind::tile)
        paintTile(*p, index.row(), option);
    else
        paintTextRow(*p, index.row());
}

void MatingTileDelegate::paintTile(QPainter &p, int row, const QStyleOptionViewItem &option) const
{
    const MatingTileData &d = m_model.tileAt(row);
    const MatingTileLayout layout(d, cardWidth(), fonts());

    const bool hovered = option.state & QStyle::State_MouseOver;
    // A one pixel pen is centred on its path, so the half pixel inset below puts the outline on
    // whole pixels within the card.
    p.setPen(QPen(palette::qt(hovered ? palette::outlineHover : palette::outline), 1));
    p.setBrush(palette::qt(palette::surface));
    p.drawRoundedRect(QRectF(layout.card()).adjusted(0.5, 0.5, -0.5, -0.5), metrics::cardRadius, metrics::cardRadius);

    p.setFont(layout.fonts().position);
    p.setPen(palette::qt(palette::good));
    p.drawText(layout.position(), Qt::AlignLeft | Qt::AlignVCenter, d.position);
    p.setFont(layout.fonts().name);
    p.setPen(palette::qt(palette::onSurface));
    // The name gets only the room between position and value, so it is the part that is shortened
    // when the line is full.
    p.drawText(layout.name(), Qt::AlignLeft | Qt::AlignVCenter,
               layout.fonts().nameFm.elidedText(d.name, Qt::ElideRight, layout.name().width()));
    p.setFont(layout.fonts().value);
    p.drawText(layout.value(), Qt::AlignRight | Qt::AlignVCenter, d.value);

    const QRectF bar = layout.bar();
    p.setPen(Qt::NoPen);
    p.setBrush(palette::qt(palette::trackGround));
    p.drawRoundedRect(bar, 2, 2);
    // A small share is still drawn at least as wide as the bar is high: 0.005 of a 300 wide, 4
    // high bar would be 1.5, and 4 is drawn. Zero draws the empty track alone.
    if (d.barFraction > 0) {
        p.setBrush(palette::qt(palette::good));
        p.drawRoundedRect(
            QRectF(bar.left(), bar.top(), std::max(bar.height(), bar.width() * d.barFraction), bar.height()), 2, 2);
    }

    const QFont chipFont = layout.fonts().chip;
    // The layout holds one rectangle per chip in the same order, with the MSTN bar's slot already
    // taken out, so one index serves both lists.
    for (std::size_t i = 0; i < d.chips.size(); ++i)
        paintChip(p, layout.chips()[i], d.chips[i], chipFont, layout.chipMarkWidth());
    if (d.hasMstnBar()) {
        const QRectF box = layout.mstnBar();
        // Each part is divided by the sum, so the parts need not add up to 1: parts 1, 2 and 1
        // over a width of 120 give 30, 60 and 30.
        const double total = d.mstnParts[0] + d.mstnParts[1] + d.mstnParts[2];
        const quint32 tones[3] = {palette::sprinterYellow, palette::good, palette::cyanBlue};
        QPainterPath clip;
        clip.addRoundedRect(box, box.height() / 2, box.height() / 2);
        // The clip rounds the outer ends of the three plain rectangles. Restoring the painter
        // afterwards keeps the clip from cutting off what is drawn next.
        p.save();
        p.setClipPath(clip);
        double x = box.left();
        for (int i = 0; i < 3; ++i) {
            const double w = box.width() * d.mstnParts[std::size_t(i)] / total;
            p.fillRect(QRectF(x, box.top(), w, box.height()), palette::qt(tones[i]));
            x += w;
        }
        p.restore();
    }

    if (!d.expanded)
        return;
    p.fillRect(layout.divider(), palette::qt(palette::outline));
    if (focusRing::marksItem(option))
        focusRing::paint(p, layout.card(), metrics::cardRadius);
    // The layout fills its details and reasons only for an expanded tile, one entry per line in
    // order, so these indexes are valid only past the return above.
    for (std::size_t i = 0; i < d.details.size(); ++i) {
        const MatingDetailLine &line = d.details[i];
        const MatingTileLayout::DetailLine &at = layout.details()[i];
        p.setFont(layout.fonts().label);
        p.setPen(palette::qt(palette::secondary));
        p.drawText(at.label, Qt::AlignLeft | Qt::AlignVCenter,
                   layout.fonts().labelFm.elidedText(line.label, Qt::ElideRight, at.label.width()));
        if (!at.help.isEmpty())
            paintIcon(p, at.help, Icon::info, palette::qt(palette::secondary));
        p.setFont(layout.fonts().detailValue);
        p.setPen(palette::qt(line.color));
        p.drawText(at.value, Qt::AlignRight | Qt::AlignVCenter, line.value);
    }
    p.setFont(layout.fonts().reason);
    p.setPen(palette::qt(palette::secondary));
    // Font and wrap flag match those the layout measured with; another choice could break lines
    // differently and outgrow the rectangle.
    for (qsizetype i = 0; i < d.reasons.size(); ++i)
        p.drawText(layout.reasons()[std::size_t(i)], Qt::TextWordWrap, d.reasons[i]);
}

// Each case has to set the fonts that textRowLayout() passed for the same kind, because the
// rectangles were measured with them.
void MatingTileDelegate::paintTextRow(QPainter &p, int row) const
{
    const double scale = env().scale();
    const MatingTextRowLayout layout = textRowLayout(m_model, row, cardWidth(), scale);
    switch (m_model.kindAt(row)) {
    case MatingListModel::RowKind::header:
        p.setFont(headerFont(scale));
        p.setPen(palette::qt(palette::onSurface));
        p.drawText(layout.title(), Qt::TextWordWrap, m_model.headerText());
        p.setFont(smallFont(scale));
        p.setPen(palette::qt(palette::secondary));
        p.drawText(layout.text(), Qt::TextWordWrap, m_model.headerNote());
        break;
    case MatingListModel::RowKind::herdNote:
        // This row was laid out with an empty title, so there is only the icon and the paragraph
        // beside it.
        paintIcon(p, layout.icon(), Icon::info, palette::qt(palette::secondary));
        p.setFont(noteFont(scale));
        p.setPen(palette::qt(palette::secondary));
        p.drawText(layout.text(), Qt::TextWordWrap, m_model.herdNote());
        break;
    default:
        p.setFont(typography::font(typography::Role::label, scale));
        p.setPen(palette::qt(palette::caution));
        p.drawText(layout.title(), Qt::TextWordWrap, m_model.noValueTitle());
        p.setFont(noteFont(scale));
        p.setPen(palette::qt(palette::lightGrey));
        p.drawText(layout.text(), Qt::TextWordWrap, m_model.noValueNames());
        break;
    }
}

// Reacts to mouse moves and releases over tiles. A move only updates the pointer; a release emits
// one signal at most. Other events, and text rows, are reported as not handled.
bool MatingTileDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    const bool move = event->type() == QEvent::MouseMove;
    if ((event->type() != QEvent::MouseButtonRelease && !move)
        || m_model.kindAt(index.row()) != MatingListModel::RowKind::tile)
        return false;
    // The test above lets through only moves and releases, which Qt delivers as QMouseEvent; the
    // cast depends on it.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const MatingTileData &d = m_model.tileAt(index.row());
    const MatingTileLayout layout(d, cardWidth(), fonts());
    const QPoint local = mouse->position().toPoint() - cardOrigin(option.rect);
    // Testing the card first keeps the enlarged area around a help icon from reaching outside it.
    // A closed tile has no help icons and gives -1.
    const int help = layout.card().contains(local) ? layout.helpAt(local) : -1;
    if (move) {
        // The help marks are links: the pointing hand shows over them.
        setPointer(help >= 0);
        return false;
    }
    // The gap under a card belongs to the row but not to the tile, so a release there does
    // nothing.
    if (mouse->button() != Qt::LeftButton || !layout.card().contains(local))
        return false;
    // The help icon wins over the tile around it, so asking for help does not also open or close
    // the tile.
    if (help >= 0)
        emit helpRequested(d.details[std::size_t(help)].helpId);
    else
        emit tileClicked(index.row());
    return true;
}

} // namespace sorvane
