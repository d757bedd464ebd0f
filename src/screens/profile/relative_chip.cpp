#include "screens/profile/relative_chip.h"

#include "theme/colors.h"

#include <QHBoxLayout>
#include <QPainter>

namespace sorvane {

RelativeChip::RelativeChip(const QString &relativeName, const QColor &ground, const QColor &border, QWidget *parent)
    : QAbstractButton(parent)
    , m_relativeName(relativeName)
    , m_ground(ground)
    , m_border(border)
{
    setObjectName(QStringLiteral("relativeChip"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // May shrink below its natural width: the name then ends in an ellipsis.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(relativeName);
    m_content = new QHBoxLayout(this);
    m_content->setContentsMargins(9, 4, 9, 4);
    m_content->setSpacing(5);
}

void RelativeChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_border, 1));
    p.setBrush(m_ground);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (underMouse()) {
        p.setPen(Qt::NoPen);
        p.setBrush(palette::withOpacity(palette::white, 0.06));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
}

void capChipWidths(const QWidget &root, int width)
{
    for (RelativeChip *chip : root.findChildren<RelativeChip *>()) {
        if (chip->maximumWidth() != width)
            chip->setMaximumWidth(width);
    }
}

} // namespace sorvane
