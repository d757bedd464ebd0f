/*
 * Supplies the fixed wording around the glossary's entries in Spanish and English: title, search,
 * entry headings and section titles. The definitions of the terms are not among these strings.
 */
#pragma once

// The texts of the glossary screen.

#include "l10n/text.h"

namespace sorvane::texts::glossaryScreen {

inline constexpr Text title{u"Glosario", u"Glossary"};
inline constexpr Text searchHint{u"Buscar un termino (CS, FROH, HCP...)", u"Search a term (CS, FROH, HCP...)"};
inline constexpr Text priorityCardSubtitle{u"Lista de prioridad de animales sin chip de ADN",
                                           u"Priority list of herd animals without DNA chip"};
inline constexpr Text noTermMatches{u"Ningun termino coincide.", u"No term matches."};

// Entry tiles.
inline constexpr Text comingSoon{u"Proximo", u"Coming soon"};
// This heading and the next two are in capitals in the string itself, whereas the section titles
// further down are stored in mixed case and depend on the display to capitalise them.
inline constexpr Text whatItIs{u"QUE ES", u"WHAT IT IS"};
inline constexpr Text whatItMeasures{u"QUE MIDE REALMENTE", u"WHAT IT REALLY MEASURES"};
inline constexpr Text reliability{u"CONFIABILIDAD", u"RELIABILITY"};

// Section titles, shown in capitals.
inline constexpr Text scores{u"Puntajes", u"Scores"};
inline constexpr Text inbreeding{u"Consanguinidad y parentesco", u"Inbreeding and relatedness"};
inline constexpr Text genes{u"Genes y caracteres", u"Genes and traits"};
inline constexpr Text health{u"Salud", u"Health"};
inline constexpr Text structure{u"Estructura", u"Structure"};

} // namespace sorvane::texts::glossaryScreen
