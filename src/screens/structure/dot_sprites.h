#pragma once

#include <QHash>
#include <QImage>
#include <QPointF>

class QPainter;

namespace sorvane {

// Filled, antialiased dots of one radius, drawn once per colour and quarter-
// pixel offset and then copied into place: thousands of dots cost thousands of
// small copies instead of thousands of shapes to rasterise. A dot lands within
// an eighth of a pixel of its exact centre, which no eye can tell apart.
class DotSprites
{
public:
    // devicePixelRatio: that of the device painted on, so dots stay sharp on dense screens.
    DotSprites(double radius, qreal devicePixelRatio);

    void draw(QPainter &painter, QPointF centre, quint32 argb);

private:
    static constexpr int kSteps = 4; // positions per pixel

    const QImage &sprite(quint32 argb, int stepX, int stepY);

    double m_radius;
    qreal m_ratio;
    int m_reach; // whole pixels from a sprite's corner to its dot's centre at offset 0
    QHash<quint64, QImage> m_sprites;
};

} // namespace sorvane
