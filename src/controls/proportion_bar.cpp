/*
 * Paints a fraction as a rounded bar over a full-width track; the setters store their values and
 * ask for a repaint, and paintEvent works out the geometry from the current size.
 */
#include "controls/proportion_bar.h"

#include "theme/colors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sorvane {

ProportionBar::ProportionBar(QWidget *parent, int thickness)
    : QWidget(parent)
    , m_thickness(thickness)
    , m_fill(palette::good)
    , m_track(palette::trackGround)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProportionBar::setFraction(double fraction)
{
    // NaN is tested first because its comparisons are false, so clamp would let it through
    // unchanged.
    m_fraction = std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0);
    update();
}

void ProportionBar::setColors(quint32 fillArgb, quint32 trackArgb)
{
    m_fill = fillArgb;
    m_track = trackArgb;
    update();
}

QSize ProportionBar::sizeHint() const
{
    return QSize(80, m_thickness);
}

QSize ProportionBar::minimumSizeHint() const
{
    return QSize(10, m_thickness);
}

void ProportionBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF track(0, (height() - m_thickness) / 2.0, width(), m_thickness);
    const double radius = m_thickness / 2.0;
    p.setBrush(palette::qt(m_track));
    p.drawRoundedRect(track, radius, radius);
    // The fill is at least as wide as it is high, which keeps its ends round: on a track of 80 by
    // 4 pixels, 0.01 gives 4 pixels, not 0.8. A fraction of 0 leaves the bare track.
    if (m_fraction > 0) {
        p.setBrush(palette::qt(m_fill));
        p.drawRoundedRect(
            QRectF(track.left(), track.top(), std::max(track.height(), track.width() * m_fraction), track.height()),
            radius, radius);
    }
}

} // namespace sorvane
