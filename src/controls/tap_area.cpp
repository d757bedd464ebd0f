#include "controls/tap_area.h"

#include "theme/colors.h"

#include <QPainter>

namespace sorvane {

TapArea::TapArea(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TapArea::paintEvent(QPaintEvent *)
{
    if (!underMouse())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color::withOpacity(color::white, 0.04));
    p.drawRoundedRect(rect(), 8, 8);
}

} // namespace sorvane
