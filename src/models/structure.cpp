/*
 * Reads the genetic structure data set from JSON and answers lookups on it. Structure::fromJson
 * goes through the top-level members and hands the entries of "points" to
 * StructurePoint::fromJson, both using the small helpers above them for texts and number lists.
 * Lookups by axis check the index against the vector they read, lookups by facet compare text
 * keys, and either kind gives an empty result when nothing fits.
 */
#include "models/structure.h"

#include "json/json_reader.h"

namespace sorvane {

namespace {

// "text" keys: any value in its text form; missing or null gives "".
QString textOf(const json::Object &o, std::string_view key)
{
    const auto value = o.present(key);
    return value ? value->textForm() : QString();
}

QString longTextOf(const json::Object &o, std::string_view key)
{
    const auto value = o.present(key);
    return value ? value->longTextForm() : QString();
}

std::vector<double> numbersOf(const json::Object &o, std::string_view key)
{
    std::vector<double> numbers;
    if (const auto array = o.optionalArray(key)) {
        numbers.reserve(array->size());
        // The position in the list becomes the axis index, so an entry must not be skipped here:
        // the later ones would move to the wrong axis.
        array->forEach([&](const json::Value &v, std::size_t) { numbers.push_back(v.number()); });
    }
    return numbers;
}

QStringList textsOf(const json::Array &array)
{
    QStringList texts;
    texts.reserve(qsizetype(array.size()));
    array.forEach([&](const json::Value &v, std::size_t) { texts.append(v.text()); });
    return texts;
}

} // namespace

std::optional<double> StructurePoint::coordinate(int axis) const
{
    // Checked against this point's own list, since nothing ties its length to the number of axes.
    // With three coordinates, axes 0 to 2 give a value while 3 and -1 give none.
    if (axis < 0 || std::size_t(axis) >= pc.size())
        return std::nullopt;
    return pc[std::size_t(axis)];
}

std::optional<StructureFacet> structureFacetOf(QStringView key)
{
    // Compares with structureFacetKey so that each key is spelled once. A new facet must be added
    // to this list as well as to the switches below.
    for (const StructureFacet facet : {StructureFacet::sex, StructureFacet::level, StructureFacet::coat}) {
        if (key == structureFacetKey(facet))
            return facet;
    }
    return std::nullopt;
}

QString structureFacetKey(StructureFacet facet)
{
    switch (facet) {
    case StructureFacet::sex:
        return QStringLiteral("sex");
    case StructureFacet::level:
        return QStringLiteral("level");
    case StructureFacet::coat:
        return QStringLiteral("coat");
    }
    return {};
}

std::optional<QString> StructurePoint::facetValue(StructureFacet facet) const
{
    switch (facet) {
    case StructureFacet::sex:
        return sex;
    case StructureFacet::level:
        return level;
    case StructureFacet::coat:
        return coat;
    }
    return std::nullopt;
}

std::optional<QString> StructurePoint::facetValue(QStringView facetKey) const
{
    // A key outside the enum gives none here even when facetLevels holds levels for it.
    const std::optional<StructureFacet> facet = structureFacetOf(facetKey);
    return facet ? facetValue(*facet) : std::nullopt;
}

StructurePoint StructurePoint::fromJson(const json::Object &o)
{
    StructurePoint p;
    p.id = textOf(o, "id");
    p.name = textOf(o, "name");
    // These stay optional so that a missing value can be told from a stored one, unlike id and
    // name, which fall back to an empty string.
    p.sex = o.optionalText("sex");
    p.level = o.optionalText("level");
    p.coat = o.optionalText("coat");
    p.born = o.optionalTruncatedInt("born");
    p.pc = numbersOf(o, "pc");
    return p;
}

std::optional<double> Structure::varianceFor(int axis) const
{
    if (axis < 0 || std::size_t(axis) >= varianceExplained.size())
        return std::nullopt;
    return varianceExplained[std::size_t(axis)];
}

QStringList Structure::facetLevels(QStringView facet) const
{
    for (const auto &[key, levels] : facets) {
        if (key == facet)
            return levels;
    }
    return {};
}

Structure Structure::fromJson(const json::Object &o)
{
    Structure s;
    s.method = longTextOf(o, "method");
    if (const auto source = o.optionalObject("source")) {
        s.txt = source->optionalLongText("txt");
        s.sha256 = source->optionalLongText("sha256");
        s.generatedAt = source->optionalLongText("generatedAt");
        s.scriptVersion = source->optionalLongText("scriptVersion");
    }
    if (const auto cohort = o.optionalObject("cohort")) {
        s.cohortValue = textOf(*cohort, "value");
        // A missing count gives 0, the same as the member's default when the whole cohort object
        // is absent.
        s.cohortN = cohort->optionalTruncatedInt("n").value_or(0);
    }
    if (const auto axes = o.optionalArray("axes"))
        s.axes = textsOf(*axes);
    // Read independently of the axes, so the two lists can differ in length; varianceFor therefore
    // checks against this one.
    s.varianceExplained = numbersOf(o, "varianceExplained");
    s.flatSpectrum = o.flag("flatSpectrum");
    s.spectrumSpreadPp = o.optionalNumber("spectrumSpreadPp");
    if (const auto facets = o.optionalObject("facets")) {
        facets->forEachKeptMember([&](std::string_view key, const json::Value &levels) {
            // A facet given as null keeps its place with no levels, and facetLevels then answers
            // as for an unknown facet.
            s.facets.emplace_back(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                  levels.isNull() ? QStringList() : textsOf(levels.array()));
        });
    }
    if (const auto points = o.optionalArray("points")) {
        s.points.reserve(points->size());
        points->forEachObject(
            [&](const json::Object &p, std::size_t) { s.points.push_back(StructurePoint::fromJson(p)); });
    }
    s.unresolved = o.optionalTruncatedInt("unresolved").value_or(0);
    return s;
}

} // namespace sorvane
