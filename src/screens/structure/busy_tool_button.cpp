/*
 * Swaps the normal button drawing for a rotating arc while busy. A looping animation writes the
 * current angle and asks for a repaint, and painting reads that angle; the busy flag decides which
 * drawing is used.
 */
#include "screens/structure/busy_tool_button.h"

#include "theme/colors.h"

#include <QPainter>
#include <QVariantAnimation>

namespace sorvane {

BusyToolButton::BusyToolButton(QWidget *parent)
    : QToolButton(parent)
    , m_spin(new QVariantAnimation(this))
{
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(900);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_angle = value.toDouble();
        update();
    });
}

void BusyToolButton::setBusy(bool busy)
{
    // A repeated call changes nothing, so clearing an idle button does not enable one that was
    // disabled elsewhere.
    if (busy == m_busy)
        return;
    m_busy = busy;
    setEnabled(!busy);
    if (busy)
        m_spin->start();
    else
        m_spin->stop();
    update();
}

void BusyToolButton::paintEvent(QPaintEvent *event)
{
    if (!m_busy) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double size = qMin(iconSize().width(), iconSize().height()) * 0.8;
    const QRectF arc(QPointF((width() - size) / 2, (height() - size) / 2), QSizeF(size, size));
    p.setPen(QPen(palette::qt(palette::primary), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the minus sign turns
    // the arc clockwise. At 90 degrees it starts at -1440 and spans 4320, three quarters of a
    // circle.
    p.drawArc(arc, int(-m_angle * 16), 270 * 16);
}

} // namespace sorvane
