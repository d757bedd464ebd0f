#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace sorvane {

// The icons of the structure screen's title bar, drawn as vector shapes on a
// 24-unit grid like the interface's shared icons.
enum class StructureIcon {
    names, // a name tag; filled while names are shown
    resetZoom, // four corners pointing outwards
    display, // two sliders
    saveImage, // a picture with an arrow down
    help, // a question mark in a circle
};

void paintStructureIcon(QPainter &painter, const QRectF &box, StructureIcon icon, const QColor &color,
                        bool filled = false);
QIcon makeStructureIcon(StructureIcon icon, const QColor &color, int size, bool filled = false);

} // namespace sorvane
