/*
 * Describes what a horse's offspring and full siblings say about it or about a planned cross, as
 * constant rows for the joined glossary table. The first four entries judge a parent through its
 * offspring, while the last one judges a pair through foals it already has and feeds the CS.
 * glossary_table.cpp places this array directly after the career entries and before the inbreeding
 * entries, keeping the order used here. Entries for measures that are not yet available carry the
 * comingSoon flag next to their texts, and the others leave it at its default of false.
 */
#pragma once

// The glossary screen's first section, "Scores", part three: the progeny and full-sibling records, in the
// order the screen lists them.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// Where comingSoon is set, the reliability text also says that the measure is not available, so
// the flag and both languages must change together when it is released. "breeding_idx" is built
// from TC%, the offspring average HCP and the parent's own PS, which makes it depend on "avg_hcp",
// itself still flagged. As an example of the first two measures, 3 winners among 12 registered
// offspring give a TC% of 25, and offspring with maxima of 6, 8 and 10 give an average HCP of 8.
// Prepotency is an inverse: a deviation of 2 gives 0.5, a deviation of 0.5 gives 2.
inline constexpr GlossaryEntry progenyEntries[] = {
    {
        .id = u"tc_pct",
        .title = {.es = u"% offspring con Trial Cup (TC%)", .en = u"Offspring with Trial Cup (TC%)"},
        .whatItIs = {.es = u"El porcentaje de la descendencia registrada de un progenitor que ganó al menos una "
                           u"Trial Cup. Es una medida de progenie, para padrillos y madres.",
                     .en = u"The percentage of a progenitor's registered offspring that won at least one Trial Cup. "
                           u"It is a progeny measure, shown for sires and dams."},
        .whatItMeasures = {.es = u"Con qué frecuencia un padrillo o una yegua da hijos que ganan en ese nivel. Habla "
                                 u"del progenitor a través de sus hijos, no de su propia campaña.",
                           .en = u"How often a sire or dam produces offspring that win at that level. It speaks "
                                 u"about the progenitor through its offspring, not about its own career."},
        .reliability = {.es = u"Media-alta con 10+ hijos y poco confiable con menos. Está sesgado a favor de los "
                              u"progenitores bien representados en el panel.",
                        .en = u"Medium-high with 10+ offspring and unreliable with fewer. It is biased toward "
                              u"progenitors that are well represented in the panel."},
        .stars = 3,
    },
    {
        .id = u"avg_hcp",
        .title = {.es = u"HCP promedio de offspring", .en = u"Offspring average HCP"},
        .whatItIs = {.es = u"El promedio del hándicap máximo de jugador alcanzado por los hijos registrados de un "
                           u"progenitor. Cada hijo aporta el hándicap más alto entre los jugadores que lo montaron.",
                     .en = u"The mean of the maximum rider handicap reached by a progenitor's registered offspring. "
                           u"Each offspring contributes the highest handicap among the players who rode it."},
        .whatItMeasures = {.es = u"El nivel que alcanzan típicamente sus hijos. Como medida de constancia es más "
                                 u"estable que el TC%, porque cuentan todos los hijos con campaña y no solo los "
                                 u"ganadores.",
                           .en = u"The level the offspring typically reach. As a measure of consistency it is "
                                 u"steadier than TC%, because every offspring with a career counts, not only the "
                                 u"winners."},
        .reliability = {.es = u"Media. La medida todavía está en desarrollo y aún no está disponible.",
                        .en = u"Medium. The measure is still in development and not yet available."},
        .stars = 3,
        .comingSoon = true,
    },
    {
        .id = u"breeding_idx",
        .title = {.es = u"Breeding Index", .en = u"Breeding Index"},
        .whatItIs = {.es = u"Un índice compuesto, en una escala de 0–100, que combina el TC%, el HCP promedio de los "
                           u"hijos y el PS propio del progenitor. Las partes se ponderan según la cantidad de "
                           u"descendientes.",
                     .en = u"A composite index, on a scale of 0–100, of TC%, the offspring average HCP and the "
                           u"progenitor's own PS. The parts are weighted by the number of descendants."},
        .whatItMeasures = {.es = u"El valor global de un progenitor como reproductor, resumido en una sola cifra. "
                                 u"Combina lo que lograron sus hijos con su propia campaña.",
                           .en = u"A progenitor's overall worth as a breeder, summed up in one figure. It combines "
                                 u"what its offspring achieved with its own career."},
        .reliability = {.es = u"Todavía está en desarrollo y aún no está disponible. Los pesos necesitan calibración "
                              u"antes de poder confiar en el índice.",
                        .en = u"Still in development and not yet available. The weights need calibration before the "
                              u"index can be relied on."},
        .stars = 2,
        .comingSoon = true,
    },
    {
        .id = u"prepotency",
        .title = {.es = u"Prepotencia", .en = u"Prepotency"},
        .whatItIs = {.es = u"La inversa del desvío estándar del HCP de los hijos. Cuanto más parecidos son los "
                           u"hándicaps de sus hijos, más alto es el valor.",
                     .en = u"The inverse of the standard deviation of the offspring's HCP. The more alike the "
                           u"handicaps of its offspring, the higher the value."},
        .whatItMeasures = {.es = u"Con qué constancia un progenitor transmite su nivel. Un padrillo o una yegua "
                                 u"prepotente da hijos de un nivel parejo.",
                           .en = u"How consistently a progenitor passes on its level. A prepotent sire or dam gives "
                                 u"offspring of a consistent level."},
        .reliability = {.es = u"Necesita 15+ hijos con campañas completas. La medida todavía está en desarrollo y "
                              u"aún no está disponible.",
                        .en = u"It needs 15+ offspring with complete careers. The measure is still in development "
                              u"and not yet available."},
        .stars = 2,
        .comingSoon = true,
    },
    {
        .id = u"tc_siblings",
        .title = {.es = u"Historial TC de hermanos enteros", .en = u"Full-sibling TC record"},
        .whatItIs = {.es = u"El componente del CS (10 %) que surge de los hermanos enteros ya nacidos del mismo "
                           u"padrillo y la misma yegua. Mira lo que esos hermanos hicieron en la cancha.",
                     .en = u"The CS component (10 %) drawn from the full siblings already born of the same stallion "
                           u"and mare. It looks at what those siblings have done on the field."},
        .whatItMeasures = {.es = u"Los hermanos que llegaron a la Triple Corona suman; los que pasaron los 7 años "
                                 u"sin campaña competitiva restan. Con pocos hermanos, el valor se acerca a 50.",
                           .en = u"Siblings that reached the Triple Crown add to the value; siblings past 7 years "
                                 u"old with no competitive record subtract from it. With few siblings the value "
                                 u"shrinks toward 50."},
        .reliability = {.es = u"Es una señal débil: explica menos del 1 % del resultado. Las parejas que nunca se "
                              u"cruzaron reciben 50, un valor neutro.",
                        .en = u"A weak signal: it explains under 1 % of the outcome. Pairs never bred before get 50, "
                              u"which is neutral."},
        .stars = 2,
    },
};

} // namespace sorvane::glossary
