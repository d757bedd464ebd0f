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
    helix, // a double helix: animals still to genotype
    // The crossing screens' icons.
    bookmark, // filled: a flagged trait
    speed, // a speedometer
    weight, // a weight with a handle
    fitness, // a dumbbell
    diversity, // branching arrows
    trendUp,
    trendDown,
    tune, // three sliders
    arrowUp,
    arrowDown,
    clear, // a cross in a circle
    // The structure plot's title bar.
    nameTag, // filled while names are shown
    resetZoom, // four corners pointing outwards
    display, // two sliders
    saveImage, // a picture with an arrow down
    help, // a question mark in a circle
};

// Filled draws the solid variant where one exists (navigation's selected state).
void paintIcon(QPainter &painter, const QRectF &box, Icon icon, const QColor &color, bool filled = false);
// The icon as a QIcon drawn afresh at every pixel density it is shown at,
// size logical pixels square: asked for a larger picture it is drawn at that
// size in the middle, for a smaller one it shrinks to fit.
QIcon makeIcon(Icon icon, const QColor &color, int size, bool filled = false);

} // namespace sorvane
