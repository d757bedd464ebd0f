/*
 * Decides which points of a structure are seen and in what colour. It keeps the chosen facet and
 * two sets, hidden levels and hidden animal ids; the point queries walk the structure afresh, so
 * no cached result needs refreshing. The returned pointers lead into the structure's own list and
 * hold only while that list stays unchanged.
 */
#include "screens/structure/structure_filter.h"

#include "models/structure.h"

namespace sorvane {

StructureFilter::StructureFilter(const Structure &structure)
    : m_structure(structure)
    , m_facet(structureFacetKey(StructureFacet::sex))
{
    const QStringList keys = facetKeys();
    // With no levels for any facet the default stays, since there is no first key to take.
    if (!keys.isEmpty() && !keys.contains(m_facet))
        m_facet = keys.first();
}

QStringList StructureFilter::facetKeys() const
{
    QStringList keys;
    for (const auto &[key, levels] : m_structure.facets) {
        if (!levels.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

QStringList StructureFilter::levels() const
{
    return m_structure.facetLevels(m_facet);
}

QStringList StructureFilter::chipKeys() const
{
    QStringList keys = levels();
    // Without levels there are no chips at all, not even the one for missing values.
    if (keys.isEmpty())
        return keys;
    for (const StructurePoint &point : m_structure.points) {
        if (!point.facetValue(m_facet)) {
            keys << FacetColors::noValueKey.toString();
            break;
        }
    }
    return keys;
}

void StructureFilter::setFacet(const QString &facet)
{
    m_facet = facet;
    // Level keys mean something only within their facet. The key for a missing value is shared
    // between facets, so keeping it would hide points under the new one too.
    m_hiddenLevels.clear();
}

void StructureFilter::setLevelHidden(const QString &key, bool hidden)
{
    if (hidden)
        m_hiddenLevels.insert(key);
    else
        m_hiddenLevels.remove(key);
}

void StructureFilter::setAnimalHidden(const QString &id, bool hidden)
{
    if (hidden)
        m_hiddenIds.insert(id);
    else
        m_hiddenIds.remove(id);
}

void StructureFilter::hideAllAnimals()
{
    for (const StructurePoint &point : m_structure.points)
        m_hiddenIds.insert(point.id);
}

int StructureFilter::shownAnimalCount() const
{
    // Counted point by point, so that two points sharing an id count twice.
    int shown = 0;
    // Each test adds 0 or 1: for ids A, A and B with A hidden, the count is 1.
    for (const StructurePoint &point : m_structure.points)
        shown += !m_hiddenIds.contains(point.id);
    return shown;
}

bool StructureFilter::passesLevels(const StructurePoint &point) const
{
    // The first test only saves working out the level key when nothing is hidden.
    return m_hiddenLevels.isEmpty() || !m_hiddenLevels.contains(FacetColors::levelKey(point, m_facet));
}

std::vector<const StructurePoint *> StructureFilter::visiblePoints() const
{
    std::vector<const StructurePoint *> points;
    points.reserve(m_structure.points.size());
    for (const StructurePoint &point : m_structure.points) {
        if (passesLevels(point) && !m_hiddenIds.contains(point.id))
            points.push_back(&point);
    }
    return points;
}

std::vector<const StructurePoint *> StructureFilter::exportPoints() const
{
    std::vector<const StructurePoint *> points;
    points.reserve(m_structure.points.size());
    for (const StructurePoint &point : m_structure.points) {
        if (passesLevels(point))
            points.push_back(&point);
    }
    return points;
}

std::function<quint32(const StructurePoint &)> StructureFilter::colorFunction() const
{
    // A function fetched before setFacet goes on colouring by the old facet, so fetch a new one
    // after a change.
    return [colors = colors(), facet = m_facet](const StructurePoint &point) { return colors.colorOf(point, facet); };
}

} // namespace sorvane
