#include "data/herd_mating_plan_crosses.h"

#include "models/cross_result.h"
#include "models/name_key.h"
#include "models/pedigree_cross_table.h"

namespace sorvane {

HerdPlanCrosses::HerdPlanCrosses(const std::vector<CrossResult> &crosses)
    : m_crosses(&crosses)
{
    // Names as written → the mare's group and the stallion's key.
    QHash<QString, int> groupOfMareName;
    QHash<QString, QString> keyOfStallionName;
    const QString *lastMare = nullptr;
    int lastGroup = -1;
    const QString *lastStallion = nullptr;
    m_stallionKeys.reserve(crosses.size());
    for (const CrossResult &cross : crosses) {
        if (!lastMare || cross.mare != *lastMare) {
            auto named = groupOfMareName.find(cross.mare);
            if (named == groupOfMareName.end()) {
                auto keyed = m_groupOfMare.find(nameKey(cross.mare));
                if (keyed == m_groupOfMare.end()) {
                    keyed = m_groupOfMare.insert(nameKey(cross.mare), int(m_groups.size()));
                    m_groups.emplace_back();
                }
                named = groupOfMareName.insert(cross.mare, keyed.value());
            }
            lastMare = &cross.mare;
            lastGroup = named.value();
        }
        m_groups[std::size_t(lastGroup)].push_back(&cross);
        if (lastStallion && cross.stallion == *lastStallion) {
            m_stallionKeys.push_back(m_stallionKeys.back());
            continue;
        }
        auto named = keyOfStallionName.find(cross.stallion);
        if (named == keyOfStallionName.end())
            named = keyOfStallionName.insert(cross.stallion, nameKey(cross.stallion));
        m_stallionKeys.push_back(named.value());
        lastStallion = &cross.stallion;
    }
}

const std::vector<const CrossResult *> &HerdPlanCrosses::ofMare(const QString &mareKey) const
{
    static const std::vector<const CrossResult *> none;
    const auto it = m_groupOfMare.constFind(mareKey);
    return it == m_groupOfMare.cend() ? none : m_groups[std::size_t(it.value())];
}

const QString &HerdPlanCrosses::stallionKeyOf(const CrossResult &cross) const
{
    return m_stallionKeys[std::size_t(&cross - m_crosses->data())];
}

} // namespace sorvane
