/*
 * Checks a list view that measures rows only as they come into sight, and the RowHeights structure
 * that answers where a row starts and which row lies at a given height. RowHeights is compared
 * with plain sums over a vector. The view tests use a delegate whose heights follow from row and
 * width, so exact positions can be computed apart from the view, and which counts how often it is
 * asked. Scrolling, resizing, growing rows and keys then have to keep positions exact for the rows
 * in sight, while the number of measures stays small.
 */
#include "controls/lazy_list_view.h"
#include "controls/row_heights.h"

#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <map>
#include <numeric>
#include <random>

namespace sorvane {
namespace {

// The plain sums the heights' answers must match.
struct Reference
{
    std::vector<int> heights;
    // The sum of the heights before the row, so top(count) is the height of the whole list.
    long long top(int row) const { return std::accumulate(heights.begin(), heights.begin() + row, 0LL); }
    // A row owns the pixels from its top up to, but not including, its end, so a row of height 0
    // is never the answer. With heights 10, 0 and 5, y = 9 gives row 0 and y = 10 gives row 2.
    // Anything outside the content gives -1.
    int rowAt(long long y) const
    {
        long long start = 0;
        for (int row = 0; row < int(heights.size()); ++row) {
            if (y >= start && y < start + heights[std::size_t(row)])
                return row;
            start += heights[std::size_t(row)];
        }
        return -1;
    }
};

TEST(RowHeights, AnswersTopsAndRowsLikePlainSumsAfterEveryMeasure)
{
    struct Case
    {
        int count;
        int estimate;
    };
    for (const Case c : {Case{0, 20}, Case{1, 20}, Case{7, 15}, Case{64, 30}, Case{1000, 12}}) {
        RowHeights rows;
        rows.reset(c.count, c.estimate);
        Reference reference{std::vector<int>(std::size_t(c.count), c.estimate)};
        // Seeded with the count, so a failing step comes back with the same heights on the next
        // run.
        std::mt19937 random(unsigned(c.count));
        // Step 0 checks the bare estimates. Twice as many draws as rows means that rows are
        // measured again, so replacing an earlier height is covered too. With no rows only step 0
        // runs, and the modulo below is never reached with 0.
        for (int step = 0; step <= 2 * c.count; ++step) {
            if (step > 0) {
                // Heights of 0 too: a row may be measured as empty.
                const int row = int(random() % unsigned(c.count));
                const int height = int(random() % 50);
                rows.setMeasured(row, height);
                reference.heights[std::size_t(row)] = height;
                EXPECT_TRUE(rows.isMeasured(row));
            }
            const long long total = reference.top(c.count);
            ASSERT_EQ(rows.total(), total) << c.count << " rows, step " << step;
            // Row may reach the count itself, one past the last row, where top() must equal the
            // total. The stride keeps the long case quick: 1000 rows are checked in steps of 76.
            for (int row = 0; row <= c.count; row += qMax(1, c.count / 13))
                ASSERT_EQ(rows.top(row), reference.top(row)) << "row " << row << " of " << c.count;
            // Includes both ends and points beyond them. For an empty list the total is 0 and each
            // of these must give -1.
            for (const long long y : {-1LL, 0LL, 1LL, total / 3, total / 2, total - 1, total, total + 5})
                ASSERT_EQ(rows.rowAt(y), reference.rowAt(y)) << "y " << y << " of " << total;
        }
    }
}

TEST(RowHeights, RowsNotMeasuredCountWithTheEstimate)
{
    RowHeights rows;
    rows.reset(1'000'000, 40);
    EXPECT_EQ(rows.total(), 40'000'000);
    EXPECT_FALSE(rows.isMeasured(500'000));
    rows.setMeasured(10, 100);
    // Rows 0 to 10 lie above row 11. Ten count 40 and row 10 counts 100 in place of 40, which
    // makes 500.
    EXPECT_EQ(rows.top(11), 11 * 40 + 60);
    EXPECT_EQ(rows.rowAt(rows.top(999'999)), 999'999);
    // The last pixel is total - 1; the total itself already lies past the last row.
    EXPECT_EQ(rows.rowAt(rows.total() - 1), 999'999);
}

// Rows whose height depends on the row and on the width they get; every
// measure is counted.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Heights go 20, 30, 40 in turn, and each row is 15 px taller below a width of 300. Row 5 is
    // 40 px high at 400 and 55 at 250. Tests that narrow the view must cross 300, or no height
    // changes.
    static int heightOf(int row, int width) { return 20 + (row % 3) * 10 + (width < 300 ? 15 : 0); }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measures;
        const auto grown = growth.find(index.row());
        const int extra = grown == growth.end() ? 0 : grown->second;
        // The height follows the viewport's width and not the option's, so it agrees with
        // exactTop(). The growth comes on top and is unknown to heightOf() and exactTop().
        return QSize(option.rect.width(), heightOf(index.row(), view->viewport()->width()) + extra);
    }
    // Makes a row taller (as a card that opens) and says so, as delegates do.
    void grow(const QModelIndex &index, int pixels)
    {
        // The new height must be in place before the signal, because a slot may ask for the size
        // hint at once. Repeated calls for one row add up.
        growth[index.row()] += pixels;
        emit sizeHintChanged(index);
    }
    // Must be set before the delegate is given to the view, since sizeHint() uses it without a
    // check.
    QAbstractItemView *view = nullptr;
    // Mutable because sizeHint() is const and still has to count.
    mutable int measures = 0;
    std::map<int, int> growth;
};

// A shown view with its model and delegate, laid out by the time the constructor ends, so a test
// can read positions at once. Rows are named by their number. The sample size is set before the
// model, so that it is in force from the first estimate.
struct LazyList
{
    explicit LazyList(int rows, QSize size = QSize(400, 300), int sampleRows = 0)
    {
        view.setSampledEstimate(sampleRows);
        QStringList names;
        names.reserve(rows);
        for (int row = 0; row < rows; ++row)
            names << QString::number(row);
        model.setStringList(names);
        view.setModel(&model);
        delegate->view = &view;
        view.setItemDelegate(delegate);
        view.resize(size);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        QApplication::processEvents();
    }
    // Where a row starts in the content when every row above it is measured.
    long long exactTop(int row) const
    {
        // Uses the viewport's width at the time of the call, so after a resize it gives the new
        // positions.
        long long top = 0;
        for (int r = 0; r < row; ++r)
            top += CountingDelegate::heightOf(r, view.viewport()->width());
        return top;
    }

    QStringListModel model;
    LazyListView view;
    // Declared after the view because its initialiser takes the view as parent, which also deletes
    // it.
    CountingDelegate *delegate = new CountingDelegate(&view);
};

TEST(LazyListView, ALongListMeasuresOnlyTheRowsInSight)
{
    LazyList list(100'000);
    EXPECT_LT(list.delegate->measures, 40) << "a 300 px viewport shows about a dozen rows";
    const int width = list.view.viewport()->width();
    for (int row = 0; row < 10; ++row) {
        const QModelIndex index = list.model.index(row);
        const QRect rect = list.view.visualRect(index);
        EXPECT_EQ(rect.top(), list.exactTop(row)) << "row " << row;
        EXPECT_EQ(rect.height(), CountingDelegate::heightOf(row, width));
        EXPECT_EQ(list.view.indexAt(rect.center()), index);
    }
    EXPECT_FALSE(list.view.indexAt(QPoint(-1, 5)).isValid());

    // The last row comes into sight measured, at the bottom of the viewport.
    const QModelIndex last = list.model.index(99'999);
    list.view.scrollTo(last);
    QApplication::processEvents();
    const QRect lastRect = list.view.visualRect(last);
    EXPECT_EQ(lastRect.height(), CountingDelegate::heightOf(99'999, width));
    // QRect::bottom() is the last pixel inside the rectangle, hence the height less one.
    EXPECT_EQ(lastRect.bottom(), list.view.viewport()->height() - 1);
    EXPECT_EQ(list.view.verticalScrollBar()->value(), list.view.verticalScrollBar()->maximum());
    EXPECT_LT(list.delegate->measures, 80);
}

TEST(LazyListView, RowsMeasuredAboveTheViewportLeaveTheRowsInSightInPlace)
{
    LazyList list(100'000);
    QScrollBar *bar = list.view.verticalScrollBar();
    // Jumps to the middle, past rows that have never been measured and still count with the
    // estimate.
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    const QModelIndex seen = list.view.indexAt(QPoint(10, 100));
    ASSERT_TRUE(seen.isValid());
    const int seenTop = list.view.visualRect(seen).top();
    // Upwards past rows estimated at the first row's height (20 px) that measure up to 40 px.
    for (int step = 1; step <= 5; ++step) {
        // The value is read afresh on each step. A row estimated at 20 px that measures 40 moves
        // the rows below it by 20, so the bar's value has to rise by as much for them to stay put;
        // a value kept from before would be stale.
        bar->setValue(bar->value() - 30);
        QApplication::processEvents();
        EXPECT_EQ(list.view.visualRect(seen).top(), seenTop + 30 * step) << "step " << step;
    }
    const QModelIndex top = list.view.indexAt(QPoint(10, 0));
    EXPECT_EQ(list.view.visualRect(top).height(), CountingDelegate::heightOf(top.row(), list.view.viewport()->width()))
        << "the rows that came into sight are measured";
}

TEST(LazyListView, AShortListIsMeasuredWholeAndFollowsTheWidth)
{
    LazyList list(LazyListView::kMeasuredAtOnce);
    QScrollBar *bar = list.view.verticalScrollBar();
    const int rows = LazyListView::kMeasuredAtOnce;
    EXPECT_EQ(bar->maximum(), list.exactTop(rows) - list.view.viewport()->height())
        << "the scroll bar is exact from the start";
    EXPECT_EQ(bar->singleStep(), CountingDelegate::heightOf(0, list.view.viewport()->width()));

    list.view.resize(250, 300);
    QApplication::processEvents();
    // Lets short timers fire as well as queued events before the new layout is read.
    QTest::qWait(1);
    QApplication::processEvents();
    // Without a width below 300 the heights would be the old ones, and the checks below would pass
    // without a new measure.
    ASSERT_LT(list.view.viewport()->width(), 300);
    EXPECT_EQ(bar->maximum(), list.exactTop(rows) - list.view.viewport()->height())
        << "measured again at the new width";
    EXPECT_EQ(list.view.visualRect(list.model.index(5)).top(), list.exactTop(5));
}

TEST(LazyListView, ASampledEstimateBringsALongListsLengthCloseToItsRealOne)
{
    // Rows are 20, 30 and 40 px in turn: the first row's height makes the list a third too short.
    struct Case
    {
        int rows;
        int sampleRows;
        double maxError; // of the estimated total, as a fraction of the real one
    };
    // With an estimate of 20 px, 100,000 rows come to 2,000,000 px against about 3,000,000 real
    // ones, an error of a third, just within 0.34. Sampling 32 rows has to bring that down to 2%.
    // A list short enough to be measured whole allows no error.
    for (const Case c : {Case{100'000, 0, 0.34}, Case{100'000, 32, 0.02}, Case{3'009, 32, 0.05},
                         Case{LazyListView::kMeasuredAtOnce, 32, 0.0}}) {
        LazyList list(c.rows, QSize(400, 300), c.sampleRows);
        QScrollBar *bar = list.view.verticalScrollBar();
        const double exact = double(list.exactTop(c.rows));
        // The bar's maximum is the content's height less one viewport, so adding the viewport back
        // gives the estimated total.
        const double estimated = double(bar->maximum() + list.view.viewport()->height());
        EXPECT_LE(std::abs(estimated - exact) / exact, c.maxError) << c.rows << " rows, sample " << c.sampleRows;
        if (c.rows > LazyListView::kMeasuredAtOnce) {
            EXPECT_LT(list.view.measuredRowCount(), 40 + c.sampleRows) << "no pass over " << c.rows << " rows";
        }
        // Whatever the estimate, the rows in sight at the top are measured and lie exactly where
        // they should.
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(list.view.visualRect(list.model.index(row)).top(), list.exactTop(row))
                << "row " << row << " of " << c.rows << ", sample " << c.sampleRows;
    }
}

TEST(LazyListView, ARowThatGrowsPushesTheRowsBelowItAndLeavesTheRowsInSightInPlace)
{
    // A row in sight and a row above the viewport (measured when it was in
    // sight), in a long list and in one measured whole.
    struct Case
    {
        int rows;
        int rowFromTop; // the growing row, from the first row in sight
    };
    for (const Case c : {Case{100'000, 2}, Case{100'000, -3}, Case{300, 2}, Case{300, -3}}) {
        // A fresh list for each case, so that neither growth nor measures carry over.
        LazyList list(c.rows);
        QScrollBar *bar = list.view.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        QApplication::processEvents();
        // Rows are at most 40 px high, so 200 px further down leaves at least three rows above the
        // viewport that were measured while in sight. The case with -3 needs such a row.
        bar->setValue(bar->value() + 200);
        QApplication::processEvents();
        const QModelIndex first = list.view.indexAt(QPoint(10, 0));
        const QModelIndex growing = list.model.index(first.row() + c.rowFromTop);
        const QModelIndex below = list.model.index(growing.row() + 1);
        const int firstTop = list.view.visualRect(first).top();
        const int belowTop = list.view.visualRect(below).top();
        const int height = list.view.visualRect(growing).height();
        // Taken only now, because measuring rows on the way here changes the total and with it the
        // maximum.
        const int maximum = bar->maximum();
        const int measuresBefore = list.delegate->measures;

        list.delegate->grow(growing, 50);
        QApplication::processEvents();

        const std::string label = std::to_string(c.rows) + " rows, row " + std::to_string(c.rowFromTop);
        EXPECT_EQ(list.view.visualRect(growing).height(), height + 50) << label;
        EXPECT_EQ(bar->maximum(), maximum + 50) << label;
        if (c.rowFromTop > 0) {
            EXPECT_EQ(list.view.visualRect(first).top(), firstTop) << label;
            EXPECT_EQ(list.view.visualRect(below).top(), belowTop + 50) << label;
        } else {
            // The content above became 50 px taller, so this holds only if the scroll value rose
            // by 50 as well.
            EXPECT_EQ(list.view.visualRect(first).top(), firstTop) << label << ": the rows in sight stay";
        }
        EXPECT_LE(list.delegate->measures - measuresBefore, 3) << label << ": the row alone is measured again";
    }
}

TEST(LazyListView, KeysMoveTheCurrentRowAndKeepItInSight)
{
    LazyList list(10'000);
    list.view.setFocus();
    list.view.setCurrentIndex(list.model.index(0));
    QTest::keyClick(&list.view, Qt::Key_Down);
    EXPECT_EQ(list.view.currentIndex().row(), 1);
    QTest::keyClick(&list.view, Qt::Key_End);
    // End jumps to a row that was never in sight, so it has to be measured before it can be shown
    // in full.
    EXPECT_EQ(list.view.currentIndex().row(), 9'999);
    EXPECT_TRUE(list.view.viewport()->rect().contains(list.view.visualRect(list.view.currentIndex())));
    QTest::keyClick(&list.view, Qt::Key_PageUp);
    EXPECT_LT(list.view.currentIndex().row(), 9'999);
    // No row is lower than 20 px, so a 300 px page spans about 15 rows at most. The bound leaves a
    // little room and still catches a jump of several pages.
    EXPECT_GT(list.view.currentIndex().row(), 9'980);
    QTest::keyClick(&list.view, Qt::Key_Home);
    EXPECT_EQ(list.view.currentIndex().row(), 0);
    EXPECT_EQ(list.view.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace sorvane
