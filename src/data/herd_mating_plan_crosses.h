#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace sorvane {

struct CrossResult;

// The stored crosses by the name keys the season plan matches them with
// (trimmed, lower-cased), worked out once for the loaded herd instead of once
// per cross on every plan: the crosses of each mare key in file order, and
// for every cross the number of its stallion's key and whether it carries an
// affected-foal risk. A key is made once per distinct name as it is written,
// and a name that repeats the previous cross's is not looked up again.
class HerdPlanCrosses
{
public:
    explicit HerdPlanCrosses(const std::vector<CrossResult> &crosses);

    const std::vector<CrossResult> &all() const { return *m_crosses; }
    // The crosses of the mare with this name key, in file order; empty when she has none.
    const std::vector<const CrossResult *> &ofMare(const QString &mareKey) const;
    bool hasMare(const QString &mareKey) const { return m_groupOfMare.contains(mareKey); }

    // The stallions' keys are numbered 0 to stallionCount() − 1, in the order they first appear.
    int stallionCount() const { return int(m_stallionKeys.size()); }
    int stallionOf(const CrossResult &cross) const;
    const QString &stallionKey(int stallion) const { return m_stallionKeys[std::size_t(stallion)]; }
    const QString &stallionKeyOf(const CrossResult &cross) const { return stallionKey(stallionOf(cross)); }
    // MatingEngine::hasAffectedRisk of the cross, worked out once.
    bool hasAffectedRisk(const CrossResult &cross) const;

private:
    std::size_t positionOf(const CrossResult &cross) const;

    const std::vector<CrossResult> *m_crosses;
    QHash<QString, int> m_groupOfMare; // mare key → position in m_groups
    std::vector<std::vector<const CrossResult *>> m_groups;
    std::vector<QString> m_stallionKeys; // by stallion number
    std::vector<int> m_stallionOfCross; // by the cross's position in the stored crosses
    std::vector<char> m_affectedRisk; // likewise
};

} // namespace sorvane
