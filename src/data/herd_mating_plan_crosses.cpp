#include "data/herd_mating_plan_crosses.h"

#include "models/cross_result.h"
#include "models/pedigree_cross_table.h"

namespace sorvane {

HerdPlanCrosses::HerdPlanCrosses(const std::vector<CrossResult> &crosses)
    : m_crosses(&crosses)
{
    QHash<QString, QString> keyOfName;
    const auto keyOf = [&keyOfName](const QString &name) -> const QString & {
        auto it = keyOfName.find(name);
        if (it == keyOfName.end())
            it = keyOfName.insert(name, PedigreeCrossTable::nk(name));
        return it.value();
    };
    m_stallionKeys.reserve(crosses.size());
    for (const CrossResult &cross : crosses) {
        m_byMare[keyOf(cross.mare)].push_back(&cross);
        m_stallionKeys.push_back(keyOf(cross.stallion));
    }
}

const std::vector<const CrossResult *> &HerdPlanCrosses::ofMare(const QString &mareKey) const
{
    static const std::vector<const CrossResult *> none;
    const auto it = m_byMare.constFind(mareKey);
    return it == m_byMare.cend() ? none : it.value();
}

const QString &HerdPlanCrosses::stallionKeyOf(const CrossResult &cross) const
{
    return m_stallionKeys[std::size_t(&cross - m_crosses->data())];
}

} // namespace sorvane
