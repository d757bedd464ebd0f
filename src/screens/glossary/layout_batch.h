#pragma once

#include <QPointer>

#include <vector>

class QLayout;
class QScrollArea;
class QWidget;

namespace sorvane {

// Holds back the layouts of what a scroll area scrolls while many of its
// widgets show or hide, then lays it out once, from the top down. Showing a
// widget lays out every visible ancestor at once; with dozens of widgets shown
// in a row that is dozens of passes over the whole column, where one would do.
class LayoutBatch
{
public:
    // The layouts held back: the scrolled widget's and those of its
    // descendants that have child widgets with layouts of their own.
    explicit LayoutBatch(QScrollArea *area);
    ~LayoutBatch();

    LayoutBatch(const LayoutBatch &) = delete;
    LayoutBatch &operator=(const LayoutBatch &) = delete;

private:
    QPointer<QScrollArea> m_area;
    std::vector<QPointer<QLayout>> m_held; // top-down
};

} // namespace sorvane
