/*
 * Measures, places and draws chips straight onto a painter, with no widget for each: size gives
 * the box a text needs, flow turns the widths into rectangles, and paint fills one of them.
 */
#include "controls/chip_painter.h"

#include "theme/colors.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

namespace sorvane::chip {

QSize size(const QString &text, const QFont &font)
{
    // Long lists measure the same few chip texts over and over, and each
    // measure shapes the text again: the sizes are remembered per font and text.
    thread_local QHash<QString, QSize> sizes;
    constexpr qsizetype kRemembered = 20000;
    QString key = font.key();
    // The separator marks where the font key ends and the text begins, so two different pairs do
    // not run together into one key.
    key.append(QChar(u'\x1f')).append(text);
    if (const auto it = sizes.constFind(key); it != sizes.cend())
        return *it;
    const QFontMetrics fm(font);
    const QSize measured(fm.horizontalAdvance(text) + 2 * padX, fm.height() + 2 * padY);
    if (sizes.size() >= kRemembered)
        sizes.clear();
    sizes.insert(std::move(key), measured);
    return measured;
}

void paint(QPainter &p, const QRect &box, const QString &text, quint32 tone, quint32 fill, const QFont &font,
           double radius)
{
    p.setPen(QPen(palette::withOpacity(tone, fill ? 0.0 : 0.35), 1));
    p.setBrush(fill ? palette::qt(fill) : palette::withOpacity(tone, 0.12));
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setFont(font);
    p.setPen(palette::qt(tone));
    p.drawText(box, Qt::AlignCenter, text);
}

int flow(std::vector<QRect> &out, const std::vector<int> &widths, int height, int x, int y, int right, int gap)
{
    int cx = x;
    int cy = y;
    for (const int w : widths) {
        // The first box of a line stays there even when it is too wide. From x 0 with right 100
        // and gap 6, widths 50 and 60 wrap: the second would end at 56 + 60 = 116.
        if (cx > x && cx + w > right) {
            cx = x;
            cy += height + gap - 1;
        }
        out.emplace_back(cx, cy, w, height);
        cx += w + gap;
    }
    return widths.empty() ? y : cy + height;
}

} // namespace sorvane::chip
