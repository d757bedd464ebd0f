/*
 * Keeps the summed heights of blocks of 64 rows in a Fenwick tree, and for the rows inside a block
 * a mask of the measured ones and a map of their differences from the estimate. reset sets all
 * rows to the estimate; setMeasured then carries each change into the map, the total and the tree,
 * which must agree. top and rowAt cross whole blocks through the tree and look at single rows in
 * one block only.
 */
#include "controls/row_heights.h"

#include <bit>

namespace sorvane {

namespace {

// The number of blocks that tree node i sums up: 12 (binary 1100) gives 4, so node 12 covers
// blocks 9 to 12, counted from 1.
std::size_t lowestBit(std::size_t i)
{
    return i & (~i + 1);
}

} // namespace

void RowHeights::reset(int count, int estimate)
{
    m_count = qMax(0, count);
    m_estimate = estimate;
    m_total = (long long)estimate * m_count;
    const std::size_t blocks = std::size_t((m_count + kBlockRows - 1) / kBlockRows);
    m_measured.assign(blocks, 0);
    m_deltas.clear();
    m_blockTree.assign(blocks + 1, 0);
    // A node's sum is complete when its turn comes, so handing it to the parent builds the tree in
    // one pass.
    for (std::size_t i = 1; i <= blocks; ++i) {
        m_blockTree[i] += (long long)blockRows(int(i - 1)) * estimate;
        const std::size_t parent = i + lowestBit(i);
        if (parent <= blocks)
            m_blockTree[parent] += m_blockTree[i];
    }
}

int RowHeights::blockRows(int block) const
{
    return qMin(kBlockRows, m_count - block * kBlockRows);
}

bool RowHeights::isMeasured(int row) const
{
    return (m_measured[std::size_t(row / kBlockRows)] >> (row % kBlockRows)) & 1U;
}

int RowHeights::delta(int row) const
{
    if (!isMeasured(row))
        return 0;
    const auto it = m_deltas.find(row);
    return it == m_deltas.end() ? 0 : it->second;
}

int RowHeights::height(int row) const
{
    return m_estimate + delta(row);
}

long long RowHeights::top(int row) const
{
    const int block = row / kBlockRows;
    long long sum = 0;
    for (std::size_t i = std::size_t(block); i > 0; i &= i - 1)
        sum += m_blockTree[i];
    // The rows of its own block above it.
    const int first = block * kBlockRows;
    sum += (long long)(row - first) * m_estimate;
    // Lets top(count()) give the total: with 128 rows, row 128 falls in block 2, which has no
    // mask.
    if (std::size_t(block) < m_measured.size()) {
        quint64 above = m_measured[std::size_t(block)] & ((quint64(1) << (row - first)) - 1);
        for (; above; above &= above - 1)
            sum += delta(first + std::countr_zero(above));
    }
    return sum;
}

int RowHeights::rowAt(long long y) const
{
    if (y < 0 || y >= m_total)
        return -1;
    // The largest count of leading blocks whose heights sum to y or less.
    std::size_t blocks = 0;
    std::size_t step = 1;
    while (step * 2 < m_blockTree.size())
        step *= 2;
    for (; step > 0; step /= 2) {
        const std::size_t next = blocks + step;
        // A y equal to the sum lies on the first pixel of the next block, so these blocks are
        // passed over too.
        if (next < m_blockTree.size() && m_blockTree[next] <= y) {
            blocks = next;
            y -= m_blockTree[next];
        }
    }
    const int first = int(blocks) * kBlockRows;
    const int end = first + blockRows(int(blocks));
    for (int row = first; row < end; ++row) {
        const int h = height(row);
        if (y < h)
            return row;
        y -= h;
    }
    return -1;
}

void RowHeights::setMeasured(int row, int height)
{
    // Taken before the mask and the map change, as delta reads both: with an estimate of 20, going
    // from 25 to 30 is a change of 5, not 10.
    const int change = (height - m_estimate) - delta(row);
    m_measured[std::size_t(row / kBlockRows)] |= quint64(1) << (row % kBlockRows);
    if (height == m_estimate)
        m_deltas.erase(row);
    else
        m_deltas[row] = height - m_estimate;
    if (change == 0)
        return;
    m_total += change;
    for (std::size_t i = std::size_t(row / kBlockRows) + 1; i < m_blockTree.size(); i += lowestBit(i))
        m_blockTree[i] += change;
}

} // namespace sorvane
