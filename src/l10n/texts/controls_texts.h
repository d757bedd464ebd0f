/*
 * Holds the Spanish and English wording of shared screen parts as compile-time constants, grouped
 * by the control they belong to. Each pair gives Spanish first and English second, while
 * Text::same gives one string for both. A caller uses in() with a language, which picks one string
 * and, when values are passed, puts them in place of %1 and %2 through QString::arg. Nothing here
 * chooses plurals or adds units, so a value must arrive in the form the reader should see. The
 * constants are views of string literals and own no memory.
 */
#pragma once

// The texts of the controls that several screens share.

#include "l10n/text.h"

namespace sorvane::texts::controls {

// Animal search page.
inline constexpr Text noAnimalsFound{u"No se encontraron animales.", u"No animals found."};

// Sort menu of animal lists.
inline constexpr Text sortByName{u"Nombre (A-Z)", u"Name (A-Z)"};
inline constexpr Text sortByYear{u"Año (más reciente)", u"Year (newest)"};
inline constexpr Text sortByImportance{u"Importancia", u"Importance"};
inline constexpr Text performanceScore{u"Puntaje de Rendimiento", u"Performance Score"};

// Triple Crown Score badges.
inline constexpr Text breedTop10{u"Top 10 de la raza", u"Breed top 10"};
// The 10 is part of the wording, here and in the badge text above, and not a placeholder: a badge
// for another number of animals needs both texts changed in both languages.
inline constexpr Text breedTop10Tooltip{u"Entre los 10 mejores TCS de todo el registro, no sólo de este criadero.",
                                        u"Among the 10 highest TCS in the whole registry, not just this breeder."};
inline constexpr Text tcMatches{u"%1 partidos TC", u"%1 TC matches"};
// There is one wording for every count, so the ending in brackets has to serve both 1 and more: a
// value of 1 gives "just 1 Triple Crown match(es)".
inline constexpr Text tcFewMatchesTooltip{
    u"El TCS descansa en sólo %1 partido(s) de Triple Corona: un partido más lo movería varios puntos.",
    u"This TCS rests on just %1 Triple Crown match(es): one more match would move it several points."};

// How much of an animal's genome is known.
inline constexpr Text genotyped{u"Genotipado", u"Genotyped"};
inline constexpr Text pcrOnly{u"Solo PCR (MSTN)", u"PCR only (MSTN)"};
inline constexpr Text pedigreeOnly{u"Solo pedigrí", u"Pedigree only"};

// Information sheets.
inline constexpr Text comingSoon{u"Próximo", u"Coming soon"};
// This heading and the next two share their names with text fields of GlossaryEntry, as comingSoon
// does with its flag.
inline constexpr Text whatItIs{u"Qué es", u"What it is"};
inline constexpr Text whatItMeasures{u"Qué mide realmente", u"What it really measures"};
inline constexpr Text reliability{u"Confiabilidad", u"Reliability"};

// Inbreeding bars.
inline constexpr Text pendingData{u"Datos pendientes", u"Pending data"};

// Close relatives.
inline constexpr Text closeRelatives{u"PARIENTES CERCANOS", u"CLOSE RELATIVES"};
// The capitals are written into the text, as in the other section headings here, because in() does
// not change case.
inline constexpr Text relatednessToWatch{u"PARENTESCO A VIGILAR", u"RELATEDNESS TO WATCH"};
inline constexpr Text relativeInPedigree{u"%1 en el pedigrí (%2).", u"%1 in the pedigree (%2)."};
inline constexpr Text expectedFGenomic{u"F esperado (genómico) %1.", u"Expected F (genomic) %1."};
// Both values go in one call, in(language, first, second), and as strings: with two numbers,
// QString::arg would take the second as a field width and leave %2 unfilled. The numbers mean the
// same in both languages, %1 the equivalent mating and %2 the expected F, so a translation may
// move them but must not swap them.
inline constexpr Text genomicEquivalent{u"Parentesco genómico equivalente a un %1 · F esperado %2.",
                                        u"Genomic relatedness equivalent to a %1 mating · expected F %2."};
// The cap of 30 is spelled out in both languages here and again in the next text, so a change of
// the cap must be made in all four strings.
inline constexpr Text scoreCapped{u"Puntaje limitado a 30. Evitar esta cruza.",
                                  u"Score capped at 30. Avoid this mating."};
// Used with the score before the cap: a value of 47 reads "Score capped at 30 (uncapped: 47)".
inline constexpr Text scoreCappedUncapped{u"Puntaje limitado a 30 (sin límite: %1). Evitar esta cruza.",
                                          u"Score capped at 30 (uncapped: %1). Avoid this mating."};
inline constexpr Text related{u"Parientes", u"Related"};
inline constexpr Text relatedWithF{u"Parientes (F %1)", u"Related (F %1)"};
inline constexpr Text approximately = Text::same(u"≈ %1");
// Pass both values together: if they were filled in one after the other, a %2 inside the first
// value would be replaced by the second.
inline constexpr Text codeWithNotation = Text::same(u"%1 (%2)");

// Relationship codes of close relatives.
inline constexpr Text motherSon{u"Madre × hijo", u"Mother × son"};
inline constexpr Text fatherDaughter{u"Padre × hija", u"Father × daughter"};
inline constexpr Text fullSiblings{u"Hermanos enteros", u"Full siblings"};
inline constexpr Text grandsireGranddaughter{u"Abuelo × nieta", u"Grandsire × granddaughter"};
inline constexpr Text granddamGrandson{u"Abuela × nieto", u"Granddam × grandson"};
inline constexpr Text halfSiblings{u"Medio hermanos", u"Half siblings"};
// The slashes let one label serve either sex, unlike the parent and grandparent labels above,
// which name the sex on each side.
inline constexpr Text fullAvuncular{u"Tío/a × sobrino/a", u"Uncle/aunt × nephew/niece"};
inline constexpr Text halfAvuncular{u"Medio tío/a × sobrino/a", u"Half uncle/aunt × nephew/niece"};
inline constexpr Text firstCousins{u"Primos hermanos", u"First cousins"};
inline constexpr Text halfFirstCousins{u"Medio primos", u"Half first cousins"};

// Inbreeding badges of an animal.
inline constexpr Text genomicFroh{u"Genómica (FROH) %1", u"Genomic (FROH) %1"};
inline constexpr Text pedigreeF{u"Pedigrí (F) %1", u"Pedigree (F) %1"};

// What a pair has produced so far.
inline constexpr Text producedSoFar{u"PRODUCIDO HASTA AHORA", u"PRODUCED SO FAR"};
inline constexpr Text noOffspringYet{u"Aún no hay crías producidas de este cruce",
                                     u"No offspring produced yet from this pairing"};
inline constexpr Text registeredOffspring{u"%1 crías registradas", u"%1 registered offspring"};
inline constexpr Text tcOffspring{u"Crías TC", u"TC offspring"};
inline constexpr Text averagePs{u"PS Promedio", u"Avg. PS"};
inline constexpr Text averageAgeAtDebut{u"Edad Promedio de Debut", u"Avg. Age at Debut"};
inline constexpr Text averageSeasons{u"Temporadas Promedio", u"Avg. Seasons"};

// The analysis cart: Spanish in both languages.
inline constexpr Text cartTitle = Text::same(u"Para analizar");
inline constexpr Text cartClear = Text::same(u"Vaciar");
// The two literals have no comma between them, so the compiler joins them into the single argument
// that Text::same takes. The space that ends the first keeps "nombre" and "que" apart.
inline constexpr Text cartEmpty = Text::same(u"Todavia no agregaste ningun animal. Tocá el \"+\" junto a un nombre "
                                             u"que no tenga ficha (no genotipado) para agregarlo aca.");
inline constexpr Text cartExport = Text::same(u"Exportar lista (%1)");
// The first line of the list the cart hands to the mail program.
inline constexpr Text cartShareHeading = Text::same(u"Animales para analizar:");
// When no mail program takes the list, it goes to the clipboard instead.
inline constexpr Text cartNoMailProgram{
    u"No se pudo abrir el programa de correo. La lista quedó copiada en el portapapeles.",
    u"Could not open the mail program. The list was copied to the clipboard."};

// The bands behind a pedigree F label, shown on hover (%1: the bands with their ranges).
inline constexpr Text fBandsProfile{u"Bandas de F de pedigrí (perfil): %1.", u"Pedigree F bands (profile): %1."};
inline constexpr Text fBandsSimulator{u"Bandas de F esperada del potrillo (simulador): %1.",
                                      u"Foal's expected F bands (simulator): %1."};
inline constexpr Text fBandsPedigreeCross{u"Bandas de F esperada (cruza por pedigrí): %1.",
                                          u"Expected F bands (pedigree cross): %1."};
inline constexpr Text fBandsTree{u"Bandas de F de pedigrí (árbol): %1.", u"Pedigree F bands (tree): %1."};
// Has no placeholder, so call in() with the language alone; a value passed with it would have
// nowhere to go. It explains why the texts above name their screen: the same F may fall into
// different bands on two of them.
inline constexpr Text fBandsOwnScale{u"Cada pantalla lee la F con su propia escala.",
                                     u"Each screen reads F on its own scale."};
// The heading of the scales in the information sheets of pedigree F.
inline constexpr Text fBandsHeading{u"Bandas de F en cada pantalla", u"F bands on each screen"};

} // namespace sorvane::texts::controls
