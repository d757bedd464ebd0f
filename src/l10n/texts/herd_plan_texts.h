/*
 * Words a plan that gives mares a stallion for one season, in Spanish and English. The inputs are
 * a criterion, a selection of mares, a maximum of mares per stallion and the exclusion of close
 * relatives. The outcome is set beside what each mare would get from her own first choice, through
 * totals, means and the number of stallions used. In the table a mare has either a stallion or one
 * of three reasons for having none.
 */
#pragma once

// The texts of the season's herd mating plan, opened from the mating advisor.

#include "l10n/text.h"

namespace sorvane::texts::herdPlan {

// The advisor's entry and the page title.
inline constexpr Text planSeason{u"Planificar la temporada…", u"Plan the season…"};
inline constexpr Text planSeasonTip{u"Un padrillo para cada yegua, repartiendo los padrillos en todo el plantel",
                                    u"One stallion for each mare, spreading the stallions over the whole herd"};
inline constexpr Text title{u"Plan de cruzas de la temporada", u"Season mating plan"};

// The inputs.
inline constexpr Text criterion{u"Criterio", u"Criterion"};
// %1 mares selected, %2 genotyped mares.
inline constexpr Text maresSelected{u"Yeguas: %1 de %2", u"Mares: %1 of %2"};
inline constexpr Text searchMares{u"Buscar yegua", u"Search mare"};
inline constexpr Text selectAll{u"Todas", u"All"};
inline constexpr Text selectNone{u"Ninguna", u"None"};
// Acts on the rows shown, so a mare hidden by the search keeps the state she had. Searching first
// and ticking afterwards is thus a way to select part of the herd; selectNoneTip works the same
// way in reverse.
inline constexpr Text selectAllTip{u"Marca las yeguas de la lista (las que muestra la búsqueda)",
                                   u"Ticks the mares listed (those the search shows)"};
inline constexpr Text selectNoneTip{u"Desmarca las yeguas de la lista (las que muestra la búsqueda)",
                                    u"Unticks the mares listed (those the search shows)"};
// This limit is what can pull the plan away from the first choices. With 40 mares and at most 5
// per stallion, at least 8 stallions are needed to serve them all.
inline constexpr Text maxPerStallion{u"Máximo de yeguas por padrillo", u"Most mares per stallion"};
inline constexpr Text fewerMares{u"Una yegua menos por padrillo", u"One mare fewer per stallion"};
inline constexpr Text moreMares{u"Una yegua más por padrillo", u"One mare more per stallion"};
// Removes crosses from the choice, so a mare can lose all her options and end up with
// unplannedFiltered.
inline constexpr Text hideCappedRelatives{u"Excluir parientes cercanos bloqueados", u"Exclude blocked close relatives"};

// The figures beside each other.
inline constexpr Text planColumn = Text::same(u"Plan");
// The side of the comparison that ignores the maximum: each mare is taken by herself, however
// often the same stallion comes up.
inline constexpr Text firstChoiceColumn{u"1.ª elección de cada yegua", u"Each mare's first choice"};
inline constexpr Text maresPlanned{u"Yeguas con padrillo", u"Mares with a stallion"};
// %1 the criterion's short form (CS, ΔF, BSI, …).
inline constexpr Text totalOf = Text::same(u"Total %1");
inline constexpr Text meanOf{u"Promedio %1", u"Mean %1"};
// Not the same as meanOf filled with ΔF: that gives Mean ΔF in English too, but Promedio ΔF in
// Spanish, where this text says ΔF promedio.
inline constexpr Text meanDeltaF{u"ΔF promedio", u"Mean ΔF"};
inline constexpr Text stallionsUsed{u"Padrillos usados", u"Stallions used"};
// %1 planned, %2 selected.
inline constexpr Text plannedOf{u"%1 de %2", u"%1 of %2"};
// Fits when the maximum holds nobody back. Otherwise, at one mare per stallion, let A score 80 for
// mare 1 and 75 for mare 2, and B 70 and 50. Both prefer A, yet the best total gives A to mare 2:
// 70 + 75 = 145 against 80 + 50 = 130.
inline constexpr Text sameAsFirstChoice{
    u"El plan coincide con la primera elección de cada yegua: ningún padrillo pasa del máximo.",
    u"The plan matches each mare's first choice: no stallion goes over the maximum."};
// %1 mares whose stallion differs from their first choice.
// clang-format off
inline constexpr Text differsFromFirstChoice{
    u"Yeguas con otro padrillo que su primera elección: %1. Por separado, cada yegua elegiría su mejor padrillo y los mismos pocos padrillos se llevarían muchas yeguas, subiendo la consanguinidad del plantel; el plan respeta el máximo por padrillo y busca el mejor total.",
    u"Mares given another stallion than their first choice: %1. Taken one by one, each mare would get her best stallion and the same few stallions would take many mares, raising herd inbreeding; the plan keeps to the maximum per stallion and seeks the best total."};
// clang-format on
inline constexpr Text computing{u"Calculando el plan…", u"Working out the plan…"};
inline constexpr Text noMaresSelected{u"Elegí al menos una yegua para planificar.",
                                      u"Select at least one mare to plan."};

// The table.
inline constexpr Text mareColumn{u"Yegua", u"Mare"};
inline constexpr Text stallionColumn{u"Padrillo", u"Stallion"};
inline constexpr Text relativeColumn{u"Parentesco", u"Relationship"};
// %1 the stallion, %2 his value for the criterion.
inline constexpr Text firstChoiceWas{u"1.ª elección: %1 (%2)", u"First choice: %1 (%2)"};
// The three reasons follow what is left to choose from: no crosses at all, crosses lost to filters
// or missing values, and usable crosses whose stallions are full. Raising the maximum can help
// only in the last case.
inline constexpr Text unplannedNoCrosses{u"Sin padrillo: no hay cruzas registradas para esta yegua",
                                         u"No stallion: no crosses on record for this mare"};
inline constexpr Text unplannedFiltered{u"Sin padrillo: los filtros excluyen todas sus cruzas (o no tienen dato)",
                                        u"No stallion: the filters exclude all her crosses (or they lack data)"};
inline constexpr Text unplannedFull{u"Sin padrillo: sus padrillos posibles ya tienen el máximo de yeguas",
                                    u"No stallion: her possible stallions already have the most mares allowed"};

} // namespace sorvane::texts::herdPlan
