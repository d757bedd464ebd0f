#pragma once

#include "models/structure_facets.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace sorvane {

struct Structure;
struct StructurePoint;

// What the user chose to see of the genetic structure: the facet that colours
// the dots, the facet levels hidden with the chips and the animals hidden one
// by one in the display sheet. Plain state over the structure, which must
// outlive it.
class StructureFilter
{
public:
    // Starts on the facet "sex"; when the data have no levels for it but for
    // other facets, on the first of those, so that the drop-down, the chips
    // and the colours agree.
    explicit StructureFilter(const Structure &structure);

    const Structure &structure() const { return m_structure; }
    const QString &facet() const { return m_facet; }
    // The facet keys whose level list is not empty, in file order.
    QStringList facetKeys() const;
    // The levels of the current facet, in display order (empty for none).
    QStringList levels() const;
    // The chips: each level, then "__none__" when some animal has no value.
    QStringList chipKeys() const;
    // Choosing a facet makes every level visible again; animals hidden one by
    // one stay hidden.
    void setFacet(const QString &facet);

    bool isLevelHidden(const QString &key) const { return m_hiddenLevels.contains(key); }
    void setLevelHidden(const QString &key, bool hidden);
    const QSet<QString> &hiddenLevels() const { return m_hiddenLevels; }

    bool isAnimalHidden(const QString &id) const { return m_hiddenIds.contains(id); }
    void setAnimalHidden(const QString &id, bool hidden);
    void showAllAnimals() { m_hiddenIds.clear(); }
    void hideAllAnimals();
    // The animals not hidden one by one, whatever their level.
    int shownAnimalCount() const;

    bool passesLevels(const StructurePoint &point) const;
    // The points drawn on screen, in file order: level and animal filters.
    std::vector<const StructurePoint *> visiblePoints() const;
    // The points of the exported picture: the level filter only.
    std::vector<const StructurePoint *> exportPoints() const;

    FacetColors colors() const { return FacetColors(levels()); }
    // The colour of each point for the current facet; holds its own copies.
    std::function<quint32(const StructurePoint &)> colorFunction() const;

private:
    const Structure &m_structure;
    QString m_facet;
    QSet<QString> m_hiddenLevels;
    QSet<QString> m_hiddenIds;
};

} // namespace sorvane
