/*
 * Draws a pedigree chart of headings, connecting brackets and boxes in a given set of colours, for
 * the screen or for paper. kindOf decides from the model what each slot shows, and both the
 * brackets and the boxes ask it, so lines and boxes agree. Positions, fonts and line breaks come
 * from the layout object. paint saves and restores the painter round the whole, so the caller's
 * pen and font survive. Slots are numbered from 1, and the parents of slot s are 2s and 2s + 1.
 */
#include "screens/pedigree/pedigree_chart_painter.h"

#include "l10n/texts/pedigree_texts.h"
#include "models/pedigree_graph.h"
#include "models/pedigree_tree_model.h"
#include "screens/pedigree/marker.h"
#include "theme/colors.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace sorvane {

namespace {

constexpr double kRadius = 6;
// Indexed by column. Column 0 has no heading, so a loop over the headings must start at 1 to avoid
// the null entry.
constexpr std::array<const Text *, PedigreeTreeLayout::kColumns> kHeadings = {
    nullptr, &texts::pedigree::generation1, &texts::pedigree::generation2, &texts::pedigree::generation3,
    &texts::pedigree::generation4};

} // namespace

PedigreeChartColors PedigreeChartColors::screen()
{
    return {.heading = palette::muted,
            .bracket = palette::chartLine,
            .boxFill = palette::surface,
            .boxFillHovered = palette::surfaceHigh,
            .boxOutline = palette::outline,
            .focalOutline = palette::accentGold,
            .focalName = palette::onSurface,
            .ancestorName = palette::accentGold,
            .info = palette::muted,
            .unknownOutline = palette::withAlpha(palette::outline, 0.8),
            .unknownFill = palette::withAlpha(palette::surface, 0.45),
            .unknownText = palette::darkGrey,
            .foalAccent = palette::accentGold};
}

// The hovered and the normal fill are the same here, so a hovered slot looks no different on
// paper.
PedigreeChartColors PedigreeChartColors::paper()
{
    return {.heading = palette::paperMuted,
            .bracket = palette::paperRule,
            .boxFill = palette::paperWhite,
            .boxFillHovered = palette::paperWhite,
            .boxOutline = palette::paperRule,
            .focalOutline = palette::paperAccent,
            .focalName = palette::paperInk,
            .ancestorName = palette::paperInk,
            .info = palette::paperMuted,
            .unknownOutline = palette::paperRule,
            .unknownFill = palette::paperWhite,
            .unknownText = palette::paperMuted,
            .foalAccent = palette::paperAccent};
}

PedigreeChartPainter::PedigreeChartPainter(const PedigreeGraph &graph, const TreeModel *model, Language language)
    : m_graph(graph)
    , m_model(model)
    , m_language(language)
{
}

PedigreeChartPainter::SlotKind PedigreeChartPainter::kindOf(int slot) const
{
    // Without a model each slot counts as empty, and the bounds keep indexes from outside the tree
    // away from the model.
    if (!m_model || slot < 1 || slot >= TreeModel::kSlotCount)
        return SlotKind::empty;
    if (m_model->slot(slot) >= 0)
        return SlotKind::node;
    if (slot == 1)
        return m_model->isProspective() ? SlotKind::foal : SlotKind::empty;
    // A parent slot is worth a box only when its child is shown.
    const int child = slot / 2;
    // Slot 6 has child 3: if slot 3 holds an animal, an empty 6 is drawn as an unknown parent,
    // otherwise it gets no box. A prospective foal has no node, so slot 1 is tested separately.
    const bool childShown = m_model->slot(child) >= 0 || (child == 1 && m_model->isProspective());
    return childShown ? SlotKind::unknownParent : SlotKind::empty;
}

QString PedigreeChartPainter::infoOf(int node) const
{
    if (!m_graph.contains(node))
        return {};
    QStringList firstPiece;
    // Year and sex glyph form one piece joined by a space, while the clone and embryo transfer
    // marks are pieces of their own; a missing part leaves no stray separator.
    if (const auto year = m_graph.born(node))
        firstPiece << QString::number(*year);
    if (const QString glyph = sexGlyph(m_graph.sex(node)); !glyph.isEmpty())
        firstPiece << glyph;
    QStringList pieces;
    if (!firstPiece.isEmpty())
        pieces << firstPiece.join(u' ');
    if (m_graph.isClone(node))
        pieces << texts::pedigree::cloneMark.in(m_language);
    if (m_graph.isEmbryoTransfer(node))
        pieces << texts::pedigree::embryoTransferMark.in(m_language);
    return pieces.join(QStringLiteral(" · "));
}

void PedigreeChartPainter::paint(QPainter &p, const PedigreeTreeLayout &l, const PedigreeChartColors &colors,
                                 int hovered) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(l.headingFont());
    p.setPen(palette::qt(colors.heading));
    for (int column = 1; column < PedigreeTreeLayout::kColumns; ++column)
        p.drawText(l.heading(column), Qt::AlignCenter, kHeadings[std::size_t(column)]->in(m_language));

    if (m_model) {
        // The brackets go first so that the boxes cover any line ends that reach under them.
        paintBrackets(p, l, colors);
        for (int slot = 1; slot < TreeModel::kSlotCount; ++slot)
            paintBox(p, l, colors, slot, hovered);
    }
    p.restore();
}

void PedigreeChartPainter::paintBrackets(QPainter &p, const PedigreeTreeLayout &l,
                                         const PedigreeChartColors &colors) const
{
    p.save();
    p.setPen(QPen(palette::qt(colors.bracket), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int slot = 1; slot < TreeModel::kFirstOuterSlot; ++slot) {
        const SlotKind kind = kindOf(slot);
        // An unknown parent gets a box but no bracket of its own, because its own parents count as
        // empty.
        if ((kind != SlotKind::node && kind != SlotKind::foal) || kindOf(2 * slot) == SlotKind::empty)
            continue;
        const PedigreeTreeLayout::Bracket b = l.bracket(slot);
        QPainterPath path;
        // Two strokes: a stub from the child to the spine, then from the sire to the spine, along
        // it, and out to the dam.
        path.moveTo(b.child);
        path.lineTo(b.spineX, b.child.y());
        path.moveTo(b.sire);
        path.lineTo(b.spineX, b.sire.y());
        path.lineTo(b.spineX, b.dam.y());
        path.lineTo(b.dam);
        p.drawPath(path);
    }
    p.restore();
}

void PedigreeChartPainter::paintBox(QPainter &p, const PedigreeTreeLayout &l, const PedigreeChartColors &colors,
                                    int slot, int hovered) const
{
    const SlotKind kind = kindOf(slot);
    if (kind == SlotKind::empty)
        return;
    const int column = PedigreeTreeLayout::columnOf(slot);
    // Half a pixel in on each side keeps a one pixel outline within the layout's box: a left edge
    // of 10 moves to 10.5 and the stroke covers 10 to 11.
    const QRectF box = QRectF(l.box(slot)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, kRadius, kRadius);

    if (kind == SlotKind::unknownParent) {
        p.setPen(QPen(palette::qt(colors.unknownOutline), 1, Qt::DashLine));
        p.setBrush(palette::qt(colors.unknownFill));
        p.drawPath(outline);
        p.setFont(l.nameFont(std::max(column, 3)));
        p.setPen(palette::qt(colors.unknownText));
        p.drawText(box, Qt::AlignCenter, texts::pedigree::unknownParent.in(m_language));
        return;
    }

    if (kind == SlotKind::foal) {
        p.setPen(QPen(palette::qt(colors.foalAccent), 2));
        p.setBrush(palette::qt(colors.boxFill));
        // The pen is two wide here, so another half pixel in keeps the stroke inside the same
        // edge.
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        const PedigreeTreeLayout::BoxText t = l.layoutBox(slot, texts::pedigree::foalBox.in(m_language), false,
                                                          texts::pedigree::foalBoxNote.in(m_language), 0, 3);
        paintText(p, l, colors, column, t, colors.foalAccent, {});
        return;
    }

    const int node = m_model->slot(slot);
    const std::optional<int> marker = m_model->markerOf(node);
    const quint32 fill = slot == hovered ? colors.boxFillHovered : colors.boxFill;
    // A marked box is painted in layers: the fill, the colour stripe clipped to the rounded
    // corners, and the border last so that it lies over the stripe's edge.
    if (marker) {
        const PedigreeMarker m = PedigreeMarker::at(*marker);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::qt(fill));
        p.drawPath(outline);
        p.save();
        p.setClipPath(outline);
        p.fillRect(QRectF(box.left(), box.top(), 4, box.height()), palette::qt(m.color));
        p.restore();
        p.setPen(QPen(palette::qt(m.color), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    } else {
        p.setPen(QPen(palette::qt(column == 0 ? colors.focalOutline : colors.boxOutline), 1));
        p.setBrush(palette::qt(fill));
        p.drawPath(outline);
    }

    const std::vector<int> &beyond = m_model->beyond(slot);
    // The layout is told whether the box has a marker and how many belong to ancestors beyond it,
    // and returns their places together with the text lines.
    const PedigreeTreeLayout::BoxText t =
        l.layoutBox(slot, m_graph.name(node).toUpper(), marker.has_value(), infoOf(node), int(beyond.size()));
    p.save();
    p.setClipPath(outline);
    paintText(p, l, colors, column, t, column == 0 ? colors.focalName : colors.ancestorName, beyond);
    if (marker) {
        const PedigreeMarker m = PedigreeMarker::at(*marker);
        paintMarker(p, t.marker, m.color, QString(m.letter));
    }
    p.restore();
}

void PedigreeChartPainter::paintText(QPainter &p, const PedigreeTreeLayout &l, const PedigreeChartColors &colors,
                                     int column, const PedigreeTreeLayout::BoxText &t, quint32 nameColor,
                                     const std::vector<int> &beyond)
{
    const QFont nameFont = l.nameFont(column);
    p.setFont(nameFont);
    p.setPen(palette::qt(nameColor));
    // drawText with a point takes the baseline, not the top: a line at top 20 with an ascent of 11
    // is drawn at 31.
    const double nameAscent = QFontMetricsF(nameFont).ascent();
    for (std::size_t i = 0; i < t.nameLineRects.size(); ++i)
        p.drawText(QPointF(t.nameLineRects[i].left(), t.nameLineRects[i].top() + nameAscent),
                   t.nameLines[qsizetype(i)]);
    const QFont infoFont = l.infoFont(column);
    p.setFont(infoFont);
    p.setPen(palette::qt(colors.info));
    // Two extra pixels and TextDontClip keep a last glyph slightly wider than its rectangle from
    // being cut off.
    for (std::size_t i = 0; i < t.infoLineRects.size(); ++i)
        p.drawText(t.infoLineRects[i].adjusted(0, 0, 2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   t.infoLines[qsizetype(i)]);
    // Stops at the shorter list, so no marker is painted without a place and no place is used
    // without a marker. The foal's box passes an empty list.
    for (std::size_t i = 0; i < t.beyond.size() && i < beyond.size(); ++i) {
        const PedigreeMarker m = PedigreeMarker::at(beyond[i]);
        paintMarker(p, t.beyond[i], m.color, QString(m.letter));
    }
}

} // namespace sorvane
