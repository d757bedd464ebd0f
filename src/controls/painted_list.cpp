/*
 * Builds a list view from a Setup: the way rows are measured picks the class and the layout mode,
 * a LazyListView getting its sample size while its own type is still at hand, and the other
 * options are then set through the common QListView pointer.
 */
#include "controls/painted_list.h"

#include "controls/lazy_list_view.h"

#include <QListView>

namespace sorvane::paintedList {

QListView *create(QWidget *parent, const Setup &setup)
{
    QListView *list = nullptr;
    if (setup.rows == Rows::inSight) {
        auto *lazy = new LazyListView(parent);
        lazy->setSampledEstimate(setup.estimateSample);
        list = lazy;
    } else {
        list = new QListView(parent);
    }
    list->setObjectName(setup.objectName);
    if (setup.scrollPerPixel)
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    switch (setup.rows) {
    case Rows::uniform:
        list->setUniformItemSizes(true);
        break;
    case Rows::atOnce:
        list->setResizeMode(QListView::Adjust);
        list->setLayoutMode(QListView::SinglePass);
        break;
    case Rows::inBatches:
        list->setResizeMode(QListView::Adjust);
        list->setLayoutMode(QListView::Batched);
        list->setBatchSize(setup.batchSize);
        break;
    case Rows::inSight:
        break;
    }
    if (setup.followsPointer)
        list->setMouseTracking(true);
    list->setSelectionMode(setup.selection);
    list->setSpacing(0);
    // Tests whether a padding was given, not its value: 0 still sets a style sheet, while no
    // padding leaves the list's style alone.
    if (setup.paddingTop)
        list->setStyleSheet(QStringLiteral("QListView { padding-top: %1px; }").arg(*setup.paddingTop));
    return list;
}

} // namespace sorvane::paintedList
