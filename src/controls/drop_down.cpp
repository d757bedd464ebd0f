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
    setCursor(Qt::PointingHandCursor);
}

void DropDown::showPopup()
{
    // A list view of our own, so that the style sheet reaches the popup's
    // rows. Made when the list first opens: a screen holds several drop-downs,
    // and the popup's frame and view are most of what each costs to build.
    if (!m_ownView) {
        m_ownView = true;
        setView(new QListView(this));
    }
    QComboBox::showPopup();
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
