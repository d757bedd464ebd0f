#pragma once

#include <QIcon>
#include <QRectF>

#include <functional>

class QPainter;

namespace sorvane {

// Draws an icon's shapes into a square box of any size.
using IconPainter = std::function<void(QPainter &painter, const QRectF &box)>;

// An icon of side logical pixels drawn afresh for every pixel density it is
// asked for, so it stays sharp at 125 %, 150 % or 200 % and on a monitor
// plugged in later. In a larger space it is drawn at its size in the middle; in
// a smaller one it shrinks to fit. Disabled and selected looks come from the
// style, as for a picture icon.
QIcon paintedIcon(IconPainter paint, int side);

} // namespace sorvane
