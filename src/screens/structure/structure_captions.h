#pragma once

#include "l10n/language.h"

#include <QString>

namespace sorvane {

struct Structure;
struct StructurePoint;

// The texts the structure screen, its sheets and its picture compose from the data.
namespace structureCaption {

// The axis name (element i of the axes, else "PC" + (i + 1)) with its share of
// variance, e.g. "PC1 (12.3%)", or the note that the variance is not available.
QString axisLabel(const Structure &structure, int axis, Language language);
// The axis name alone, for the file name of the picture.
QString axisName(const Structure &structure, int axis);
// "Cohort: … · n genotyped animals".
QString cohortLine(const Structure &structure, Language language);
// The flat-spectrum warning with the spread (0.0 when the data have none).
QString flatSpectrumWarning(const Structure &structure, Language language);
// "Colour by sex" for the known facets; any other key as it stands.
QString facetLabel(const QString &facet, Language language);
// The level text of a chip: the level, or "No data" for the missing value.
QString levelLabel(const QString &key, Language language);
// The point's sex, birth year, level and coat, those present, joined with " · ".
QString cardFacts(const StructurePoint &point);
// The point's sex and birth year, those present, joined with " · ".
QString listFacts(const StructurePoint &point);
// The line of the source file, the script version and the generation time.
QString provenance(const Structure &structure);

} // namespace structureCaption
} // namespace sorvane
