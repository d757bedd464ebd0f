/*
 * Computes the geometry of the pedigree chart: columns, headings, boxes, brackets, fonts, and the
 * text and markers inside a box. Slots are numbered as in a binary tree, from 1 at the left, with
 * the parents of slot n at 2n and 2n + 1, so column and row follow from the number alone. cell
 * gives a slot its share of the column and box takes the gaps off; slotAt, bracket and layoutBox
 * build on box. Nothing is painted here: callers get rectangles and strings already cut to fit.
 */
#include "screens/pedigree/pedigree_tree_layout.h"

#include "theme/typography.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace sorvane {

namespace {

// One size per column, from left to right. If kColumns grows, both arrays need another entry, as a
// missing one would silently become 0.
constexpr std::array<double, PedigreeTreeLayout::kColumns> kNameSizes = {20, 15, 13, 12, 11};
constexpr std::array<double, PedigreeTreeLayout::kColumns> kInfoSizes = {13, 11, 11, 10, 10};
constexpr double kMarkerGap = 5; // between a name and its marker, and between markers
constexpr double kInfoGap = 3; // between the name and the information line

// Splits text into at most limit lines of the width, breaking between words
// only; the last line takes the rest of the text. A line that does not fit (a
// word longer than the width, or the rest) is cut with an ellipsis: a name is
// better read cut at its end than broken inside a word.
QStringList wrapLines(const QString &text, const QFont &font, double width, int limit, bool *cut)
{
    *cut = false;
    QStringList lines;
    const QFontMetricsF fm(font);
    if (limit <= 1) {
        const QString elided = fm.elidedText(text, Qt::ElideRight, width);
        *cut = elided != text;
        return {elided};
    }
    // One character replaces one character, so the line positions found in the copy are also valid
    // in text.
    QString forLayout = text;
    forLayout.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(forLayout, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // With a limit of 3, this is reached once two lines are stored. Only the start of the
        // third line is used: everything from there on is joined into one line and cut if too
        // long.
        if (lines.size() == limit - 1) {
            // The last allowed line holds whatever is left.
            const QString rest = text.mid(line.textStart()).simplified();
            const QString elided = fm.elidedText(rest, Qt::ElideRight, width);
            *cut = *cut || elided != rest;
            lines << elided;
            break;
        }
        const QString piece = text.mid(line.textStart(), line.textLength()).trimmed();
        const QString elided = fm.elidedText(piece, Qt::ElideRight, width);
        *cut = *cut || elided != piece;
        lines << elided;
    }
    layout.endLayout();
    // There must be at least one line, because layoutBox places the marker after the last name
    // rectangle.
    if (lines.isEmpty())
        lines << QString();
    return lines;
}

} // namespace

// With a minimum of 132, a width of 1000 gives columns of 200, while 500 would give 100 and is
// raised to 132, making the chart 660 wide.
PedigreeTreeLayout::PedigreeTreeLayout(int availableWidth, double textScale)
    : m_columnWidth(std::max(availableWidth / kColumns, minColumnWidth(textScale)))
    , m_scale(textScale)
{
}

int PedigreeTreeLayout::minColumnWidth(double textScale)
{
    // Larger text gets proportionally wider columns, so that names keep the
    // room they have at the normal size; the chart scrolls sideways instead.
    return int(std::lround(kMinColumnWidth * std::max(1.0, textScale)));
}

// Column c holds slots 2^c to 2^(c+1) - 1. Slot 5 is 101 in binary, three bits wide, so it lies in
// column 2. Slots of 0 or less are put in column 0.
int PedigreeTreeLayout::columnOf(int slot)
{
    return slot <= 0 ? 0 : std::bit_width(unsigned(slot)) - 1;
}

QRect PedigreeTreeLayout::heading(int column) const
{
    return {column * m_columnWidth, 0, m_columnWidth, kHeadingHeight};
}

// Each column splits the same height into twice as many cells as the one before. Slot 6 is in
// column 2, whose first slot is 4, so it takes the third of four quarters.
QRect PedigreeTreeLayout::cell(int slot) const
{
    const int column = columnOf(slot);
    const int first = 1 << column;
    const int height = kBoxesHeight >> column;
    return {column * m_columnWidth, kHeadingHeight + (slot - first) * height, m_columnWidth, height};
}

QRect PedigreeTreeLayout::box(int slot) const
{
    const QRect c = cell(slot);
    const int half = kColumnGap / 2;
    return c.adjusted(half, kRowGap / 2, -half, -kRowGap / 2);
}

// Reverses cell by division, then asks box, so a point in the gap between boxes gives -1. Negative
// x is refused first because division rounds towards zero and would put it in column 0.
int PedigreeTreeLayout::slotAt(QPoint point) const
{
    if (point.x() < 0 || point.y() < kHeadingHeight || point.y() >= kChartHeight)
        return -1;
    const int column = point.x() / m_columnWidth;
    if (column >= kColumns)
        return -1;
    const int height = kBoxesHeight >> column;
    const int slot = (1 << column) + (point.y() - kHeadingHeight) / height;
    return box(slot).contains(point) ? slot : -1;
}

// Meant for slots 1 to 15, whose parents still fall within the five columns. QRect::right() is the
// last pixel inside the box, hence the + 1 to start just outside it.
PedigreeTreeLayout::Bracket PedigreeTreeLayout::bracket(int slot) const
{
    const QRect child = box(slot);
    const QRect sire = box(2 * slot);
    const QRect dam = box(2 * slot + 1);
    const int spine = (child.right() + sire.left()) / 2;
    return {QPoint(child.right() + 1, child.center().y()), spine, QPoint(sire.left(), sire.center().y()),
            QPoint(dam.left(), dam.center().y())};
}

double PedigreeTreeLayout::nameSize(int column)
{
    return kNameSizes[std::size_t(std::clamp(column, 0, kColumns - 1))];
}

int PedigreeTreeLayout::nameLineLimit(int column)
{
    return column <= 2 ? 3 : 1;
}

QFont PedigreeTreeLayout::withStrategy(QFont font) const
{
    font.setStyleStrategy(m_styleStrategy);
    return font;
}

QFont PedigreeTreeLayout::nameFont(int column) const
{
    return withStrategy(typography::font(nameSize(column), QFont::Bold, m_scale));
}

QFont PedigreeTreeLayout::infoFont(int column) const
{
    return withStrategy(
        typography::font(kInfoSizes[std::size_t(std::clamp(column, 0, kColumns - 1))], QFont::Medium, m_scale));
}

QFont PedigreeTreeLayout::headingFont() const
{
    return withStrategy(typography::font(typography::Role::label, QFont::Bold, m_scale));
}

double PedigreeTreeLayout::markerDiameter(int column) const
{
    return (column <= 2 ? 18 : 14) * m_scale;
}

double PedigreeTreeLayout::beyondDiameter() const
{
    return 12 * m_scale;
}

PedigreeTreeLayout::BoxText PedigreeTreeLayout::layoutBox(int slot, const QString &name, bool withMarker,
                                                          const QString &info, int beyondCount, int infoLineLimit) const
{
    BoxText t;
    const int column = columnOf(slot);
    const QRectF b = box(slot);
    const double left = b.left() + kTextLeft;
    const double width = std::max(8.0, b.width() - kTextLeft - kTextRight);

    // The name leaves room for its marker on every line, so the marker always
    // fits right after the last line.
    const QFont nameF = nameFont(column);
    const QFontMetricsF nameFm(nameF);
    const double d = markerDiameter(column);
    // At scale 1 the marker takes 18 + 5 = 23 from the name's width in the first three columns,
    // and 14 + 5 = 19 in the others.
    const double nameWidth = std::max(8.0, width - (withMarker ? d + kMarkerGap : 0));
    t.nameLines = wrapLines(name, nameF, nameWidth, nameLineLimit(column), &t.nameCut);

    const QFont infoF = infoFont(column);
    const QFontMetricsF infoFm(infoF);
    const double bd = beyondDiameter();
    if (!info.isEmpty()) {
        bool infoCut = false;
        t.infoLines = wrapLines(info, infoF, width, infoLineLimit, &infoCut);
    } else if (beyondCount > 0) {
        // An empty line gives the markers a row to stand on when there is no information text.
        t.infoLines << QString();
    }
    const double lineHeight = nameFm.height();
    const double infoHeight = std::max(infoFm.height(), beyondCount > 0 ? bd : 0.0);
    const double blockHeight =
        t.nameLines.size() * lineHeight + (t.infoLines.isEmpty() ? 0 : kInfoGap + t.infoLines.size() * infoHeight);
    // Centres the block in the box, but never starts less than 2 below its top: a box of 60 with a
    // block of 58 would give 1, which becomes 2.
    double y = b.top() + std::max(2.0, (b.height() - blockHeight) / 2);

    for (const QString &line : t.nameLines) {
        t.nameLineRects.emplace_back(left, y, nameFm.horizontalAdvance(line), lineHeight);
        y += lineHeight;
    }
    if (withMarker) {
        const QRectF &last = t.nameLineRects.back();
        t.marker = QRectF(last.right() + kMarkerGap, last.center().y() - d / 2, d, d);
    }
    if (t.infoLines.isEmpty())
        return t;
    y += kInfoGap;
    for (qsizetype i = 0; i < t.infoLines.size(); ++i) {
        QString &line = t.infoLines[i];
        const bool last = i == t.infoLines.size() - 1;
        if (last && beyondCount > 0) {
            // The markers matter more than the text: the text gives way.
            const double markersWidth = beyondCount * (bd + 3) + (line.isEmpty() ? 0 : kMarkerGap);
            // Two markers at scale 1 need 2 * (12 + 3) + 5 = 35, so a width of 100 leaves 65 for
            // the text.
            line = infoFm.elidedText(line, Qt::ElideRight, std::max(0.0, width - markersWidth));
        }
        const double textWidth = line.isEmpty() ? 0 : infoFm.horizontalAdvance(line);
        t.infoLineRects.emplace_back(left, y, textWidth, infoHeight);
        if (last) {
            double x = left + textWidth + (line.isEmpty() ? 0 : kMarkerGap);
            for (int m = 0; m < beyondCount; ++m) {
                t.beyond.emplace_back(x, y + (infoHeight - bd) / 2, bd, bd);
                x += bd + 3;
            }
        }
        y += infoHeight;
    }
    return t;
}

} // namespace sorvane
