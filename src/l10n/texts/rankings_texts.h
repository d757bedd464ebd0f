/*
 * Gives a ranking of animals its wording in Spanish and English, from the names of the measures to
 * the long explanations of how a value comes about. Each two-part entry puts Spanish before
 * English, while Text::same serves one wording to both languages. Entries with numbered
 * placeholders are patterns to be filled before they are shown, and a number keeps its meaning
 * across both languages. The explanations spell out thresholds and point scales as plain text, so
 * a change to those rules needs a change here too.
 */
#pragma once

// The texts of the rankings screen: its controls, coverage line, notes, tiles
// and information sheet. The measure and breakdown labels that other areas
// already name the same way are taken from their tables (see ranking_labels.cpp).

#include "l10n/text.h"

namespace sorvane::texts::rankings {

inline constexpr Text title = Text::same(u"Rankings");
inline constexpr Text howBuilt{u"Cómo se construye este ranking", u"How this ranking is built"};

// Measure and breakdown labels.
inline constexpr Text performanceScore{u"Score de desempeño", u"Performance Score"};
inline constexpr Text highestClass{u"Clase máxima", u"Highest class"};
inline constexpr Text eliteMatches{u"Partidos elite", u"Elite matches"};
// The ratio behind this label is described in consistencyExplained, together with its minimum of 3
// seasons; keep the two in step.
inline constexpr Text careerConsistency{u"Consistencia", u"Career consistency"};
inline constexpr Text recordedProgeny{u"Progenie registrada", u"Recorded progeny"};
inline constexpr Text tcProgeny{u"Progenie Triple Corona", u"Triple Corona progeny"};
inline constexpr Text tcRate{u"Tasa Triple Corona", u"Triple Corona rate"};
inline constexpr Text progenyMatches{u"Partidos de la progenie", u"Progeny matches"};
// The "(observed)" is part of the meaning: the mean is not adjusted for mates, era or opportunity,
// as meanProgenyPsExplained sets out, and a shorter label would let it pass for a breeding value.
inline constexpr Text meanProgenyPs{u"PS medio de progenie (obs.)", u"Mean progeny PS (observed)"};
// Measured from the first to the last foaling year, with the foals of clones included;
// studYearsExplained gives the reason.
inline constexpr Text yearsAtStud{u"Años activo como reproductor", u"Years active at stud"};
inline constexpr Text meanProgenySeasons{u"Temporadas medias de la progenie", u"Mean progeny seasons"};
inline constexpr Text tcProgenyMeanHcp{u"Hcp medio de jugadores, progenie TC", u"Mean rider handicap, TC progeny"};
inline constexpr Text bppWins{u"BPP ganados", u"BPP wins"};
inline constexpr Text bppNominations{u"BPP nominaciones", u"BPP nominations"};
inline constexpr Text born{u"Nacido", u"Born"};
inline constexpr Text career{u"Carrera", u"Career"};
// A bar compares entries of one list only: the same value draws a longer bar in a list whose top
// value is lower, so bars of two lists must not be compared.
inline constexpr Text barRelative{u"La barra es relativa al primero de esta lista.",
                                  u"Bar length is relative to the top of this list."};
inline constexpr Text openProfile{u"Ver ficha", u"Open profile"};

// Controls.
inline constexpr Text performance{u"Desempeño", u"Performance"};
inline constexpr Text progeny{u"Progenie", u"Progeny"};
inline constexpr Text sires{u"Padres", u"Sires"};
inline constexpr Text dams{u"Madres", u"Dams"};
// For progeny counts a list of both sexes would mislead, for the reason withinSexNote gives.
inline constexpr Text both{u"Ambos", u"Both"};
// Long sentences stay on one line, so that they can be searched for verbatim.
// clang-format off
inline constexpr Text withinSexNote{
    u"Los conteos se ordenan por sexo: un padrillo puede tener muchas más crías registradas que una yegua, así que una lista combinada ordenaría por sexo, no por mérito.",
    u"Counts are ranked within sex: a stallion can have far more recorded progeny than a mare, so a pooled list would rank sex, not merit."};
// clang-format on
inline constexpr Text searchByName{u"Buscar por nombre", u"Search by name"};
// The n is the number of records a value rests on; coverageWithExcluded reports how many animals
// fell below the minimum.
inline constexpr Text minN{u"n mín", u"min n"};

// Coverage: %1 ranked, %2 candidates, %3 organisation, %4 without a value, %5 excluded by the minimum n.
inline constexpr Text coverage{u"%1 de %2 clasificados en %3 — %4 sin dato",
                               u"%1 of %2 ranked in %3 — %4 without a value"};
// Adds %5 to the pattern above and keeps %1 to %4 in the same roles, so the shared values go in
// the same order. Animals below the minimum n are counted apart from those without a value. With
// 120 ranked, 200 candidates, 50 without a value and 30 excluded, it reads "120 of 200 ranked in"
// the organisation, then "50 without a value" and "30 excluded (n below minimum)".
inline constexpr Text coverageWithExcluded{
    u"%1 de %2 clasificados en %3 — %4 sin dato  ·  %5 excluidos (n por debajo del mínimo)",
    u"%1 of %2 ranked in %3 — %4 without a value  ·  %5 excluded (n below minimum)"};

// Notes. %1 organisation.
// clang-format off
inline constexpr Text tcHcpNote{u"Promedio del hcp máximo de los jugadores de cada cría TC, de toda su carrera — el registro no desglosa el hcp por categoría.",
                                u"Average of each TC foal's peak rider handicap, career-wide — the register does not break handicap down by competition tier."};
// clang-format on
inline constexpr Text studWideNote{
    u"Los conteos de progenie son de todo el registro (SRA); el ranking es dentro de %1.",
    u"Progeny counts are stud-wide (whole SRA index); the rank is within %1."};

// %1 measure label.
inline constexpr Text noValue{u"Ningún animal tiene valor de %1 en este conjunto.",
                              u"No animal has a value for %1 in this dataset."};

// The analysis cart note of an offspring the herd does not know (Spanish only). %1 organisation.
inline constexpr Text notInRoster = Text::same(u"no está en el roster genotipado de %1");

// Tiles.
inline constexpr Text sampleSize = Text::same(u"n=%1");

// Information sheet.
inline constexpr Text infoSubtitle{
    u"Los animales sin valor para la medida elegida quedan excluidos y contabilizados, nunca puntuados como cero.",
    u"Animals with no value for the selected measure are excluded and counted, never scored zero."};
inline constexpr Text psHeading{u"Score de desempeño (PS) — 0 a 100", u"Performance Score (PS) — 0 to 100"};
// Here 100 is a limit and not a reachable score, as tcsExplained tells the reader.
inline constexpr Text tcsHeading{u"Score Triple Corona (TCS) — 0 a 100", u"Triple Crown Score (TCS) — 0 to 100"};
// The two parts named here must add up to the scale in the heading: 85 points for matches plus 15
// for awards make 100. The score is computed in the data pipeline and nothing in this header ties
// the numbers to it, so a new weighting there would leave this text stale. Each bullet but the
// last ends in a line break inside its literal; without it, the adjacent literals would run two
// bullets together.
inline constexpr Text tcsExplained{
    u"• El TCS mide la campaña en Triple Corona de los caballos que llegaron a la Triple Corona. Se calcula antes, "
    u"en el pipeline de datos, no en esta aplicación.\n"
    u"• Los partidos de Triple Corona aportan 85 puntos de la escala, sin ponderar por nivel.\n"
    u"• Los premios aportan los otros 15 puntos: puntaje de premios, BPP ganados y nominaciones a BPP.\n"
    u"• Un caballo que no llegó a la Triple Corona no tiene TCS y queda fuera del ranking en lugar de puntuar cero.\n"
    u"• Ningún caballo llega a 100: el score se acerca sin tocarlo, así que igual TCS significa igual historial, y 92 "
    u"partidos siempre superan a 90.\n"
    u"• Las temporadas no cuentan, porque más temporadas ya significan más partidos.\n"
    u"• El TCS no es un valor de cría y no debe compararse con un EBV.",
    u"• TCS measures the Triple Crown campaign of horses that reached the Triple Crown. It is computed upstream, in "
    u"the data pipeline, not in this application.\n"
    u"• Triple Crown matches make 85 points of the scale, not weighted by level.\n"
    u"• Awards make the other 15 points: award score, BPP wins and BPP nominations.\n"
    u"• A horse that did not reach the Triple Crown has no TCS and is left out of the ranking rather than scored "
    u"zero.\n"
    u"• No horse reaches 100: the score approaches it without touching it, so equal TCS means an equal record, and "
    u"92 matches always outranks 90.\n"
    u"• Seasons are excluded, because more seasons already means more matches.\n"
    u"• TCS is not a breeding value and must not be compared with an EBV."};
// The span counts both end seasons, which is why a single season gives 1/1. A horse first seen in
// 2018 and last seen in 2022 has a span of 5 seasons; having competed in 4 of them, it gets 4/5 =
// 0.80. The minimum of 3 is written into both wordings, so it must follow the limit that the
// ranking applies.
inline constexpr Text consistencyExplained{
    u"Temporadas efectivamente jugadas divididas por las temporadas entre la primera y la última aparición — cuán "
    u"continua fue la campaña. Aquí exige al menos 3 temporadas: con una sola, la razón es 1/1 = 1,00 por un único "
    u"partido, lo cual es aritmética y no evidencia.",
    u"Seasons actually competed divided by the seasons between first and last appearance — how continuously the "
    u"horse campaigned. Requires at least 3 competed seasons here: at one season the ratio is 1/1 = 1.00 for a "
    u"single match, which is arithmetic rather than evidence."};
// Foals of the original and of its clones belong to one span: a first foaling in 2005 and a last
// one in 2021 from a clone count as one animal's window. Without this note such a long reach would
// look like an error in the data.
inline constexpr Text studYearsExplained{
    u"Primer y último año de parición registrados, es decir toda la ventana reproductiva del animal. Los clones se "
    u"incluyen a propósito: las crías de un clon son hijos e hijas del mismo animal, así que un padrillo o una "
    u"yegua clonados pueden seguir produciendo mucho después del original — que es justamente lo que este período "
    u"muestra.",
    u"First to last foaling year on record, covering the animal's full reproductive window. Clones are included "
    u"deliberately: a clone's foals are that animal's own sons and daughters, so a cloned sire or dam can keep "
    u"producing long after the original stopped — which is exactly what the span is there to show."};
// The mean runs only over offspring that have a PS: with scores of 60 and 70 and a third foal
// without one, it is 65, because the third is left out and not counted as zero.
inline constexpr Text meanProgenyPsExplained{
    u"PS medio observado de las crías que tienen PS. NO es un valor de cría: está confundido con la calidad de los "
    u"apareamientos, la época y la oportunidad que tuvieron las crías, y no está corregido por ninguna. Requiere la "
    u"inyección de PS en el pipeline para mostrar algún valor.",
    u"Observed mean PS of this animal's offspring that have a PS. It is NOT a breeding value: it is confounded with "
    u"the quality of the mates, the era, and the opportunity the foals were given, and is adjusted for none of them. "
    u"Requires the pipeline PS injection before it shows any value."};

} // namespace sorvane::texts::rankings
