/*
 * Snaps a dot's centre to a quarter-pixel grid, then copies a cached image for that colour and
 * offset, rasterising it on first use.
 */
#include "screens/structure/dot_sprites.h"

#include "theme/colors.h"

#include <QPainter>

#include <cmath>

namespace sorvane {

// The extra pixel leaves room for the offset of up to three quarters: radius 2.5 gives a reach of
// 4 and a side of 9, and the dot's right edge comes to 7.25 at most.
DotSprites::DotSprites(double radius, qreal devicePixelRatio)
    : m_radius(std::max(radius, 0.0))
    , m_ratio(devicePixelRatio > 0 ? devicePixelRatio : 1)
    , m_reach(int(std::ceil(m_radius)) + 1)
{
}

const QImage &DotSprites::sprite(quint32 argb, int stepX, int stepY)
{
    // Both steps lie in 0 to 3, so they fit their own bytes below the colour and keys cannot
    // collide.
    const quint64 key = (quint64(argb) << 16) | quint64(stepX << 8) | quint64(stepY);
    auto it = m_sprites.find(key);
    if (it != m_sprites.end())
        return *it;
    const int side = 2 * m_reach + 1;
    QImage image(QSize(side, side) * m_ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::qt(argb));
    p.drawEllipse(QPointF(m_reach + double(stepX) / kSteps, m_reach + double(stepY) / kSteps), m_radius, m_radius);
    p.end();
    return *m_sprites.insert(key, image);
}

void DotSprites::draw(QPainter &painter, QPointF centre, quint32 argb)
{
    // The whole pixel at or left of the centre and the nearest quarter within it.
    const double stepsX = std::round(centre.x() * kSteps);
    const double stepsY = std::round(centre.y() * kSteps);
    // Flooring keeps the step non-negative left of zero too: -0.3 rounds to -1 quarter, giving
    // cell -1 and step 3, that is -0.25.
    const double cellX = std::floor(stepsX / kSteps);
    const double cellY = std::floor(stepsY / kSteps);
    const int stepX = int(stepsX - cellX * kSteps);
    const int stepY = int(stepsY - cellY * kSteps);
    painter.drawImage(QPointF(cellX - m_reach, cellY - m_reach), sprite(argb, stepX, stepY));
}

} // namespace sorvane
