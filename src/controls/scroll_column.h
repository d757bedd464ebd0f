#pragma once

#include "theme/metrics.h"

#include <QScrollArea>

class QVBoxLayout;

namespace sorvane {

// A vertically scrolling column of content, centred and at most maxWidth wide
// so that text lines stay readable on a wide window.
class ScrollColumn : public QScrollArea
{
    Q_OBJECT
public:
    explicit ScrollColumn(int maxWidth = metrics::contentWidth, QWidget *parent = nullptr);
    QVBoxLayout *column() const { return m_column; }
    QWidget *body() const { return m_body; }
    // Keeps the scroll bar's room free while there is nothing to scroll, so that
    // the column does not move sideways when content that grows brings the bar.
    void keepRoomForScrollBar();

private:
    void updateScrollBarRoom();

    bool m_keepRoom = false;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_column = nullptr;
};

} // namespace sorvane
