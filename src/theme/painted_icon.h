#pragma once

#include <QIcon>
#include <QRectF>

#include <functional>

class QPainter;

namespace sorvane {

// Draws an icon's shapes into a square box of any size.
using IconPainter = std::function<void(QPainter &painter, const QRectF &box)>;

// An icon drawn afresh for every size and pixel density it is asked for, so it
// stays sharp at 125 %, 150 % or 200 % and on a monitor plugged in later;
// disabled and selected looks come from the style, as for a picture icon.
QIcon paintedIcon(IconPainter paint);

} // namespace sorvane
