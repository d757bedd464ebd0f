#pragma once

#include "data/herd_mating_plan.h"
#include "screens/crosses/herd_plan/herd_plan_row_data.h"
#include "services/ui_environment.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace sorvane {

// The rows of a season's plan, one per selected mare in the order selected.
// A row's texts are worked out when it is first needed and renewed after a
// change of language; a new plan replaces the rows at once.
class HerdPlanListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit HerdPlanListModel(const UiEnvironment &env, QObject *parent = nullptr);

    // hasCrosses: per row of the plan, whether any cross of that mare is on record.
    void setPlan(HerdMatingPlan plan, std::vector<bool> hasCrosses);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const HerdMatingPlan &plan() const { return m_plan; }
    const HerdPlanRowData &rowAt(int row) const;

private:
    UiEnvironment m_env;
    HerdMatingPlan m_plan;
    std::vector<bool> m_hasCrosses;
    mutable std::vector<std::optional<HerdPlanRowData>> m_rows;
};

} // namespace sorvane
