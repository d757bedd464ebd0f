/*
 * Serves the priority rows to the list view. rowAt builds a card's texts on first use and keeps
 * them in m_rows until a language change empties it.
 */
#include "screens/priority/priority_list_model.h"

#include "controls/live.h"
#include "models/genotyping_priority.h"

namespace sorvane {

PriorityListModel::PriorityListModel(const GenotypingPriority &priority, const UiEnvironment &env, QObject *parent)
    : QAbstractListModel(parent)
    , m_priority(priority)
    , m_env(env)
{
    live::onLanguage(this, env, [this] {
        // Emptied before the signal, so that a view reading back gets new texts. An empty list has
        // no valid last index to report.
        m_rows.clear();
        if (rowCount() > 0)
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
    auto it = m_rows.find(row);
    // References into an unordered_map survive later insertions, but not the clear on a language
    // change.
    if (it == m_rows.end())
        it = m_rows.emplace(row, PriorityRowData::make(m_priority.rows.at(std::size_t(row)), m_env.language())).first;
    return it->second;
}

} // namespace sorvane
