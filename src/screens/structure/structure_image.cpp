/*
 * Paints the plot and a text footer into one image and encodes it as PNG. render calls picture,
 * which lets the painter draw the plot and then stacks the title, the lines and the warning
 * downwards. Each text goes through drawClampedText, whose returned height places the next one.
 */
#include "screens/structure/structure_image.h"

#include "theme/colors.h"
#include "theme/typography.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace sorvane {

namespace {

constexpr double kTextLeft = 36;
// Leaves the same margin on both sides: 1600 - 36 - 1528 = 36.
constexpr double kTextWidth = 1528;
constexpr double kTitleTop = 1028;
constexpr double kLineGap = 8;
constexpr int kMaxLines = 2;

} // namespace

// maxLines must be at least 1, because the cut path asks for line maxLines - 1.
double drawClampedText(QPainter &p, const QString &text, const QFont &font, QPointF topLeft, double width, int maxLines)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    int count = 0;
    bool cut = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line beyond the limit is created only to learn that text is left over; it is not
        // drawn.
        if (count == maxLines) {
            cut = true;
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++count;
    }
    layout.endLayout();

    if (!cut) {
        layout.draw(&p, topLeft);
        return y;
    }
    // The last allowed line holds the rest of the text, cut with "…".
    const QFontMetricsF metrics(font);
    double lineTop = 0;
    for (int i = 0; i < maxLines - 1; ++i) {
        const QTextLine line = layout.lineAt(i);
        line.draw(&p, topLeft);
        lineTop = line.y() + line.height();
    }
    const QTextLine last = layout.lineAt(maxLines - 1);
    // Elides everything from the start of the last allowed line, not just what fitted there. Line
    // breaks and runs of spaces are first reduced to single spaces, as the rest is drawn on one
    // line.
    const QString rest = metrics.elidedText(text.mid(last.textStart()).simplified(), Qt::ElideRight, width);
    p.save();
    p.setFont(font);
    // drawText takes the baseline, so the ascent is added to the line's top.
    p.drawText(QPointF(topLeft.x(), topLeft.y() + lineTop + last.ascent()), rest);
    p.restore();
    return y;
}

QImage StructureImage::picture(const QStringList &lines, const StructurePainter &painter, const QString &title,
                               const std::optional<QString> &warning)
{
    QImage image(kSize, QImage::Format_RGB32); // opaque: the PNG holds no alpha channel
    image.fill(palette::qt(palette::structureImageGround));
    QPainter p(&image);
    painter.paint(p, QSizeF(kSize.width(), kPlotHeight));

    // Filled after the plot, so it covers whatever the painter drew below 1010.
    p.fillRect(QRect(0, kPlotHeight, kSize.width(), kSize.height() - kPlotHeight),
               palette::qt(palette::structureImageFooter));
    p.setRenderHint(QPainter::TextAntialiasing);
    double y = kTitleTop;
    const auto line = [&](const QString &text, const QFont &font, quint32 argb) {
        p.setPen(palette::qt(argb));
        // A title 50 high starting at 1028 puts the next text at 1028 + 50 + 8 = 1086.
        y += drawClampedText(p, text, font, QPointF(kTextLeft, y), kTextWidth, kMaxLines) + kLineGap;
    };
    line(title, typography::font(typography::Role::pictureTitle, 1.0), palette::white);
    const QFont body = typography::font(typography::Role::title, QFont::Normal, 1.0);
    for (const QString &text : lines)
        line(text, body, palette::structureImageLine);
    if (warning)
        line(*warning, body, palette::structureImageWarning);
    p.end();
    return image;
}

QByteArray StructureImage::render(const QStringList &lines, const StructurePainter &painter, const QString &title,
                                  const std::optional<QString> &warning)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave some bytes behind; returning a new empty array lets the export job
    // recognise the failure.
    if (!picture(lines, painter, title, warning).save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace sorvane
