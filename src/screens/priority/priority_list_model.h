#pragma once

#include "screens/priority/priority_row_data.h"
#include "services/ui_environment.h"

#include <QAbstractListModel>

#include <unordered_map>

namespace sorvane {

struct GenotypingPriority;

// The cards of the genotyping priority list. A card's texts are worked out
// when it is first needed and renewed after a change of language.
class PriorityListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    PriorityListModel(const GenotypingPriority &priority, const UiEnvironment &env, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const PriorityRowData &rowAt(int row) const;

private:
    const GenotypingPriority &m_priority;
    UiEnvironment m_env;
    // Only the cards seen, so that a list of a million rows costs little until it is scrolled.
    mutable std::unordered_map<int, PriorityRowData> m_rows;
};

} // namespace sorvane
