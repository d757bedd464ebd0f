/*
 * Serves a mating plan as list rows whose texts are computed on first use and then cached. A new
 * plan replaces rows, flags and cache inside one model reset, so the three keep the same length. A
 * change of language empties the cache but leaves the plan alone.
 */
#include "screens/crosses/herd_plan/herd_plan_list_model.h"

#include "controls/live.h"

namespace sorvane {

HerdPlanListModel::HerdPlanListModel(const UiEnvironment &env, QObject *parent)
    : QAbstractListModel(parent)
    , m_env(env)
{
    live::onLanguage(this, env, [this] {
        // The cache is emptied before the signal, as a view may ask for the new texts while
        // handling it.
        std::fill(m_rows.begin(), m_rows.end(), std::nullopt);
        if (!m_rows.empty())
            emit dataChanged(index(0), index(rowCount() - 1));
    });
}

void HerdPlanListModel::setPlan(HerdMatingPlan plan, std::vector<bool> hasCrosses)
{
    beginResetModel();
    m_plan = std::move(plan);
    m_hasCrosses = std::move(hasCrosses);
    // Fits the flags to the rows: with 5 rows and 3 flags the last two count as having crosses.
    m_hasCrosses.resize(m_plan.rows.size(), true);
    m_rows.assign(m_plan.rows.size(), std::nullopt);
    endResetModel();
}

void HerdPlanListModel::clear()
{
    setPlan({}, {});
}

int HerdPlanListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_plan.rows.size());
}

QVariant HerdPlanListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return rowAt(index.row()).mare;
    if (role == Qt::AccessibleTextRole) {
        const HerdPlanRowData &d = rowAt(index.row());
        QStringList parts{d.mare};
        for (const QString &part : {d.stallion, d.value, d.deltaF, d.relative, d.note}) {
            if (!part.isEmpty())
                parts << part;
        }
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

const HerdPlanRowData &HerdPlanListModel::rowAt(int row) const
{
    // The returned reference points into this cache, so it holds only until the next plan or
    // change of language.
    std::optional<HerdPlanRowData> &cached = m_rows.at(std::size_t(row));
    if (!cached) {
        const std::size_t i = std::size_t(row);
        // Used when the plan has no first choice for this row; an unplanned mare with crosses then
        // reads as filtered.
        const HerdPlanRow noChoice{m_plan.rows[i].mare, nullptr, std::nullopt};
        cached =
            HerdPlanRowData::make(m_plan.rows[i], i < m_plan.firstChoices.size() ? m_plan.firstChoices[i] : noChoice,
                                  m_plan.criterion, m_hasCrosses[i], m_env.language());
    }
    return *cached;
}

} // namespace sorvane
