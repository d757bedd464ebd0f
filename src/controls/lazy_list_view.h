#pragma once

#include "controls/row_heights.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>

namespace sorvane {

// A list of painted rows of differing heights that measures a row only when
// it comes into sight: rows not yet seen count with an estimate (the first
// row's height, or the mean of a sample of rows), so that opening or resizing
// a list of a million rows costs no pass over its rows. A list of up to
// kMeasuredAtOnce rows is measured whole when it is laid out, so its scroll
// bar is exact from the start. When rows above the top of the viewport turn
// out taller or shorter than estimated, the rows in sight stay where they
// are; so do they when the delegate says a row's height changed, which
// measures that row again and no other. Rows are one column, top to bottom,
// as wide as the viewport; the delegate answers for their heights and paints
// them.
class LazyListView : public QListView
{
    Q_OBJECT
public:
    static constexpr int kMeasuredAtOnce = 500;

    explicit LazyListView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

    // How many rows have been measured since the last layout (for tests and benchmarks).
    int measuredRowCount() const { return m_measuredCount; }

    // Rows of a list longer than kMeasuredAtOnce not measured yet count with
    // the mean height of this many rows spread evenly over it (measured when
    // it is laid out) instead of the first row's height, so that the scroll
    // bar comes close to the real length of a list whose first row is unlike
    // the rest. 0, the default, estimates with the first row.
    void setSampledEstimate(int sampleRows) { m_sampleRows = qMax(0, sampleRows); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;

private:
    int rowCount() const;
    int measure(int row) const;
    void measureRow(int row);
    // Starts count rows over at the estimate; the rows sampled for it are measured.
    void resetRows(int count);
    // Follows the delegate's word that a row's height changed.
    void watchDelegate();
    // Measures the row again if it was measured; the first row in sight keeps its place.
    void rowHeightChanged(const QModelIndex &index);
    // Measures the rows in sight and keeps the rows seen before in place.
    void measureRowsInSight();
    // The scroll bar's range and steps from the rows' heights.
    void updateScrollBar();
    void setScrollValue(int value);
    QRect rowRect(int row) const;

    RowHeights m_rows;
    int m_measuredCount = 0;
    int m_sampleRows = 0;
    int m_layoutWidth = -1;
    bool m_adjusting = false;
    QPersistentModelIndex m_hover;
    QPointer<QAbstractItemDelegate> m_watchedDelegate;
};

} // namespace sorvane
