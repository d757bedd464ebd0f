#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace sorvane {

namespace json {
class Object;
}

// The colouring facets a plotted animal has a value for. The structure file
// names a facet by its key ("sex", "level", "coat") and may name others, which
// have no value on any point; the keys stay text where they are read or shown.
enum class StructureFacet { sex, level, coat };

// The facet a key names, or none for any other key.
std::optional<StructureFacet> structureFacetOf(QStringView key);
// The key that names the facet.
QString structureFacetKey(StructureFacet facet);

// One plotted animal of the genetic structure data set.
struct StructurePoint
{
    QString id; // matches BreedHorse::id when the animal has a profile
    QString name;
    std::optional<QString> sex;
    std::optional<QString> level;
    std::optional<QString> coat;
    std::optional<int> born;
    std::vector<double> pc; // coordinates in the order of the axes

    // The coordinate on axis i; none when the point has fewer coordinates.
    std::optional<double> coordinate(int axis) const;
    std::optional<QString> facetValue(StructureFacet facet) const;
    // The point's value for the facet the key names; none for any other key.
    std::optional<QString> facetValue(QStringView facetKey) const;

    static StructurePoint fromJson(const json::Object &object);
};

// The herd on the axes of a principal component analysis computed upstream.
struct Structure
{
    QString method;
    std::optional<QString> txt;
    std::optional<QString> sha256;
    std::optional<QString> generatedAt;
    std::optional<QString> scriptVersion;
    QString cohortValue;
    int cohortN = 0;
    QStringList axes;
    std::vector<double> varianceExplained; // percent per axis
    bool flatSpectrum = false;
    std::optional<double> spectrumSpreadPp;
    std::vector<std::pair<QString, QStringList>> facets; // facet key → levels, in file order
    std::vector<StructurePoint> points;
    int unresolved = 0; // plotted animals without a breed profile

    bool isEmpty() const { return points.empty(); }
    int nPCs() const { return int(axes.size()); }
    std::optional<double> varianceFor(int axis) const;
    // The levels of a facet in display order; empty for an unknown facet.
    QStringList facetLevels(QStringView facet) const;

    // Throws DataFormatError for a value of the wrong type anywhere.
    static Structure fromJson(const json::Object &object);
};

} // namespace sorvane
