#pragma once

// The texts of the genetic structure screen, its sheets and its export image.

#include "l10n/text.h"

namespace sorvane::texts::structure {

inline constexpr Text title{u"Estructura genómica", u"Genomic structure"};
inline constexpr Text noAnalysis{u"Este criador no tiene análisis de estructura genómica.",
                                 u"This breeder has no genomic structure analysis."};

// Actions of the title bar (tooltips).
inline constexpr Text names{u"Nombres", u"Names"};
// The plot's search: typing a name selects the first animal on the plot whose name holds it.
inline constexpr Text findAnimal{u"Buscar un animal", u"Find an animal"};
inline constexpr Text resetZoom{u"Restablecer zoom", u"Reset zoom"};
inline constexpr Text display{u"Visualización", u"Display"};
inline constexpr Text saveImage{u"Guardar imagen", u"Save image"};
inline constexpr Text howToRead{u"Cómo leer este gráfico", u"How to read this chart"};

// %1 cohort name, %2 number of genotyped animals.
inline constexpr Text cohortLine{u"Cohorte: %1 · %2 animales genotipados", u"Cohort: %1 · %2 genotyped animals"};
// %1 spread in percentage points, one decimal.
// Kept whole on one line each, so the texts can be found as written.
// clang-format off
inline constexpr Text flatSpectrum{
    u"Espectro de varianza plano (%1 pp entre el primer y el último componente): poca estructura resoluble. Interpretá los agrupamientos con cautela.",
    u"Flat variance spectrum (%1 pp between the first and last component): little resolvable structure. Interpret groupings with caution."};
// clang-format on

// The facet drop-down.
inline constexpr Text colourBySex{u"Color por sexo", u"Colour by sex"};
inline constexpr Text colourByLevel{u"Color por nivel", u"Colour by level"};
inline constexpr Text colourByCoat{u"Color por pelaje", u"Colour by coat"};
inline constexpr Text advancedAxes{u"Ejes avanzados", u"Advanced axes"};
inline constexpr Text hideAxes{u"Ocultar ejes", u"Hide axes"};
inline constexpr Text xAxis = Text::same(u"X");
inline constexpr Text yAxis = Text::same(u"Y");
// The chip of the animals without a value for the facet.
inline constexpr Text noData{u"Sin dato", u"No data"};

// Axis labels: %1 axis name, %2 share of variance with one decimal.
inline constexpr Text axisWithVariance = Text::same(u"%1 (%2%)");
inline constexpr Text axisWithoutVariance{u"%1 — varianza no disponible", u"%1 — variance not available"};

// The selected animal's card.
inline constexpr Text open{u"Abrir", u"Open"};
inline constexpr Text closeCard{u"Cerrar", u"Close"};

// %1 visible, %2 plotted, %3 without a profile.
inline constexpr Text coverage{u"Mostrando %1 de %2 animales graficados · %3 sin perfil asociado",
                               u"Showing %1 of %2 plotted animals · %3 not matched to a profile"};

// The display sheet.
inline constexpr Text pointSize{u"Tamaño del punto", u"Point size"};
inline constexpr Text nameSize{u"Tamaño del nombre", u"Name size"};
// %1 shown, %2 all.
inline constexpr Text animalsShown{u"Animales mostrados: %1 de %2", u"Animals shown: %1 of %2"};
inline constexpr Text all{u"Todos", u"All"};
inline constexpr Text none{u"Ninguno", u"None"};
inline constexpr Text searchHorse{u"Buscar un caballo", u"Search a horse"};

// The information sheet.
inline constexpr Text readingDots{
    u"Cada punto es un animal genotipado, ubicado por un análisis de componentes principales (PC-AiR) de su "
    u"genotipo. Los animales que caen cerca comparten más de la variación genética que el análisis captó; los ejes "
    u"no tienen unidades ni indican mejor o peor.",
    u"Each dot is one genotyped animal, positioned by a principal component analysis (PC-AiR) of its genotype. "
    u"Animals that plot near each other share more of the genetic variation the analysis captured; the axes "
    u"themselves have no units and no direction of merit."};
// Kept whole on one line each, so the texts can be found as written.
// clang-format off
inline constexpr Text readingPercentages{
    u"El porcentaje de cada eje es la proporción de varianza entre los componentes retenidos, no de toda la variación genómica. Un PC1 con 12% explica el 12% de lo que describen esos componentes.",
    u"The percentage on each axis is the share of variance among the components that were retained — not a share of all genomic variation. PC1 at 12% means it carries 12% of what these components describe."};
// clang-format on
inline constexpr Text readingNotRelatedness{
    u"Esto NO es una medida de parentesco. La distancia entre dos puntos no es un coeficiente de parentesco y no "
    u"debe leerse como tal: responde a la estructura general de la población más que al ancestro común reciente. "
    u"El parentesco y la consanguinidad de una cruza concreta están en la pestaña de cruzas, calculados desde el "
    u"pedigrí.",
    u"This is NOT a relatedness measure. Distance between two dots is not a kinship coefficient and must not be "
    u"read as one: it is driven by the broad structure of the population rather than by recent shared ancestry. "
    u"Inbreeding and kinship for a specific mating are in the Cross tab, which computes them from the pedigree."};
inline constexpr Text readingFlatSpectrum{
    u"En este conjunto los componentes explican casi la misma varianza entre sí, es decir que hay poca estructura "
    u"clara para resolver. Interpretá los agrupamientos con cautela: el gráfico se ve igual que uno con estructura "
    u"real aunque la separación no sea significativa.",
    u"In this dataset the components carry almost the same amount of variance as each other, which means there is "
    u"little clear structure to resolve. Read the groupings with caution: the chart will look like a structured one "
    u"even when the separation is not meaningful."};

// The export.
inline constexpr Text positionsNotRelatedness{
    u"Posiciones, no parentesco: la distancia entre puntos no es un coeficiente de parentesco.",
    u"Positions, not relatedness: distance between dots is not a kinship coefficient."};
// %1 full path of the file.
inline constexpr Text imageSaved{u"Imagen guardada en %1", u"Image saved to %1"};
// %1 the system's reason.
inline constexpr Text imageNotSaved{u"No se pudo guardar la imagen: %1", u"Could not save the image: %1"};

} // namespace sorvane::texts::structure
