#include "controls/drop_down.h"

#include "theme/colors.h"
#include "theme/icons.h"

#include <QListView>
#include <QPainter>

#include <algorithm>

namespace sorvane {

DropDown::DropDown(QWidget *parent)
    : QComboBox(parent)
{
    // A list view of our own, so that the style sheet reaches the popup's rows.
    setView(new QListView(this));
    setCursor(Qt::PointingHandCursor);
}

void DropDown::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double size = std::min(18, height() - 8);
    paintIcon(p, QRectF(width() - size - 10, (height() - size) / 2, size, size), Icon::chevronDown,
              palette::qt(palette::secondary));
}

} // namespace sorvane
