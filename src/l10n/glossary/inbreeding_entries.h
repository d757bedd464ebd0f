/*
 * Explains how inbreeding is reported, as constant rows that move from the measured values to what
 * is derived from them. The genomic and the pedigree value come first, then an entry on reading
 * the two side by side, then the change expected in a foal, the score made from that change, and
 * the relatedness of the parents. The array is copied into the joined table after the progeny
 * entries and before the gene entries, in the order written here. Later entries lean on terms
 * introduced by earlier ones, so moving one can leave a term used before it is explained.
 */
#pragma once

// The glossary screen's section on inbreeding and relatedness, in the order the screen lists its entries.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// FROH and pedigree F have separate scales, and several entries repeat that they must not be
// compared, so keep those statements consistent. The kinship figures follow from Wright's formula
// with shared ancestors that are not inbred: half-siblings share one parent, (1/2)^3 = 12.5 %, and
// first cousins share two grandparents, 2 x (1/2)^5 = 6.25 %. In the diversity entry the score
// loses 80 points between ΔF +6.25 % and +25 %, on average about 4.3 points per percentage point.
// Its 30 % weight is also written in the "CS" entry of score_entries.h, and both texts must change
// together.
inline constexpr GlossaryEntry inbreedingEntries[] = {
    {
        .id = u"inb_g",
        .title = {.es = u"Consanguinidad genomica (FROH)", .en = u"Genomic inbreeding (FROH)"},
        .whatItIs = {.es = u"El porcentaje del genoma que está en tramos homocigotos largos (ROH), medido con el "
                           u"chip de ADN. Desde el 2026-09-05 los tramos se ponderan por la longitud del cromosoma.",
                     .en = u"The percentage of the genome that lies in long homozygous runs (ROH), measured with the "
                           u"DNA chip. Since 2026-09-05 the runs are weighted by chromosome length."},
        .whatItMeasures = {.es = u"La consanguinidad realizada del animal, leída en su propio ADN. Incluye "
                                 u"parentescos antiguos que el pedigrí registrado puede ya no mostrar.",
                           .en = u"The realised inbreeding of the animal, read from its own DNA. It includes old "
                                 u"relationships that the registered pedigree may no longer show."},
        .reliability = {.es = u"Confiabilidad muy alta. No es comparable con la F de pedigrí. El FROH medio entre "
                              u"criadores no indica si un plantel necesita sangre nueva.",
                        .en = u"Very high reliability. It is not comparable with pedigree F. The mean FROH across "
                              u"breeders does not tell whether a herd needs new blood."},
        .stars = 5,
    },
    {
        .id = u"inb_p",
        .title = {.es = u"Consanguinidad de pedigri (F)", .en = u"Pedigree inbreeding (F)"},
        .whatItIs = {.es = u"El coeficiente de consanguinidad de Wright, calculado a partir del árbol genealógico "
                           u"registrado. Se muestra como porcentaje.",
                     .en = u"Wright's inbreeding coefficient, calculated from the registered family tree. It is "
                           u"shown as a percentage."},
        .whatItMeasures = {.es = u"La probabilidad, esperada según el pedigrí, de que las dos copias de un gen que "
                                 u"lleva el animal provengan del mismo antepasado. Solo cuenta los antepasados que "
                                 u"figuran en el pedigrí registrado.",
                           .en = u"The chance, expected from the pedigree, that the two copies of a gene the animal "
                                 u"carries come from the same ancestor. It counts only the ancestors that appear in "
                                 u"the registered pedigree."},
        .reliability = {.es = u"Media-alta. Los antepasados desconocidos hacen que subestime la consanguinidad. No "
                              u"es comparable con el FROH: cada uno tiene su propia escala y sus propias bandas de "
                              u"color.",
                        .en = u"Medium-high. Unknown ancestors make it underestimate inbreeding. It is not "
                              u"comparable with FROH: each has its own scale and its own colour bands."},
        .stars = 3,
    },
    {
        .id = u"inb_compare",
        .title = {.es = u"Genomica (FROH) vs Pedigri (F)", .en = u"Genomic (FROH) vs Pedigree (F)"},
        .whatItIs = {.es = u"Los dos valores de consanguinidad que se muestran para un animal: el FROH genómico y la "
                           u"F de pedigrí. Son medidas distintas en escalas distintas, cada una con sus propias "
                           u"bandas de color.",
                     .en = u"The two inbreeding values shown for an animal: genomic FROH and pedigree F. They are "
                           u"different measures on different scales, each with its own colour bands."},
        .whatItMeasures = {.es = u"Cada valor dice algo por sí mismo, leído frente a sus propias bandas. No deben "
                                 u"restarse ni compararse número contra número.",
                           .en = u"Each value tells something on its own, read against its own bands. They must not "
                                 u"be subtracted or compared number against number."},
        .reliability = {.es = u"Para los animales genotipados, el FROH es la referencia. Para los demás, la F de "
                              u"pedigrí es todo lo que hay, y debe leerse como un piso: la consanguinidad real puede "
                              u"ser mayor.",
                        .en = u"For genotyped animals FROH is the reference. For the others pedigree F is all there "
                              u"is, and it should be read as a floor: the true inbreeding may be higher."},
        .stars = 4,
    },
    {
        .id = u"dF",
        .title = {.es = u"ΔF (cambio de consanguinidad)", .en = u"ΔF (inbreeding change)"},
        .whatItIs = {.es = u"El cambio de la consanguinidad esperada del potrillo respecto de sus padres. Se expresa "
                           u"en puntos porcentuales.",
                     .en = u"The change of the foal's expected inbreeding relative to its parents. It is given in "
                           u"percentage points."},
        .whatItMeasures = {.es = u"Un ΔF positivo la aumenta; uno negativo la reduce y abre la línea. Determina el "
                                 u"componente de diversidad genética del CS.",
                           .en = u"A positive ΔF raises inbreeding; a negative one lowers it and opens the line. It "
                                 u"drives the genetic diversity component of the CS."},
        .reliability = {.es = u"Necesita que los dos padres estén genotipados. Es un cambio, no la F final del "
                              u"potrillo.",
                        .en = u"It needs both parents genotyped. It is a change, not the foal's final F."},
        .stars = 4,
    },
    {
        .id = u"diversity",
        .title = {.es = u"Diversidad genetica (componente del CS)", .en = u"Genetic diversity (CS component)"},
        .whatItIs = {.es = u"El componente del CS (30 %) que se calcula a partir del ΔF. Premia las cruzas que "
                           u"evitan que suba la consanguinidad del potrillo.",
                     .en = u"The CS component (30 %) calculated from ΔF. It rewards matings that keep the foal's "
                           u"inbreeding from rising."},
        .whatItMeasures = {.es = u"El puntaje baja despacio hasta un ΔF de +6.25 %, donde vale 80 puntos, y cae "
                                 u"fuerte por encima, hasta 0 puntos en +25 %. Un ΔF negativo puntúa cerca de 100.",
                           .en = u"The score falls slowly up to ΔF +6.25 %, where it stands at 80 points, and "
                                 u"steeply above it, down to 0 points at +25 %. A negative ΔF scores close to 100."},
        .reliability = {.es = u"El quiebre en 6.25 es una decisión de diseño, no una estimación a partir de datos. "
                              u"Como el propio ΔF, necesita que los dos padres estén genotipados.",
                        .en = u"The 6.25 breakpoint is a design decision, not estimated from data. Like ΔF itself, "
                              u"it needs both parents genotyped."},
        .stars = 4,
    },
    {
        .id = u"kinship",
        .title = {.es = u"Parentesco entre padres", .en = u"Parent relatedness"},
        .whatItIs = {.es = u"Qué tan emparentados están la yegua y el padrillo. Se lee de sus pedigríes registrados.",
                     .en = u"How closely the mare and the stallion are related to each other. It is read from their "
                           u"registered pedigrees."},
        .whatItMeasures = {.es = u"Su parentesco es igual a la consanguinidad F del potrillo y, por lo tanto, a la F "
                                 u"esperada de la cruza por pedigrí. Los medio hermanos dan 12.5 % y los primos "
                                 u"hermanos 6.25 %.",
                           .en = u"Their relatedness equals the inbreeding F of the foal, and therefore the expected "
                                 u"F of the pedigree cross. Half-siblings give 12.5 % and first cousins 6.25 %."},
        .reliability = {.es = u"Depende de cuántas generaciones completas tenga el pedigrí. La distancia en el mapa "
                              u"de estructura no es parentesco.",
                        .en = u"It depends on how many complete generations the pedigree holds. Distance on the "
                              u"structure map is not relatedness."},
        .stars = 3,
    },
};

} // namespace sorvane::glossary
