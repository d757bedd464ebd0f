/*
 * Holds the rows that open the joined glossary table, running from the scores of a planned cross
 * through those of a horse's own career to the handicaps of its riders. The texts of the maximum
 * rider handicap are kept apart as named constants, because two entries with different ids are
 * built from them: one in the array below and one in the short id list of glossary_table.cpp.
 * Those constants have to be declared before the array that reads them. They are constexpr because
 * both the array and the joined table are evaluated at compile time.
 */
#pragma once

// The glossary screen's first section, "Scores", part one: the cross, performance and rider handicap
// scores, in the order the screen lists them.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// The maximum rider handicap is listed twice: as "HCP_max" here and under its
// short id "HCP" (glossary_table.cpp), from the same texts.
inline constexpr Text maxRiderHcpTitle{u"HCP max. jugador", u"Max rider HCP"};
// The values are given by position, without the .es and .en names used in the entries below, so
// their order matters: Spanish comes first and English second. Swapping them would still compile
// and would show each text under the wrong language. The text points to the mean rider handicap,
// which has its own entry, "HCP_mean", at the end of the array.
inline constexpr Text maxRiderHcpWhatItIs{
    u"El hándicap más alto entre los jugadores que montaron al caballo en partidos oficiales. Se "
    u"muestra junto al hándicap medio de los jugadores.",
    u"The highest handicap among the players who rode the horse in official matches. It is shown next "
    u"to the mean rider handicap."};
// This is an argument about the riders' choice and not about a measured ability, and the
// reliability text below qualifies it in the same sense. Both entries that use the constant take
// it as it stands, so the wording has to read correctly under either id and should not mention one
// of them as the entry being read.
inline constexpr Text maxRiderHcpWhatItMeasures{
    u"La confianza de jugadores selectivos de alto hándicap. Los mejores jugadores eligen sus "
    u"caballos con cuidado, así que haber sido montado por uno de ellos dice algo del caballo.",
    u"The trust of selective high-handicap players. Top players choose their horses with care, so "
    u"being ridden by one of them says something about the horse."};
// Keeps zero and missing apart: a horse whose best rider has handicap 0 has data, while a blank
// stands for none. "HCP_mean" repeats this rule in its own literal, which does not follow a change
// made here, so edit both when the meaning of a blank or of 0 changes.
inline constexpr Text maxRiderHcpReliability{
    u"Es un indicador indirecto: refleja la elección del jugador, no una medición del caballo. Un "
    u"valor 0 es un hándicap real; un campo vacío significa que no hay datos.",
    u"An indirect indicator: it reflects the player's choice, not a measurement of the horse. A value "
    u"of 0 is a real handicap; a blank means there is no data."};
// Shared for the same reason as the texts: a rating typed into each entry could drift, and the
// same measure would then show different stars depending on the id it was opened by. The value has
// to stay within the five-star scale. The 4 in "HCP_mean" is a separate number and does not follow
// this one.
inline constexpr int maxRiderHcpStars = 4;

// Several figures here must add up when edited. The CS weights are 35 + 30 + 25 + 10 = 100 %, the
// PS parts 85 + 10 + 5 = 100 points, and the TCS shares 85 + 15 = 100 %. The 30 % and 10 % weights
// reappear in the "diversity" and "tc_siblings" entries of the neighbouring headers. The two
// handicap entries are meant to be read together: one match under a 10-goal rider and nine under a
// 2-goal rider give a maximum of 10 but a mean of (10 + 18) / 10 = 2.8, the pattern described as
// an occasional ride.
inline constexpr GlossaryEntry scoreEntries[] = {
    {
        .id = u"CS",
        .title = {.es = u"Puntaje de Cruza (CS)", .en = u"Cross Score (CS)"},
        .whatItIs = {.es = u"El Puntaje de Cruza es una estimación de 0–100 de qué tan buena puede ser una cruza "
                           u"concreta —esta yegua con este padrillo— antes de que nazca el potrillo. Combina cuatro "
                           u"componentes: el tipo muscular esperado según MSTN (35 %), la diversidad genética de la "
                           u"cruza según ΔF (30 %), el tamaño corporal esperado según BSI (25 %) y el historial de "
                           u"Triple Corona de los hermanos enteros ya nacidos (10 %). Si un componente no se puede "
                           u"calcular, su peso se reparte entre los disponibles.",
                     .en = u"The Cross Score is a 0–100 estimate of how good one specific cross — this mare with "
                           u"this stallion — could be, calculated before the foal is born. It combines four "
                           u"components: the expected muscle type from MSTN (35 %), the genetic diversity of the "
                           u"mating from ΔF (30 %), the expected body size from BSI (25 %) and the Triple Crown "
                           u"record of the full siblings already born (10 %). When a component cannot be calculated, "
                           u"its weight is spread over the components that are available."},
        .whatItMeasures = {.es = u"Mide qué tan bien se combinan los genotipos de los dos padres en los caracteres "
                                 u"que pesan en el rendimiento de un caballo de polo. El temperamento (DRD3) se "
                                 u"muestra con la cruza, pero pesa 0 %. Las enfermedades (WFFS, fibrosis hepática) "
                                 u"no restan puntos: se muestran como una alerta aparte. El CS es una predicción, no "
                                 u"una garantía.",
                           .en = u"It measures how well the two parents' genotypes combine for the traits that weigh "
                                 u"in polo performance. Temperament (DRD3) is shown with the cross but weighs 0 %. "
                                 u"The diseases (WFFS, hepatic fibrosis) subtract nothing from the score; they are "
                                 u"shown as a separate alert. The CS is a prediction, not a guarantee."},
        .reliability = {.es = u"Sirve para comparar cruzas dentro de un mismo criadero. Los pesos se revisaron el "
                              u"2026-09-05. El componente de hermanos explica menos del 1 % del resultado; por eso "
                              u"pesa solo 10 %.",
                        .en = u"Useful for comparing crosses within one herd. The weights were revised on "
                              u"2026-09-05. The full-sibling component explains under 1 % of the outcome, which is "
                              u"why it carries only 10 %."},
        .stars = 4,
    },
    {
        .id = u"CS_avg",
        .title = {.es = u"CS medio (todos sus cruces)", .en = u"Avg CS (all its crosses)"},
        .whatItIs = {.es = u"El promedio del CS de todas las cruzas simuladas de este caballo con los animales del "
                           u"plantel cargados. No es el CS de la cruza que se está viendo.",
                     .en = u"The mean CS over all simulated crosses of this horse with the herd animals loaded. It "
                           u"is not the CS of the cross being viewed."},
        .whatItMeasures = {.es = u"Qué tan bien combina el caballo con el plantel en su conjunto. Un promedio alto "
                                 u"junto a un CS bajo en la cruza que se ve indica que el caballo sirve para muchas "
                                 u"parejas, pero no para esta.",
                           .en = u"How well the horse combines with the herd as a whole. A high mean next to a low "
                                 u"CS for the cross on screen means the horse suits many partners, but not this "
                                 u"pair."},
        .reliability = {.es = u"Cambia cada vez que cambia el plantel, porque depende de los animales cargados. No "
                              u"es comparable entre criadores: cada promedio se calcula sobre un plantel distinto.",
                        .en = u"It changes whenever the herd changes, because it depends on the animals loaded. It "
                              u"is not comparable across breeders: each mean is taken over a different herd."},
        .stars = 3,
    },
    {
        .id = u"PS",
        .title = {.es = u"Puntaje de Performance (PS)", .en = u"Performance Score (PS)"},
        .whatItIs = {.es = u"Un resumen de 0–100 del rendimiento real del caballo, en tres partes: volumen de "
                           u"partidos ponderado por el peso de cada torneo (hasta 85 puntos), premios (hasta 10 "
                           u"puntos) y temporadas activas (hasta 5 puntos). Las dos primeras siguen una curva de "
                           u"saturación en lugar de un tope, de modo que cada partido o premio adicional suma un "
                           u"poco menos que el anterior. La clase máxima jugada solo decide si la campaña se puede "
                           u"puntuar.",
                     .en = u"A 0–100 summary of the horse's actual performance, built from three parts: match volume "
                           u"weighted by the weight of each tournament (up to 85 points), awards (up to 10 points) "
                           u"and active seasons (up to 5 points). The first two follow a saturating curve instead of "
                           u"a hard cap, so each further match or award adds a little less than the one before. The "
                           u"maximum class played only decides whether the career can be scored at all."},
        .whatItMeasures = {.es = u"El nivel demostrado en la cancha, no una predicción. Un caballo sin campaña "
                                 u"registrada no tiene PS: se muestra como faltante, nunca como cero.",
                           .en = u"The proven level of the horse on the field, not a prediction. A horse with no "
                                 u"recorded career has no PS: it is shown as missing, never as zero."},
        .reliability = {.es = u"Muy confiable, porque se basa en registros oficiales. Puede subestimar a caballos "
                              u"retirados jóvenes, exportados o que juegan circuitos no registrados. Las campañas "
                              u"anteriores a 2018, cuando el registro llevaba una fila por torneo, están corregidas "
                              u"por exposición.",
                        .en = u"Very reliable, because it rests on official records. It may underestimate horses "
                              u"retired young, exported or playing circuits that are not registered. Careers before "
                              u"2018, when the registry kept one row per tournament, are corrected for exposure."},
        .stars = 5,
    },
    {
        .id = u"TCS",
        .title = {.es = u"Score Triple Corona (TCS)", .en = u"Triple Crown Score (TCS)"},
        .whatItIs = {.es = u"Un puntaje de 0–100 que existe solo para los caballos que llegaron a la Triple Corona. "
                           u"Los partidos de Triple Corona forman el 85 % de la escala y los premios el 15 % "
                           u"restante (puntaje de premios, BPP ganados y nominaciones a BPP). No se pondera por "
                           u"nivel y deja afuera las temporadas.",
                     .en = u"A 0–100 score that exists only for horses that reached the Triple Crown. Triple Crown "
                           u"matches make 85 % of the scale and awards the other 15 % (award score, BPP wins and BPP "
                           u"nominations). It is not weighted by level, and seasons are left out."},
        .whatItMeasures = {.es = u"La campaña del caballo en el máximo nivel. Existe porque dentro de la Triple "
                                 u"Corona el término de clase del PS es igual para todos y ocupa 60 de los 100 "
                                 u"puntos, y los topes crean empates falsos entre caballos con historiales "
                                 u"distintos.",
                           .en = u"The horse's campaign at the very top level. It exists because inside the Triple "
                                 u"Crown the class term of the PS is the same for every horse and takes 60 of the "
                                 u"100 points, and the caps create false ties between horses with different records."},
        .reliability = {.es = u"Confiable con muchos partidos de Triple Corona y frágil con pocos; la tarjeta "
                              u"muestra la cantidad de partidos y marca los casos con pocos. Se acerca a 100 sin "
                              u"alcanzarlo nunca. No es un valor de cría y no es comparable con un EBV.",
                        .en = u"Reliable with many Triple Crown matches and fragile with few; the card shows the "
                              u"match count and flags thin records. The score approaches 100 without ever reaching "
                              u"it. It is not a breeding value and is not comparable with an EBV."},
        .stars = 4,
    },
    {
        .id = u"PLI",
        .title = {.es = u"Indice de Longevidad de Performance (PLI)", .en = u"Performance Longevity Index (PLI)"},
        .whatItIs = {.es = u"El PS ajustado por la cantidad de temporadas activas, comparado con caballos nacidos en "
                           u"la misma época. Desde el 2026-09-01 se calcula sobre la exposición corregida, porque "
                           u"antes de 2018 el registro llevaba una fila por torneo.",
                     .en = u"The PS adjusted for the number of active seasons, compared with horses born around the "
                           u"same time. Since 2026-09-01 it is computed on corrected exposure, because before 2018 "
                           u"the registry kept one row per tournament."},
        .whatItMeasures = {.es = u"El nivel sostenido en el tiempo. Muestra si el caballo mantuvo su rendimiento a "
                                 u"lo largo de los años y no solo en una buena temporada.",
                           .en = u"Sustained level over time. It shows whether the horse kept up its performance "
                                 u"over the years rather than in one good season."},
        .reliability = {.es = u"Confiable con 3 o más temporadas activas. Con menos de 2 temporadas hay que leerlo "
                              u"con cautela.",
                        .en = u"Reliable with 3 or more active seasons. Below 2 seasons it should be read with "
                              u"caution."},
        .stars = 4,
    },
    {
        .id = u"class",
        .title = {.es = u"Nivel (clase maxima de torneo)", .en = u"Level (maximum tournament class)"},
        .whatItIs = {.es = u"El torneo de mayor nivel que jugó el caballo. Hay ocho clases, de mayor a menor: Triple "
                           u"Corona (TC), Clasificación (CL), Alto Hándicap Argentino (AHG), Mediano Hándicap (MJ), "
                           u"Elite Internacional (EI), Alto Hándicap Internacional (IHG), Mediano Argentino (AMG) y "
                           u"Bajo Hándicap (LG). Las mismas clases se usan en la opción \"Color por nivel\" de la "
                           u"pantalla de estructura genética.",
                     .en = u"The highest-level tournament the horse has played. There are eight classes, from top to "
                           u"bottom: Triple Crown (TC), Qualification (CL), Argentine High Goal (AHG), Medium Goal "
                           u"(MJ), International Elite (EI), International High Goal (IHG), Argentine Medium (AMG) "
                           u"and Low Goal (LG). The same classes drive the \"Colour by level\" option of the genetic "
                           u"structure screen."},
        .whatItMeasures = {.es = u"El techo competitivo del caballo. En el PS actual el nivel no otorga puntos "
                                 u"fijos; solo decide si la campaña se puede puntuar.",
                           .en = u"The horse's competitive ceiling. In the current PS the level gives no fixed "
                                 u"points; it only decides whether the career can be scored."},
        .reliability = {.es = u"Confiabilidad alta, porque surge de los registros oficiales. Hay que tener en cuenta "
                              u"que un nivel puede haberse jugado una sola vez.",
                        .en = u"High reliability, as it comes from official records. Keep in mind that a level may "
                              u"have been played only once."},
        .stars = 5,
    },
    {
        .id = u"HCP_max",
        .title = maxRiderHcpTitle,
        .whatItIs = maxRiderHcpWhatItIs,
        .whatItMeasures = maxRiderHcpWhatItMeasures,
        .reliability = maxRiderHcpReliability,
        .stars = maxRiderHcpStars,
    },
    {
        .id = u"HCP_mean",
        .title = {.es = u"HCP medio jugador", .en = u"Mean rider HCP"},
        .whatItIs = {.es = u"El hándicap promedio de los jugadores que montaron al caballo, calculado partido por "
                           u"partido. Cada partido cuenta una vez, así que el jugador que más lo montó pesa más en "
                           u"el promedio.",
                     .en = u"The average handicap of the players who rode the horse, taken match by match. Each "
                           u"match counts once, so the player who rode the horse most weighs most in the average."},
        .whatItMeasures = {.es = u"Leído junto al máximo, distingue a un caballo montado siempre por jugadores de "
                                 u"alto hándicap de otro que lo fue una sola vez. Un máximo alto con un promedio "
                                 u"bajo indica una monta ocasional; ambos altos indican una confianza sostenida.",
                           .en = u"Read together with the maximum rider handicap, it separates a horse always ridden "
                                 u"by high-goal players from one ridden by such a player only once. A high maximum "
                                 u"with a low mean points to an occasional ride; both high point to steady trust."},
        .reliability = {.es = u"Los datos de hándicap cubren alrededor del 93 % de los partidos. Un valor 0 es un "
                              u"hándicap real; un campo vacío significa que no hay datos.",
                        .en = u"Handicap data cover about 93 % of matches. A value of 0 is a real handicap; a blank "
                              u"means there is no data."},
        .stars = 4,
    },
};

} // namespace sorvane::glossary
