#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace sorvane {

struct StructurePoint;

// How the animals of the genetic structure plot read for one colouring facet
// (sex, level, coat): each point's level key and the colour of each level.
// A value at position i of the facet's level list takes colour i modulo 8 of
// the structure palette; a missing value, or one the list does not hold, is grey.
class FacetColors
{
public:
    // The level key that stands for a missing value (for hiding and colour).
    static constexpr QStringView noValueKey = u"__none__";

    FacetColors() = default;
    explicit FacetColors(const QStringList &levels);

    // The colour of a level key ("__none__" included).
    quint32 colorOfKey(const QString &key) const;
    quint32 colorOf(const StructurePoint &point, QStringView facet) const;
    // The colour of position i of a level list.
    static quint32 colorAt(qsizetype position);

    // The point's value for the facet, or "__none__" when it has none.
    static QString levelKey(const StructurePoint &point, QStringView facet);

private:
    QHash<QString, qsizetype> m_positions; // first position of each level
};

} // namespace sorvane
