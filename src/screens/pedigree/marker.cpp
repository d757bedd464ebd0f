/*
 * Paints a letter on a filled circle, either straight onto a given painter or as a widget of fixed
 * size that follows the text scale. The widget asks for its space through sizeHint, and paintEvent
 * centres the circle in it.
 */
#include "screens/pedigree/marker.h"

#include "controls/live.h"
#include "theme/colors.h"
#include "theme/typography.h"

#include <QPainter>

#include <cmath>

namespace sorvane {

void paintMarker(QPainter &painter, const QRectF &circle, quint32 argb, const QString &letter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::qt(argb));
    painter.drawEllipse(circle);
    // The letter's pixel size is 0.58 of the diameter; the scale is already in it.
    painter.setFont(typography::font(0.58 * circle.height(), QFont::Bold, 1.0));
    painter.setPen(palette::qt(palette::markerLetter));
    painter.drawText(circle, Qt::AlignCenter, letter);
    painter.restore();
}

Marker::Marker(const UiEnvironment &env, quint32 argb, const QString &letter, double diameter, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_color(argb)
    , m_letter(letter)
    , m_diameter(diameter)
{
    setObjectName(QStringLiteral("marker"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    live::repaintOnTextScale(this, env);
}

QSize Marker::sizeHint() const
{
    // Rounded up so that the circle fits: diameter 18 at scale 1.25 is 22.5, and the widget asks
    // for 23.
    const int d = int(std::ceil(m_diameter * m_env.scale()));
    return {d, d};
}

void Marker::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Takes the unrounded diameter, which leaves 0.25 on each side in that example.
    const double d = m_diameter * m_env.scale();
    paintMarker(p, QRectF((width() - d) / 2, (height() - d) / 2, d, d), m_color, m_letter);
}

} // namespace sorvane
