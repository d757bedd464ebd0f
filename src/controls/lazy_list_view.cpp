/*
 * Keeps one height per row in m_rows, measured or estimated, and answers every question of
 * geometry from it instead of from QListView's own layout. doItemsLayout fills m_rows; scrolling,
 * resizing and painting then lead to measureRowsInSight, which replaces the estimates in the
 * viewport and corrects the scroll value. After a model change, m_rows.count() can differ from
 * rowCount() until the queued layout has run, and painting and measuring in sight wait for the two
 * to agree. m_adjusting marks the scroll bar changes that must not start another round of
 * measuring.
 */
#include "controls/lazy_list_view.h"

#include <QAbstractItemDelegate>
#include <QHoverEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace sorvane {

LazyListView::LazyListView(QWidget *parent)
    : QListView(parent)
{
    // The scroll bar's value is used as a pixel offset throughout, so per-item scrolling would
    // break verticalOffset and all that builds on it.
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int LazyListView::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// Asks the delegate afresh and stores nothing; measureRow is the variant that remembers. It needs
// a model and a valid row, which the callers check first. A row without a delegate gets height 0.
int LazyListView::measure(int row) const
{
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    QAbstractItemDelegate *delegate = itemDelegateForIndex(index);
    if (!delegate)
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return delegate->sizeHint(option, index).height();
}

// Does nothing for a row already measured, so callers can pass whole ranges without paying twice.
// Measuring changes the tops of the rows below, so the scroll bar has to be updated afterwards.
void LazyListView::measureRow(int row)
{
    if (m_rows.isMeasured(row))
        return;
    m_rows.setMeasured(row, measure(row));
    ++m_measuredCount;
}

// Needs count above 0, since both branches measure at least one row. Short lists skip the sample
// because doItemsLayout measures them whole anyway.
void LazyListView::resetRows(int count)
{
    if (m_sampleRows == 0 || count <= kMeasuredAtOnce) {
        m_rows.reset(count, measure(0));
        return;
    }
    const int samples = qMin(m_sampleRows, count);
    std::vector<std::pair<int, int>> measured; // row, height
    measured.reserve(std::size_t(samples));
    long long sum = 0;
    for (int i = 0; i < samples; ++i) {
        // Spreads the sample evenly: 4 samples of 1000 rows take rows 0, 250, 500 and 750. The
        // product is formed in long long because i * count can exceed an int in a long list.
        const int row = int((long long)i * count / samples);
        measured.emplace_back(row, measure(row));
        sum += measured.back().second;
    }
    // Adding half the divisor rounds the mean to the nearest pixel: heights summing to 102 over 4
    // rows give 104 / 4 = 26. The sampled heights are stored only after this reset, which starts
    // all rows over at the estimate.
    m_rows.reset(count, int((sum + samples / 2) / samples));
    for (const auto &[row, height] : measured) {
        m_rows.setMeasured(row, height);
        ++m_measuredCount;
    }
}

// The order matters: the delegate is watched and m_rows filled before the base class runs, because
// its layout calls updateGeometries, which reads the total height. Rows in sight are measured
// last, once the scroll bar has a range.
void LazyListView::doItemsLayout()
{
    watchDelegate();
    const int count = rowCount();
    // Remembered so that resizeEvent can tell whether the rows were already laid out for the
    // present width.
    m_layoutWidth = viewport()->width();
    m_measuredCount = 0;
    if (count > 0 && model()->columnCount(rootIndex()) > 0) {
        resetRows(count);
        measureRow(0);
        if (count <= kMeasuredAtOnce) {
            for (int row = 1; row < count; ++row)
                measureRow(row);
        }
    } else {
        m_rows.reset(0, 0);
    }
    // Lays out nothing more: updates the scroll bar and repaints.
    QAbstractItemView::doItemsLayout();
    measureRowsInSight();
}

// Runs at each layout, so a replaced delegate is picked up then. The QPointer turns null when the
// old delegate is destroyed, which makes the disconnect below skip it.
void LazyListView::watchDelegate()
{
    QAbstractItemDelegate *delegate = itemDelegate();
    if (delegate == m_watchedDelegate)
        return;
    if (m_watchedDelegate)
        disconnect(m_watchedDelegate, &QAbstractItemDelegate::sizeHintChanged, this, nullptr);
    m_watchedDelegate = delegate;
    if (!delegate)
        return;
    // In place of the view's own answer, which lays every row out again.
    disconnect(delegate, &QAbstractItemDelegate::sizeHintChanged, this, nullptr);
    connect(delegate, &QAbstractItemDelegate::sizeHintChanged, this, &LazyListView::rowHeightChanged);
}

void LazyListView::rowHeightChanged(const QModelIndex &index)
{
    // A row not measured yet is measured when it comes into sight; rows that
    // do not match the model are laid out again soon anyway.
    if (!index.isValid() || index.parent() != rootIndex() || m_rows.count() != rowCount()
        || index.row() >= m_rows.count() || !m_rows.isMeasured(index.row()))
        return;
    const int offset = verticalOffset();
    // The anchor is the row at the top edge, and intoAnchor is how far the edge lies inside it.
    // With the offset at 130 and the anchor's top at 100 that is 30; if a row above grows by 20,
    // the top becomes 120 and the view scrolls to 150, showing the same pixels.
    const int anchor = m_rows.rowAt(offset);
    const long long intoAnchor = anchor >= 0 ? offset - m_rows.top(anchor) : 0;
    m_rows.setMeasured(index.row(), measure(index.row()));
    ++m_measuredCount;
    // The range has to grow before the value is set, or the scroll bar would cut the corrected
    // value to its old maximum.
    updateScrollBar();
    if (anchor >= 0)
        setScrollValue(int(std::clamp<long long>(m_rows.top(anchor) + intoAnchor, 0, verticalScrollBar()->maximum())));
    // A row that shrank may bring rows into sight.
    measureRowsInSight();
    viewport()->update();
}

// Measuring can move rows, which can uncover others that still have estimates, hence the repeated
// passes. It returns at once while m_adjusting is set, since the scroll changes it makes itself
// come back through scrollContentsBy.
void LazyListView::measureRowsInSight()
{
    if (m_adjusting || m_rows.count() != rowCount() || m_rows.count() == 0)
        return;
    // Each pass may bring further rows into sight; a few passes settle it.
    for (int pass = 0; pass < 16; ++pass) {
        const int offset = verticalOffset();
        const int first = m_rows.rowAt(offset);
        if (first < 0)
            break;
        // Widened before adding, because an offset near the int limit plus the viewport's height
        // would overflow.
        const long long bottom = (long long)offset + viewport()->height();
        // The first row in sight that was measured before keeps its place on screen.
        int anchor = -1;
        for (int row = first; row < m_rows.count() && m_rows.top(row) < bottom; ++row) {
            if (m_rows.isMeasured(row)) {
                anchor = row;
                break;
            }
        }
        // Taken before measuring, to be compared with the anchor's top afterwards. At offset 1000
        // with the anchor at 1040, a row between them that grows from 40 to 60 moves the anchor to
        // 1060; the shift of 20 scrolls to 1020, and the anchor stays 40 pixels below the edge.
        const long long anchorTop = anchor >= 0 ? m_rows.top(anchor) : 0;
        bool measured = false;
        for (int row = first; row < m_rows.count() && m_rows.top(row) < bottom; ++row) {
            if (!m_rows.isMeasured(row)) {
                measureRow(row);
                measured = true;
            }
        }
        if (!measured)
            break;
        updateScrollBar();
        const long long shift = anchor >= 0 ? m_rows.top(anchor) - anchorTop : 0;
        if (shift != 0)
            setScrollValue(int(offset + shift));
    }
    updateScrollBar();
}

// The range is the height that does not fit: 5000 pixels of rows in a 400 pixel viewport give 0 to
// 4600, and rows that all fit give 0. The total is a long long and is capped at the largest int
// the scroll bar can take.
void LazyListView::updateScrollBar()
{
    QScrollBar *bar = verticalScrollBar();
    const int page = viewport()->height();
    const long long range = qMax(0LL, m_rows.total() - page);
    // Narrowing the range can force the value down, which calls scrollContentsBy; the flag keeps
    // that from measuring in the middle of an update.
    m_adjusting = true;
    bar->setPageStep(page);
    if (m_rows.count() > 0)
        bar->setSingleStep(m_rows.height(0));
    bar->setRange(0, int(qMin<long long>(range, std::numeric_limits<int>::max())));
    m_adjusting = false;
}

void LazyListView::setScrollValue(int value)
{
    m_adjusting = true;
    verticalScrollBar()->setValue(value);
    m_adjusting = false;
}

void LazyListView::updateGeometries()
{
    updateScrollBar();
    horizontalScrollBar()->setRange(0, 0);
    // Skips QListView's own: it would lay the rows out.
    QAbstractItemView::updateGeometries();
}

int LazyListView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

// Moves the pixels already drawn, so that only the uncovered strip needs painting. A scroll from
// outside also measures the rows it brings in.
void LazyListView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
    if (!m_adjusting)
        measureRowsInSight();
}

// Compares with m_layoutWidth as well as the old size, so a layout already done at this width is
// not repeated.
void LazyListView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    // The rows' heights depend on the width; a new height only shows more rows.
    if (event->size().width() != event->oldSize().width() && m_layoutWidth != viewport()->width())
        scheduleDelayedItemsLayout();
    else
        measureRowsInSight();
}

QRect LazyListView::rowRect(int row) const
{
    return QRect(0, int(m_rows.top(row) - verticalOffset()), viewport()->width(), m_rows.height(row));
}

QRect LazyListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn()
        || index.row() >= m_rows.count())
        return QRect();
    return rowRect(index.row());
}

// The row found is checked against the model too, because m_rows may still hold rows the model has
// since removed.
QModelIndex LazyListView::indexAt(const QPoint &point) const
{
    if (!model() || point.x() < 0 || point.x() >= viewport()->width())
        return QModelIndex();
    const int row = m_rows.rowAt((long long)point.y() + verticalOffset());
    if (row < 0 || row >= rowCount())
        return QModelIndex();
    return model()->index(row, modelColumn(), rootIndex());
}

// Heights are settled before the target is computed: measuring afterwards would move the row away
// from the place asked for. Up to a page of rows is measured on each side, since any of them may
// end up beside it.
void LazyListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.row() >= m_rows.count())
        return;
    // The rows that can share the viewport with it, so that it lands where asked.
    const int page = viewport()->height();
    measureRow(index.row());
    for (int row = index.row() - 1, above = 0; row >= 0 && above < page; --row) {
        measureRow(row);
        above += m_rows.height(row);
    }
    for (int row = index.row() + 1, below = 0; row < m_rows.count() && below < page; ++row) {
        measureRow(row);
        below += m_rows.height(row);
    }
    const long long top = m_rows.top(index.row());
    const long long height = m_rows.height(index.row());
    const long long offset = verticalOffset();
    long long target = offset;
    switch (hint) {
    case EnsureVisible:
        if (top < offset)
            target = top;
        else if (top + height > offset + page)
            target = qMin(top, top + height - page);
        break;
    case PositionAtTop:
        target = top;
        break;
    case PositionAtBottom:
        target = top + height - page;
        break;
    case PositionAtCenter:
        // Splits the spare room evenly: a row of 50 at top 1000 in a page of 400 gives 1000 - 175
        // = 825.
        target = top - (page - height) / 2;
        break;
    }
    // The target may lie beyond the old range, so the range is renewed first. The value is set
    // without m_adjusting, so rows uncovered by the jump are measured as in an ordinary scroll.
    updateScrollBar();
    verticalScrollBar()->setValue(int(std::clamp<long long>(target, 0, verticalScrollBar()->maximum())));
}

// Stops at the first and last row without wrapping round. With no current item, End starts at the
// last row and every other action at the first.
QModelIndex LazyListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int count = rowCount();
    if (count == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(cursorAction == MoveEnd ? count - 1 : 0, modelColumn(), rootIndex());
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        row = qMax(0, row - 1);
        break;
    case MoveDown:
    case MoveNext:
        row = qMin(count - 1, row + 1);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MovePageUp: {
        // A page is counted in pixels, not rows: with rows of 40 and a viewport of 400, row 30 has
        // its top at 1200, and the row at 800 is row 20.
        const int above = m_rows.rowAt(qMax(0LL, m_rows.top(row) - viewport()->height()));
        row = qMax(0, above);
        break;
    }
    case MovePageDown: {
        const int below = m_rows.rowAt(m_rows.top(row) + viewport()->height());
        row = below < 0 ? count - 1 : below;
        break;
    }
    case MoveLeft:
    case MoveRight:
        break;
    }
    return model()->index(row, modelColumn(), rootIndex());
}

void LazyListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel() || m_rows.count() == 0)
        return;
    const QRect r = rect.normalized();
    int first = m_rows.rowAt((long long)r.top() + verticalOffset());
    int last = m_rows.rowAt((long long)r.bottom() + verticalOffset());
    // Nothing under the rectangle still passes an empty selection on, so that a command that
    // clears takes effect.
    if (first < 0 && last < 0) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    first = first < 0 ? 0 : first;
    last = last < 0 ? m_rows.count() - 1 : last;
    const QItemSelection selection(model()->index(first, modelColumn(), rootIndex()),
                                   model()->index(last, modelColumn(), rootIndex()));
    selectionModel()->select(selection, command);
}

// Walks only the part of each range that is in sight, so selecting a whole long list costs no more
// than a screenful of rows.
QRegion LazyListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const int firstInSight = qMax(0, m_rows.rowAt(verticalOffset()));
    const int lastInSight = m_rows.rowAt((long long)verticalOffset() + viewport()->height() - 1);
    // No row at the bottom edge means that the rows end above it, so the last row is the limit.
    const int end = lastInSight < 0 ? m_rows.count() - 1 : lastInSight;
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex())
            continue;
        for (int row = qMax(range.top(), firstInSight); row <= qMin(range.bottom(), end); ++row)
            region += rowRect(row);
    }
    return region;
}

void LazyListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    scheduleDelayedItemsLayout();
    QAbstractItemView::rowsInserted(parent, start, end);
}

// Called while the rows are still in the model. The layout is only queued, so it runs after the
// removal and sees the new count.
void LazyListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    scheduleDelayedItemsLayout();
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

// Stored heights stay as they are: a row whose new data changes its height is measured again only
// when the delegate emits sizeHintChanged or a layout runs.
void LazyListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

bool LazyListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Held as a persistent index, so the highlight stays with its item when rows are inserted
        // or removed above it.
        m_hover = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void LazyListView::paintEvent(QPaintEvent *event)
{
    if (!model() || m_rows.count() != rowCount() || m_rows.count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QRect area = event->rect();
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // The option is reused for all rows, so each row starts from this saved state; otherwise one
    // row's selection or focus would carry over to the next.
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const long long bottom = (long long)verticalOffset() + area.bottom();
    // Such rows are drawn at their estimated height for now. Measuring here would change the
    // scroll bar and the row positions in the middle of painting.
    bool unmeasured = false;
    for (int row = qMax(0, m_rows.rowAt((long long)verticalOffset() + area.top()));
         row < m_rows.count() && m_rows.top(row) <= bottom; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = rowRect(row);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = model()->flags(index) & Qt::ItemIsEnabled;
            if (!itemEnabled)
                option.state &= ~QStyle::State_Enabled;
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && current == index)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        if (QAbstractItemDelegate *delegate = itemDelegateForIndex(index))
            delegate->paint(&painter, option, index);
        unmeasured = unmeasured || !m_rows.isMeasured(row);
    }
    // Rows that came into sight without a scroll (the scroll bar's range
    // shrank): measured in the next turn of the event loop, then drawn again.
    if (unmeasured)
        QMetaObject::invokeMethod(
            this,
            [this] {
                measureRowsInSight();
                viewport()->update();
            },
            Qt::QueuedConnection);
}

} // namespace sorvane
