/*
 * Groups the stored crosses by mare and numbers their stallions in a single pass, so that the
 * season plan can look up a mare's crosses, a cross's stallion and its risk without making those
 * keys again. The per-cross tables are indexed by a record's place in the vector given to the
 * constructor. That vector must therefore stay in place, and queries must pass its own elements,
 * not copies.
 */
#include "data/herd_mating_plan_crosses.h"

#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "models/cross_result.h"
#include "models/name_key.h"
#include "models/pedigree_cross_table.h"

namespace sorvane {

HerdPlanCrosses::HerdPlanCrosses(const std::vector<CrossResult> &crosses)
    : m_crosses(&crosses)
{
    // Names as written → the mare's group and the stallion's number.
    QHash<QString, int> groupOfMareName;
    QHash<QString, int> stallionOfName;
    QHash<QString, int> stallionOfKey;
    const QString *lastMare = nullptr;
    int lastGroup = -1;
    const QString *lastStallion = nullptr;
    int lastStallionNumber = -1;
    m_stallionOfCross.reserve(crosses.size());
    m_affectedRisk.reserve(crosses.size());
    for (const CrossResult &cross : crosses) {
        if (!lastMare || cross.mare != *lastMare) {
            // Two steps: the name as written, then its key. "Luna" and "luna" get an entry each
            // here, but both lead to the one group of their shared key.
            auto named = groupOfMareName.find(cross.mare);
            if (named == groupOfMareName.end()) {
                const QString key = nameKey(cross.mare);
                auto keyed = m_groupOfMare.find(key);
                if (keyed == m_groupOfMare.end()) {
                    keyed = m_groupOfMare.insert(key, int(m_groups.size()));
                    m_groups.emplace_back();
                }
                named = groupOfMareName.insert(cross.mare, keyed.value());
            }
            lastMare = &cross.mare;
            lastGroup = named.value();
        }
        m_groups[std::size_t(lastGroup)].push_back(&cross);
        if (!lastStallion || cross.stallion != *lastStallion) {
            auto named = stallionOfName.find(cross.stallion);
            if (named == stallionOfName.end()) {
                const QString key = nameKey(cross.stallion);
                auto keyed = stallionOfKey.find(key);
                if (keyed == stallionOfKey.end()) {
                    keyed = stallionOfKey.insert(key, int(m_stallionKeys.size()));
                    m_stallionKeys.push_back(key);
                }
                named = stallionOfName.insert(cross.stallion, keyed.value());
            }
            lastStallion = &cross.stallion;
            lastStallionNumber = named.value();
        }
        // One entry is added per cross, here and in the risk table, so an index equals the cross's
        // position. Stallions A, B, A give 0, 1, 0.
        m_stallionOfCross.push_back(lastStallionNumber);
        m_affectedRisk.push_back(MatingEngine::hasAffectedRisk(cross) ? 1 : 0);
    }
}

const std::vector<const CrossResult *> &HerdPlanCrosses::ofMare(const QString &mareKey) const
{
    // Shared and static, so the reference returned for an unknown mare stays valid after the call.
    static const std::vector<const CrossResult *> none;
    const auto it = m_groupOfMare.constFind(mareKey);
    return it == m_groupOfMare.cend() ? none : m_groups[std::size_t(it.value())];
}

std::size_t HerdPlanCrosses::positionOf(const CrossResult &cross) const
{
    // Pointer subtraction gives the index; it is defined only for an element of the stored vector.
    return std::size_t(&cross - m_crosses->data());
}

int HerdPlanCrosses::stallionOf(const CrossResult &cross) const
{
    return m_stallionOfCross[positionOf(cross)];
}

bool HerdPlanCrosses::hasAffectedRisk(const CrossResult &cross) const
{
    return m_affectedRisk[positionOf(cross)] != 0;
}

const HerdPlanCrosses &HorseRepository::herdPlanCrosses() const
{
    // Threads that arrive together wait for one construction, and if it throws, the next call
    // tries again. The grouping points at m_crosses itself and does not copy it.
    std::call_once(*m_herdPlanCrossesOnce,
                   [this] { m_herdPlanCrosses = std::make_shared<const HerdPlanCrosses>(m_crosses); });
    return *m_herdPlanCrosses;
}

} // namespace sorvane
