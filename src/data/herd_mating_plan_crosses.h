#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace sorvane {

struct CrossResult;

// The stored crosses by the name keys the season plan matches them with
// (trimmed, lower-cased), worked out once for a plan screen instead of once
// per cross on every plan: the crosses of each mare key in file order, and the
// stallion key of every cross. A key is made once per distinct name as it is
// written, and a name that repeats the previous cross's is not looked up again.
class HerdPlanCrosses
{
public:
    explicit HerdPlanCrosses(const std::vector<CrossResult> &crosses);

    const std::vector<CrossResult> &all() const { return *m_crosses; }
    // The crosses of the mare with this name key, in file order; empty when she has none.
    const std::vector<const CrossResult *> &ofMare(const QString &mareKey) const;
    bool hasMare(const QString &mareKey) const { return m_groupOfMare.contains(mareKey); }
    const QString &stallionKeyOf(const CrossResult &cross) const;

private:
    const std::vector<CrossResult> *m_crosses;
    QHash<QString, int> m_groupOfMare; // mare key → position in m_groups
    std::vector<std::vector<const CrossResult *>> m_groups;
    std::vector<QString> m_stallionKeys; // by the cross's position in the stored crosses
};

} // namespace sorvane
