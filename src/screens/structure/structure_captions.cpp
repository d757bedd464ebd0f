/*
 * Turns fields of a structure and its points into display strings, without keeping any state.
 * Functions that take a language fill values into a localized text, while the fact lines join the
 * data's own values untranslated. Both fact lines start from one helper, so sex and birth year
 * come in the same order in each.
 */
#include "screens/structure/structure_captions.h"

#include "l10n/texts/structure_texts.h"
#include "models/number_format.h"
#include "models/structure.h"
#include "models/structure_facets.h"

#include <QStringList>

namespace sorvane::structureCaption {

QString axisName(const Structure &structure, int axis)
{
    // The index counts from zero. With two named axes, index 1 gives the second name and index 2
    // falls through to "PC3".
    if (axis >= 0 && axis < structure.axes.size())
        return structure.axes.at(axis);
    return QStringLiteral("PC%1").arg(axis + 1);
}

QString axisLabel(const Structure &structure, int axis, Language language)
{
    const QString name = axisName(structure, axis);
    if (const std::optional<double> variance = structure.varianceFor(axis))
        return texts::structure::axisWithVariance.in(language, name, fmt::fixed(*variance, 1));
    return texts::structure::axisWithoutVariance.in(language, name);
}

QString cohortLine(const Structure &structure, Language language)
{
    return texts::structure::cohortLine.in(language, structure.cohortValue, QString::number(structure.cohortN));
}

QString flatSpectrumWarning(const Structure &structure, Language language)
{
    return texts::structure::flatSpectrum.in(language, fmt::fixed(structure.spectrumSpreadPp.value_or(0), 1));
}

QString facetLabel(const QString &facet, Language language)
{
    const std::optional<StructureFacet> known = structureFacetOf(facet);
    if (!known)
        return facet;
    switch (*known) {
    case StructureFacet::sex:
        return texts::structure::colourBySex.in(language);
    case StructureFacet::level:
        return texts::structure::colourByLevel.in(language);
    case StructureFacet::coat:
        return texts::structure::colourByCoat.in(language);
    }
    // Reached by a recognised facet without a case above, which then shows its raw key as an
    // unknown one does.
    return facet;
}

QString levelLabel(const QString &key, Language language)
{
    return key == FacetColors::noValueKey ? texts::structure::noData.in(language) : key;
}

namespace {

QStringList sexAndBorn(const StructurePoint &point)
{
    // Absent values are left out, not added as empty strings, so the join makes no stray
    // separators: a point with only the birth year 2015 gives "2015".
    QStringList parts;
    if (point.sex)
        parts << *point.sex;
    if (point.born)
        parts << QString::number(*point.born);
    return parts;
}

} // namespace

QString cardFacts(const StructurePoint &point)
{
    QStringList parts = sexAndBorn(point);
    if (point.level)
        parts << *point.level;
    if (point.coat)
        parts << *point.coat;
    return parts.join(QStringLiteral(" · "));
}

QString listFacts(const StructurePoint &point)
{
    return sexAndBorn(point).join(QStringLiteral(" · "));
}

QString provenance(const Structure &structure)
{
    return QStringList{structure.txt.value_or(QString()), structure.scriptVersion.value_or(QString()),
                       structure.generatedAt.value_or(QString())}
        .join(QStringLiteral(" · "));
}

} // namespace sorvane::structureCaption
