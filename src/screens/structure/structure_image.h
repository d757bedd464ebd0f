#pragma once

#include "screens/structure/structure_painter.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace sorvane {

// The exported picture of the structure plot: 1600 × 1200 pixels, the plot in
// the top 1010 and a footer band with the title, the given lines and an
// optional warning, each on at most two lines.
class StructureImage
{
public:
    static constexpr QSize kSize{1600, 1200};
    static constexpr int kPlotHeight = 1010;

    static QImage picture(const QStringList &lines, const StructurePainter &painter, const QString &title,
                          const std::optional<QString> &warning);
    // The picture encoded as PNG; empty when encoding fails.
    static QByteArray render(const QStringList &lines, const StructurePainter &painter, const QString &title,
                             const std::optional<QString> &warning);
};

// Draws the text from the top-left point within the width on at most
// maxLines lines, the last one cut with "…" when the text is longer, and
// returns the height drawn.
double drawClampedText(QPainter &painter, const QString &text, const QFont &font, QPointF topLeft, double width,
                       int maxLines);

} // namespace sorvane
