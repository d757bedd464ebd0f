#pragma once

#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace sorvane {

// The heights of a list's rows, where rows not measured yet count with an
// estimate: answers where a row starts and which row holds a position in
// logarithmic time. Its memory grows with the rows measured, not with the
// rows, so that a list of a million rows costs little until it is scrolled.
class RowHeights
{
public:
    // count rows, each estimated at estimate.
    void reset(int count, int estimate);

    int count() const { return m_count; }
    int estimate() const { return m_estimate; }
    // The sum of all heights.
    long long total() const { return m_total; }
    int height(int row) const;
    bool isMeasured(int row) const;
    // Where a row starts: the sum of the heights above it.
    long long top(int row) const;
    // The row whose span holds y; -1 above the first row or below the last.
    int rowAt(long long y) const;

    void setMeasured(int row, int height);

private:
    static constexpr int kBlockRows = 64; // one bit of a block's mask per row

    int blockRows(int block) const;
    int delta(int row) const; // measured minus estimated height

    int m_count = 0;
    int m_estimate = 0;
    long long m_total = 0;
    std::vector<long long> m_blockTree; // Fenwick tree over the blocks' heights, 1-based
    std::vector<quint64> m_measured; // per block, a bit per measured row
    std::unordered_map<int, int> m_deltas; // measured rows whose height differs from the estimate
};

} // namespace sorvane
