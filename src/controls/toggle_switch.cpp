/*
 * Paints a checkable button as a sliding switch, with the state kept by QAbstractButton and the
 * sizes taken from the text scale.
 */
#include "controls/toggle_switch.h"

#include "controls/live.h"
#include "theme/colors.h"

#include <QPainter>

namespace sorvane {

ToggleSwitch::ToggleSwitch(const UiEnvironment &env, QWidget *parent)
    : QAbstractButton(parent)
    , m_env(env)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    live::repaintOnTextScale(this, env);
}

QSize ToggleSwitch::sizeHint() const
{
    return QSize(m_env.scaled(44), m_env.scaled(24));
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool on = isChecked();
    // Inset by one pixel so the outline is not cut off at the widget's edge.
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = track.height() / 2;
    p.setPen(QPen(palette::qt(on ? palette::primary : underMouse() ? palette::muted : palette::outlineHover), 1));
    p.setBrush(on ? palette::qt(palette::seed) : palette::qt(palette::surfaceHigh));
    p.drawRoundedRect(track, radius, radius);
    // At 44 by 24 the track is 42 by 22 and the knob 16, with 3 pixels left around it: x is 4 when
    // off and 43 - 3 - 16 = 24 when on.
    const double knob = track.height() - 6;
    const double x = on ? track.right() - 3 - knob : track.left() + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(palette::qt(on ? palette::primary : palette::muted));
    // Set after the track is drawn, so only the knob fades.
    if (!isEnabled())
        p.setOpacity(0.5);
    p.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
}

} // namespace sorvane
