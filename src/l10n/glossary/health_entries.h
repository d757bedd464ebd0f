/*
 * Supplies the health rows of the glossary as constant data: a general alert entry first, then one
 * entry for each of the two recessive markers that the alert names. Nothing here runs by itself.
 * The table built in glossary_table.cpp copies this array in between the gene and the structure
 * entries, and glossaryTable() hands out the joined result as a span. The position of an entry in
 * the array is therefore its position in the table, and a new entry needs no count changed
 * elsewhere, because the array bound is deduced and added into the joined size.
 */
#pragma once

// The glossary screen's section on health, in the order the screen lists its entries.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// The three entries state the same inheritance rule, so a change to one usually touches the
// others. Each carrier parent passes the marker on with chance 1/2, so two carriers give an
// affected foal in 1/2 x 1/2 = 25 % of cases and a carrier foal in 50 %. The statement that
// diseases take no points from the CS is repeated in the "CS" entry of score_entries.h and has to
// stay in step with it. Long texts are adjacent literals joined without a separator, so a fragment
// that stops between words needs its trailing space or two words run together.
inline constexpr GlossaryEntry healthEntries[] = {
    {
        .id = u"disease",
        .title = {.es = u"Enfermedades geneticas (alerta)", .en = u"Genetic diseases (alert)"},
        .whatItIs = {.es = u"La alerta de los marcadores recesivos de enfermedad WFFS y fibrosis hepática: un "
                           u"potrillo tiene que heredar dos copias para estar afectado. Para cada cruza se muestra "
                           u"la probabilidad de un potrillo afectado y la de un potrillo portador.",
                     .en = u"The alert for the recessive disease markers WFFS and hepatic fibrosis, where a foal "
                           u"must inherit two copies to be affected. For each cross the app shows the probability of "
                           u"an affected foal and of a carrier foal."},
        .whatItMeasures = {.es = u"El riesgo genético de una cruza para estas enfermedades. Desde el 2026-09-05 no "
                                 u"restan puntos del CS, porque la decisión es sí o no y no una cuestión de grado. "
                                 u"DW20 y Sabino son marcadores de pelaje, no enfermedades.",
                           .en = u"The genetic risk a mating carries for these diseases. Since 2026-09-05 they "
                                 u"subtract no CS points, because the decision is yes or no rather than a matter of "
                                 u"degree. DW20 and Sabino are coat markers, not diseases."},
        .reliability = {.es = u"Las probabilidades surgen de los genotipos analizados de los padres. La relevancia "
                              u"clínica de estos marcadores en el Polo Argentino todavía no está confirmada.",
                        .en = u"The probabilities follow from the parents' tested genotypes. The clinical relevance "
                              u"of these markers in Polo Argentino is not yet confirmed."},
        .stars = 3,
    },
    {
        .id = u"WFFS",
        .title = {.es = u"WFFS (Sindrome de Tendones Flexores Debiles)", .en = u"WFFS (Weak Flexor Tendon Syndrome)"},
        .whatItIs = {.es = u"Un marcador recesivo del gen PLOD1 que afecta al colágeno. Un caballo con una copia es "
                           u"portador y no tiene síntomas.",
                     .en = u"A recessive marker in the PLOD1 gene that affects collagen. A horse with one copy is a "
                           u"carrier without symptoms."},
        .whatItMeasures = {.es = u"El riesgo de un potrillo afectado: dos padres portadores tienen un 25 % de "
                                 u"probabilidad por potrillo de tener uno. Conviene evitar cruzar dos portadores.",
                           .en = u"The risk of an affected foal: two carrier parents have a 25 % chance per foal of "
                                 u"producing one. Avoid breeding two carriers together."},
        .reliability = {.es = u"Se describió sobre todo en razas de sangre caliente (Warmblood). Como con los demás "
                              u"marcadores de enfermedad, su relevancia clínica en el Polo Argentino todavía no está "
                              u"confirmada.",
                        .en = u"It has been reported mainly in Warmblood breeds. As with the other disease markers, "
                              u"its clinical relevance in Polo Argentino is not yet confirmed."},
        .stars = 3,
    },
    {
        .id = u"hepatic_fibrosis",
        .title = {.es = u"Fibrosis Hepatica (PKHD1)", .en = u"Hepatic Fibrosis (PKHD1)"},
        .whatItIs = {.es = u"Un marcador recesivo del gen PKHD1, asociado a una enfermedad hepática congénita en "
                           u"otras razas (Freiberger, Pura Raza Española). Un potrillo necesita dos copias para "
                           u"estar afectado; con una copia es portador.",
                     .en = u"A recessive marker in the PKHD1 gene, linked to congenital liver disease in other "
                           u"breeds (Freiberger, Spanish Purebred). A foal needs two copies to be affected; one copy "
                           u"makes a carrier."},
        .whatItMeasures = {.es = u"El riesgo de un potrillo afectado: dos portadores tienen un 25 % de probabilidad "
                                 u"por potrillo. Conviene evitar cruzar dos portadores y dejar fuera del núcleo "
                                 u"reproductivo principal a los hijos no analizados de yeguas portadoras.",
                           .en = u"The risk of an affected foal: two carriers have a 25 % chance per foal. Avoid "
                                 u"mating two carriers, and keep untested offspring of carrier mares out of the core "
                                 u"breeding nucleus."},
        .reliability = {.es = u"No se confirmó ningún caso clínico en el Polo Argentino. Se conoce una yegua con "
                              u"doble copia que no presenta síntomas.",
                        .en = u"No clinical case has been confirmed in Polo Argentino. One mare known to carry two "
                              u"copies shows no symptoms."},
        .stars = 3,
    },
};

} // namespace sorvane::glossary
