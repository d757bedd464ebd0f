/*
 * Hands out each row's name to item views and the full card data to callers of rowAt. Both go
 * through the same lazily filled slots, so a row's texts are built once and then shared. A
 * language change empties the slots before it announces the rows, and the next read builds them in
 * the new language.
 */
#include "screens/priority/priority_list_model.h"

#include "controls/live.h"
#include "models/genotyping_priority.h"

namespace sorvane {

PriorityListModel::PriorityListModel(const GenotypingPriority &priority, const UiEnvironment &env, QObject *parent)
    : QAbstractListModel(parent)
    , m_priority(priority)
    , m_env(env)
    , m_rows(priority.rows.size())
{
    live::onLanguage(this, env, [this] {
        for (std::unique_ptr<PriorityRowData> &row : m_rows)
            row.reset();
        // With no rows the last index would be row -1, so an empty list announces nothing.
        if (!m_rows.empty())
            emit dataChanged(index(0), index(rowCount() - 1));
    });
}

int PriorityListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_priority.rows.size());
}

QVariant PriorityListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return rowAt(index.row()).name;
    return {};
}

const PriorityRowData &PriorityListModel::rowAt(int row) const
{
    // The slots are sized once, in the constructor, while rowCount follows m_priority; at() throws
    // for a row added later. The reference returned lasts until the next language change.
    std::unique_ptr<PriorityRowData> &cached = m_rows.at(std::size_t(row));
    if (!cached)
        cached = std::make_unique<PriorityRowData>(
            PriorityRowData::make(m_priority.rows[std::size_t(row)], m_env.language()));
    return *cached;
}

} // namespace sorvane
