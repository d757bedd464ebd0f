#pragma once

#include <QAbstractItemView>
#include <QString>

#include <optional>
#include <utility>

class QListView;
class QWidget;

namespace sorvane::paintedList {

// How a list's rows are measured.
enum class Rows {
    uniform, // every row as high as the first
    atOnce, // all rows when the list is laid out
    inBatches, // the first batch at once, the rest in later turns of the event loop
    inSight, // each row when it first comes into sight (LazyListView)
};

struct Setup
{
    Setup(QString name, Rows how)
        : objectName(std::move(name))
        , rows(how)
    {
    }
    // For Rows::inBatches.
    Setup &inBatchesOf(int size)
    {
        batchSize = size;
        return *this;
    }
    // For Rows::inSight: rows not seen yet count with the mean height of
    // sampleRows rows spread over a long list rather than the first row's (32
    // rows put the mean within a few per cent for cards of a few kinds, for
    // the cost of measuring them).
    Setup &withSampledEstimate(int sampleRows = 32)
    {
        estimateSample = sampleRows;
        return *this;
    }
    // Scrolls by rows, not by pixels.
    Setup &perItem()
    {
        scrollPerPixel = false;
        return *this;
    }
    // Hover looks and the pointing hand over links follow the pointer.
    Setup &followingPointer()
    {
        followsPointer = true;
        return *this;
    }
    Setup &selecting(QAbstractItemView::SelectionMode mode)
    {
        selection = mode;
        return *this;
    }
    // The space above the first row.
    Setup &withPaddingTop(int pixels)
    {
        paddingTop = pixels;
        return *this;
    }

    QString objectName;
    Rows rows;
    int batchSize = 100;
    int estimateSample = 0;
    bool scrollPerPixel = true;
    bool followsPointer = false;
    QAbstractItemView::SelectionMode selection = QAbstractItemView::NoSelection;
    std::optional<int> paddingTop;
};

// A list view for a painted delegate, set up before its model arrives: a
// change of scroll mode asks where the first row is, which would lay out every
// row at once. Lists whose rows differ in height follow the view's width.
QListView *create(QWidget *parent, const Setup &setup);

} // namespace sorvane::paintedList
