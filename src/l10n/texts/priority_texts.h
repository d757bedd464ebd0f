/*
 * Holds the wording of the genotyping list in Spanish and English, with numbered placeholders for
 * the counts, ranks and years put in when a text is shown.
 */
#pragma once

// The texts of the genotyping priority list.

#include "l10n/text.h"

namespace sorvane::texts::priority {

inline constexpr Text title{u"Caballos a genotipar", u"Horses to genotype"};
inline constexpr Text notIncluded{u"La lista de prioridad de genotipado no esta incluida en esta version de la app.",
                                  u"The genotyping priority list is not included in this version of the app."};
// %1 animals, %2 recent years, %3 reference year.
inline constexpr Text header{u"%1 caballos sin chip de ADN. (a) = hijos con carrera (PS); (c) = potrillos en los "
                             u"ultimos %2 anos (hasta %3). Orden = promedio de las dos posiciones.",
                             u"%1 horses without DNA chip. (a) = offspring with career (PS); (c) = foals in the last "
                             u"%2 years (to %3). Order = average of both positions."};
// %1 count, %2 rank in that criterion.
inline constexpr Text offspringWithPs{u"(a) Hijos con PS %1 · #%2", u"(a) Offspring w/ PS %1 · #%2"};
// Takes its values in the same order as the (a) text. By the header's rule, #4 there and #7 here
// average to 5.5.
inline constexpr Text recentFoals{u"(c) Potrillos recientes %1 · #%2", u"(c) Recent foals %1 · #%2"};
// Carries no rank, because the header's order averages only (a) and (c).
inline constexpr Text tcOffspring = Text::same(u"TC %1");

} // namespace sorvane::texts::priority
