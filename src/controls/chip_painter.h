#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace sorvane {

// Chips painted by list delegates, looking like the Chip widget: the text in
// its colour on the colour at low opacity with a faint border, or on a solid fill.
namespace chip {

inline constexpr int padX = 7;
inline constexpr int padY = 3;

QSize size(const QString &text, const QFont &font);
// fill 0: the tone at low opacity with a border; otherwise that solid fill.
void paint(QPainter &painter, const QRect &box, const QString &text, quint32 tone, quint32 fill, const QFont &font,
           double radius = 5);

// Places boxes of the given widths left to right from (x, y), wrapping at
// right; appends their rectangles and returns the bottom of the last line (y
// when there are none).
int flow(std::vector<QRect> &out, const std::vector<int> &widths, int height, int x, int y, int right, int gap);

} // namespace chip
} // namespace sorvane
