/*
 * Computes where the parts of a plan row go and how tall the row is. columns places the columns
 * horizontally from the right edge inwards and splits the rest between the two names; the
 * constructor adds the vertical positions for one row's data. The font functions are shared with
 * the painter, so text is measured in the fonts it is drawn with.
 */
#include "screens/crosses/herd_plan/herd_plan_row_layout.h"

#include "controls/chip_painter.h"
#include "screens/crosses/herd_plan/herd_plan_row_data.h"
#include "theme/typography.h"

#include <QFontMetrics>

namespace sorvane {

namespace {
constexpr int kPadX = 12;
constexpr int kPadY = 9;
constexpr int kGap = 12;
constexpr int kLineGap = 2;
} // namespace

QFont HerdPlanRowLayout::nameFont(double scale)
{
    return typography::font(typography::Role::body, scale);
}

QFont HerdPlanRowLayout::valueFont(double scale)
{
    return typography::font(typography::Role::body, QFont::DemiBold, scale);
}

QFont HerdPlanRowLayout::noteFont(double scale)
{
    return typography::font(typography::Role::caption, scale);
}

QFont HerdPlanRowLayout::chipFont(double scale)
{
    return typography::font(typography::Role::caption, QFont::DemiBold, scale);
}

QFont HerdPlanRowLayout::headerFont(double scale)
{
    return typography::font(typography::Role::caption, scale);
}

HerdPlanRowLayout::Columns HerdPlanRowLayout::columns(int width, double scale, bool deltaFColumn)
{
    double value = 74 * scale;
    double deltaF = deltaFColumn ? 74 * scale : 0;
    double relative = 170 * scale;
    // On a narrow row the fixed columns give way, so that the names keep at
    // least two fifths of the room.
    const int gaps = deltaFColumn ? 4 : 3;
    // With width 800, scale 1 and ΔF, the room is 800 - 24 - 48 = 728. The fixed columns take 318
    // and leave 410 for the names, above the 291 required, so nothing shrinks.
    const int room = qMax(0, width - 2 * kPadX - gaps * kGap);
    const double fixed = value + deltaF + relative;
    if (room - fixed < 0.4 * room) {
        // Scales the fixed columns down to three fifths of the room. At width 400 the room is 328,
        // the factor about 0.62, and the columns become 46, 46 and 105, leaving 131 for the names.
        const double shrink = 0.6 * room / fixed;
        value *= shrink;
        deltaF *= shrink;
        relative *= shrink;
    }
    const int right = width - kPadX;
    Columns c;
    c.relative = QRect(right - qRound(relative), 0, qRound(relative), 0);
    c.deltaF = deltaFColumn ? QRect(c.relative.left() - kGap - qRound(deltaF), 0, qRound(deltaF), 0)
                            : QRect(c.relative.left(), 0, 0, 0);
    c.value = QRect((deltaFColumn ? c.deltaF.left() : c.relative.left()) - kGap - qRound(value), 0, qRound(value), 0);
    // Takes off the left padding, the gap between the names and the gap before the value. The
    // minimum of 2 keeps both widths from going negative on a very narrow row.
    const int names = qMax(2, c.value.left() - kGap - kPadX - kGap);
    const int mare = names * 9 / 20;
    c.mare = QRect(kPadX, 0, mare, 0);
    // QRect::right() is the last pixel inside the rectangle, hence the 1 before the gap.
    c.stallion = QRect(c.mare.right() + 1 + kGap, 0, names - mare, 0);
    return c;
}

HerdPlanRowLayout::HerdPlanRowLayout(const HerdPlanRowData &d, int width, double scale)
{
    const Columns c = columns(width, scale, d.deltaFColumn);
    const QFontMetrics nameFm(nameFont(scale));
    const QFontMetrics noteFm(noteFont(scale));
    const QFont chips = chipFont(scale);
    // The chip's height counts even in rows without a chip, so planned rows have equally tall
    // first lines.
    int lineHeight = qMax(nameFm.height(), chip::size(QString(), chips).height());
    const auto inLine = [&](const QRect &column) { return QRect(column.left(), kPadY, column.width(), lineHeight); };

    if (!d.planned()) {
        // The reason takes the place of the stallion and his figures.
        const QRect area(c.stallion.left(), kPadY, c.relative.right() - c.stallion.left() + 1, 0);
        // The very tall rectangle lets the width alone decide how the reason wraps, which gives
        // its full height.
        const int noteHeight =
            noteFm.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, d.note).height();
        // The mare's box grows with the reason, so her name, centred vertically when painted,
        // stands at the middle of a reason of several lines.
        lineHeight = qMax(lineHeight, noteHeight);
        m_mare = inLine(c.mare);
        m_note = QRect(area.left(), kPadY, area.width(), lineHeight);
        m_height = kPadY + lineHeight + kPadY;
        return;
    }

    m_mare = inLine(c.mare);
    m_stallion = inLine(c.stallion);
    m_value = inLine(c.value);
    if (d.deltaFColumn)
        m_deltaF = inLine(c.deltaF);
    if (!d.relative.isEmpty()) {
        const QSize size = chip::size(d.relative, chips);
        const int chipWidth = qMin(size.width(), c.relative.width());
        // Centred on the line, and never wider than its column; the painter shortens the text to
        // fit.
        m_relative = QRect(c.relative.left(), kPadY + (lineHeight - size.height()) / 2, chipWidth, size.height());
    }
    int bottom = kPadY + lineHeight;
    if (!d.note.isEmpty()) {
        // One line tall, as the painter shortens this note instead of wrapping it.
        m_note =
            QRect(c.stallion.left(), bottom + kLineGap, c.relative.right() - c.stallion.left() + 1, noteFm.height());
        bottom = m_note.bottom() + 1;
    }
    m_height = bottom + kPadY;
}

} // namespace sorvane
