/*
 * Maps the values of a colouring facet to palette colours. The constructor records where each
 * level stands; colorOf and colorOfKey look that position up, and colorAt turns it into a colour.
 */
#include "models/structure_facets.h"

#include "models/palette.h"
#include "models/structure.h"

#include <iterator>

namespace sorvane {

FacetColors::FacetColors(const QStringList &levels)
{
    for (qsizetype i = 0; i < levels.size(); ++i) {
        // A repeated level keeps its first position: A, B, A, C gives A 0, B 1 and C 3.
        if (!m_positions.contains(levels[i]))
            m_positions.insert(levels[i], i);
    }
}

quint32 FacetColors::colorAt(qsizetype position)
{
    constexpr qsizetype count = qsizetype(std::size(palette::structureLevels));
    // The second modulo lifts negative positions into range: with 8 colours, -1 gives 7 and 10
    // gives 2.
    return palette::structureLevels[std::size_t(((position % count) + count) % count)];
}

quint32 FacetColors::colorOfKey(const QString &key) const
{
    const auto it = m_positions.constFind(key);
    return it == m_positions.cend() ? palette::structureNoValue : colorAt(*it);
}

quint32 FacetColors::colorOf(const StructurePoint &point, QStringView facet) const
{
    const std::optional<QString> value = point.facetValue(facet);
    return value ? colorOfKey(*value) : palette::structureNoValue;
}

QString FacetColors::levelKey(const StructurePoint &point, QStringView facet)
{
    const std::optional<QString> value = point.facetValue(facet);
    return value ? *value : noValueKey.toString();
}

} // namespace sorvane
