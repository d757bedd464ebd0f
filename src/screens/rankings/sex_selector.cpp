/*
 * Keeps a list of switched-off segment indices beside the base selector's own state. Painting lets
 * the base draw first and lays a veil over the listed segments; a press on a listed segment stops
 * before it reaches the base. Switching a segment off does not change the current selection.
 */
#include "screens/rankings/sex_selector.h"

#include "theme/colors.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sorvane {

SexSelector::SexSelector(const UiEnvironment &env, QWidget *parent)
    : SegmentedSelector(env, parent)
{
}

void SexSelector::setSegmentEnabled(int index, bool enabled)
{
    // Leaving early keeps an index from entering the list twice, which would paint its veil twice
    // and make it denser.
    if (enabled == isSegmentEnabled(index))
        return;
    if (enabled)
        m_disabled.erase(std::remove(m_disabled.begin(), m_disabled.end(), index), m_disabled.end());
    else
        m_disabled.push_back(index);
    update();
}

bool SexSelector::isSegmentEnabled(int index) const
{
    return std::find(m_disabled.begin(), m_disabled.end(), index) == m_disabled.end();
}

void SexSelector::paintEvent(QPaintEvent *event)
{
    SegmentedSelector::paintEvent(event);
    // A switched-off segment is veiled with the selector's own ground.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::withOpacity(palette::surface, 0.65));
    for (const int index : m_disabled) {
        // Half the height as corner radius gives the veil fully round ends.
        const QRectF veil = QRectF(segmentRect(index)).adjusted(3, 3, -3, -3);
        p.drawRoundedRect(veil, veil.height() / 2, veil.height() / 2);
    }
}

void SexSelector::mousePressEvent(QMouseEvent *event)
{
    for (const int index : m_disabled) {
        if (segmentRect(index).contains(event->position().toPoint()))
            return;
    }
    SegmentedSelector::mousePressEvent(event);
}

} // namespace sorvane
