#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace sorvane {

// The interface's icons, drawn as vector shapes on a 24-unit grid so that they
// stay sharp at every scale and need no icon font.
enum class Icon {
    paw,
    swapArrows,
    tree,
    leaderboard,
    scatter,
    book,
    search,
    sort,
    info,
    close,
    back,
    share,
    download,
    check,
    listCheck,
    trophy,
    warning,
    blocked,
    family,
    chevronDown,
    chevronUp,
    chevronRight,
    plus,
    star,
    percent,
    sparkle,
    hourglass,
};

// Filled draws the solid variant where one exists (navigation's selected state).
void paintIcon(QPainter &painter, const QRectF &box, Icon icon, const QColor &color, bool filled = false);
// The icon as a QIcon drawn afresh at every size and pixel density it is shown
// at (size: the size it is meant for; any other is as sharp).
QIcon makeIcon(Icon icon, const QColor &color, int size, bool filled = false);

} // namespace sorvane
