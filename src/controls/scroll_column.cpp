#include "controls/scroll_column.h"

#include "theme/metrics.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace sorvane {

ScrollColumn::ScrollColumn(int maxWidth, QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop of its own for Tab (the controls inside are); a click on the page
    // still lets the keys scroll it.
    setFocusPolicy(Qt::ClickFocus);

    auto *outer = new QWidget;
    outer->setProperty("page", true);
    auto *row = new QHBoxLayout(outer);
    row->setContentsMargins(metrics::pagePadding, metrics::pagePadding, metrics::pagePadding, metrics::pagePadding);
    row->addStretch(0);
    m_body = new QWidget(outer);
    m_body->setMaximumWidth(maxWidth);
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_column = new QVBoxLayout(m_body);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(10);
    row->addWidget(m_body, 1);
    row->addStretch(0);
    setWidget(outer);
}

void ScrollColumn::keepRoomForScrollBar()
{
    if (m_keepRoom)
        return;
    m_keepRoom = true;
    // The bar is always there and takes its room from the start; with nothing to scroll it is disabled, and a
    // disabled bar paints no handle (style sheet).
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &ScrollColumn::updateScrollBarRoom);
    updateScrollBarRoom();
}

void ScrollColumn::updateScrollBarRoom()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setEnabled(bar->maximum() > bar->minimum());
}

} // namespace sorvane
