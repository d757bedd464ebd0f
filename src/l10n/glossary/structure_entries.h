/*
 * Bilingual explanation of the genetic structure map, held as compile-time data: an array with a
 * single entry, id pca, where the title and each explanatory text keep Spanish and English side by
 * side. Nothing here runs or changes; code that wants the text reads it from the array.
 */
#pragma once

// The glossary screen's section on the genetic structure.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// Being inline, the array is one shared object however many source files include the header. The
// named initialisers must stay in the order in which GlossaryEntry declares its members. The
// English wording and the 4 stars also stand in the pca entry of glossary_en.cpp, so change both
// together.
inline constexpr GlossaryEntry structureEntries[] = {
    {
        .id = u"pca",
        .title = {.es = u"Estructura genetica (PCA)", .en = u"Genetic structure (PCA)"},
        .whatItIs = {.es = u"Un mapa que ubica a cada animal genotipado según su ADN, en los ejes PC1, PC2 y "
                           u"siguientes. Los primeros ejes recogen las mayores diferencias genéticas dentro del "
                           u"plantel.",
                     .en = u"A map that places each genotyped animal according to its DNA, on the axes PC1, PC2 and "
                           u"so on. The first axes capture the largest genetic differences within the herd."},
        .whatItMeasures = {.es = u"El fondo genético compartido: los animales cercanos comparten más, los alejados "
                                 u"menos. Muestra de un vistazo cómo se agrupa el plantel.",
                           .en = u"Shared genetic background: animals close together share more of it, distant "
                                 u"animals less. It shows at a glance how the herd is grouped."},
        .reliability = {.es = u"No es una medida de parentesco. Para una cruza concreta, conviene usar el ΔF o la F "
                              u"de pedigrí.",
                        .en = u"It is not a measure of relatedness. For a specific cross, use ΔF or pedigree F."},
        .stars = 4,
    },
};

} // namespace sorvane::glossary
