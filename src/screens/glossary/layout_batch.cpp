#include "screens/glossary/layout_batch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

namespace sorvane {

namespace {

bool hasChildWithLayout(const QWidget *widget)
{
    for (const QObject *child : widget->children()) {
        if (child->isWidgetType() && static_cast<const QWidget *>(child)->layout())
            return true;
    }
    return false;
}

} // namespace

LayoutBatch::LayoutBatch(QScrollArea *area)
    : m_area(area)
{
    // Breadth first, so that a layout comes after the layouts of its ancestors.
    // A widget whose children have no layouts of their own is laid out by its
    // own showing alone, so its layout is left alone.
    std::vector<QWidget *> level{area->widget()};
    while (!level.empty()) {
        std::vector<QWidget *> next;
        for (QWidget *widget : level) {
            QLayout *layout = widget->layout();
            if (!layout || !layout->isEnabled() || !hasChildWithLayout(widget))
                continue;
            layout->setEnabled(false);
            m_held.emplace_back(layout);
            for (QObject *child : widget->children()) {
                if (child->isWidgetType())
                    next.push_back(static_cast<QWidget *>(child));
            }
        }
        level = std::move(next);
    }
}

LayoutBatch::~LayoutBatch()
{
    // A layout learns that a child's height changed only once the child's own
    // layout has run, so every held layout and its widget forget their sizes
    // now; else an outer layout would place its children by their old heights
    // first, and again once they had grown.
    for (const QPointer<QLayout> &layout : m_held) {
        if (layout) {
            layout->setEnabled(true);
            layout->invalidate();
            layout->parentWidget()->updateGeometry();
        }
    }
    if (!m_area)
        return;
    // The scroll area sizes the scrolled widget to its new height first, as it
    // would later on the widget's request; then one pass from the top: each
    // layout places its children, whose layouts come later in the list and
    // place theirs. Hidden parts wait until they are shown.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(m_area, &request);
    for (const QPointer<QLayout> &layout : m_held) {
        if (layout && layout->parentWidget()->isVisible())
            layout->activate();
    }
}

} // namespace sorvane
