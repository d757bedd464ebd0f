/*
 * Holds the bilingual texts and star ratings of the career figures as compile-time data, with no
 * logic. The rows reach the screen through the glossary table: the per-language lists are filled
 * from it, and lookups find a row by its id. The texts quote factors, weights and thresholds as
 * plain prose, so nothing here ties them to the calculations they describe. When such a rule
 * changes, the wording has to be changed by hand in both languages.
 */
#pragma once

// The glossary screen's first section, "Scores", part two: the career figures, in the order the screen
// lists them.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// Designated initialisers must follow the member order of the struct, so .es comes before .en.
// Adjacent literals join without a separator, hence the space ending each inner piece. Ids are
// exact lookup keys; renaming one breaks lookups by the old name. No row sets comingSoon, so each
// takes its default. Some figures depend on each other: ten tournaments at 3.4 give the 34 matches
// quoted under "matches", and the REI weights of 60 and 40 % make 100. "seasons" and "durability"
// must both leave out seasons without a registered match, or the average would not fit the season
// count.
inline constexpr GlossaryEntry careerEntries[] = {
    {
        .id = u"matches",
        .title = {.es = u"Total partidos", .en = u"Total matches"},
        .whatItIs = {.es = u"La cantidad de partidos que jugó el caballo a lo largo de su campaña. Antes de 2018 el "
                           u"registro llevaba una fila por torneo y no por partido, así que en esas campañas la "
                           u"cifra es una estimación: cada torneo se convierte en los partidos que un caballo "
                           u"realmente juega en él (Abierto Argentino 3.4, Hurlingham 3.1, Tortugas 1.8). Las "
                           u"campañas jugadas enteramente después de 2018 muestran la cantidad real.",
                     .en = u"The number of matches the horse played over its career. Before 2018 the registry kept "
                           u"one row per tournament rather than per match, so for those careers the figure is an "
                           u"estimate: each tournament is converted into the matches a horse actually plays in it "
                           u"(Abierto Argentino 3.4, Hurlingham 3.1, Tortugas 1.8). Careers wholly after 2018 show "
                           u"the real count."},
        .whatItMeasures = {.es = u"La exposición real del caballo a la competencia. Los factores de conversión se "
                                 u"midieron en animales que compitieron en las dos épocas. Sin la corrección, diez "
                                 u"Palermos anteriores a 2018 figuraban como 10 partidos, frente a unos 34 realmente "
                                 u"jugados.",
                           .en = u"The horse's real exposure to competition. The conversion factors were measured on "
                                 u"animals that competed in both eras. Without the correction, ten pre-2018 Palermos "
                                 u"showed as 10 matches, against about 34 actually played."},
        .reliability = {.es = u"Exacto para las campañas posteriores a 2018. Antes de 2018 es un promedio por "
                              u"competencia que nunca queda por debajo del valor observado. Las cifras observadas se "
                              u"conservan sin cambios para auditoría.",
                        .en = u"Exact for careers after 2018. Before 2018 it is a competition average that is never "
                              u"below the observed value. The observed figures are kept unchanged for audit."},
        .stars = 3,
    },
    {
        .id = u"seasons",
        .title = {.es = u"Temporadas de carrera", .en = u"Career seasons"},
        .whatItIs = {.es = u"La cantidad de temporadas distintas en las que el caballo jugó al menos un partido "
                           u"registrado. Las temporadas sin partidos registrados, por ejemplo un año de descanso, no "
                           u"cuentan.",
                     .en = u"The number of distinct seasons in which the horse played at least one registered match. "
                           u"Seasons with no registered match, such as a year off, do not count."},
        .whatItMeasures = {.es = u"La duración de la vida deportiva activa del caballo. Más de 6 temporadas activas "
                                 u"indica una buena estructura ósea.",
                           .en = u"The length of the horse's active career. More than 6 active seasons indicates "
                                 u"good bone structure."},
        .reliability = {.es = u"Media-alta. No pondera la actividad: una temporada con un solo partido cuenta lo "
                              u"mismo que una completa. Subestima a los caballos exportados, cuyas temporadas en el "
                              u"exterior no están registradas.",
                        .en = u"Medium-high. It does not weigh activity: a season with a single match counts as much "
                              u"as a full one. It underestimates exported horses, whose seasons abroad are not "
                              u"registered."},
        .stars = 3,
    },
    {
        .id = u"debut",
        .title = {.es = u"Edad de debut", .en = u"Debut age"},
        .whatItIs = {.es = u"La edad del caballo en su primer partido oficial, en años cumplidos. Solo cuentan los "
                           u"partidos que figuran en el registro.",
                     .en = u"The horse's age at its first official match, in whole years. Only matches recorded in "
                           u"the registry count."},
        .whatItMeasures = {.es = u"Qué tan temprano estuvo listo el caballo para el juego. Un debut antes de los 4 "
                                 u"años sugiere una predisposición atlética natural.",
                           .en = u"How early the horse was ready for the game. A debut before age 4 suggests a "
                                 u"natural athletic predisposition."},
        .reliability = {.es = u"Media. Subestima a los caballos importados: los partidos jugados antes de su llegada "
                              u"no están en el registro, así que su debut aparece más tarde de lo que fue.",
                        .en = u"Medium. It underestimates imported horses: matches played before they arrived are "
                              u"not in the registry, so their debut appears later than it was."},
        .stars = 3,
    },
    {
        .id = u"retirement",
        .title = {.es = u"Ultima temporada jugada", .en = u"Last season played"},
        .whatItIs = {.es = u"El año del último partido registrado del caballo. Se muestra tal como figura en el "
                           u"registro, sin interpretación.",
                     .en = u"The year of the horse's last registered match. It is shown as recorded, with no "
                           u"interpretation added."},
        .whatItMeasures = {.es = u"Es un dato, no una conclusión. No indica retiro ni lesión, solo que no hay ningún "
                                 u"partido posterior registrado.",
                           .en = u"It is a data point, not a conclusion. It signals neither retirement nor injury, "
                                 u"only that no later match has been registered."},
        .reliability = {.es = u"El año en sí es tan confiable como el registro. En los datos no hay ninguna señal "
                              u"confiable de retiro, así que este año no debe leerse como el final de la campaña.",
                        .en = u"The year itself is as reliable as the registry. There is no reliable retirement "
                              u"signal in the data, so this year should not be read as the end of the career."},
        .stars = 3,
    },
    {
        .id = u"nAwards",
        .title = {.es = u"Premios / titulos", .en = u"Awards / titles"},
        .whatItIs = {.es = u"La cantidad de torneos o distinciones que ganó el caballo. Aparece como contador en la "
                           u"tarjeta de campaña.",
                     .en = u"The number of tournaments or distinctions the horse has won. It appears as a counter on "
                           u"the career card."},
        .whatItMeasures = {.es = u"El éxito reconocido en la cancha. Complementa al PS, en el que los premios son "
                                 u"solo una de sus tres partes.",
                           .en = u"Recognised success on the field. It complements the PS, in which awards are only "
                                 u"one of three parts."},
        .reliability = {.es = u"Media. La cobertura es incompleta antes de 2010 y fuera de la Argentina, así que "
                              u"pueden faltar triunfos antiguos o en el exterior.",
                        .en = u"Medium. Coverage is incomplete before 2010 and outside Argentina, so older or "
                              u"foreign wins may be missing."},
        .stars = 3,
    },
    {
        .id = u"rei",
        .title = {.es = u"Rider Endorsement Index (REI)", .en = u"Rider Endorsement Index (REI)"},
        .whatItIs = {.es = u"Un índice ponderado, en una escala de 0–100, del hándicap máximo (60 %) y el hándicap "
                           u"medio (40 %) de los jugadores que eligieron al caballo. Resume en una sola cifra los "
                           u"dos hándicaps de los jugadores.",
                     .en = u"A weighted index, on a scale of 0–100, of the maximum handicap (60 %) and the mean "
                           u"handicap (40 %) of the players who chose the horse. It condenses the two rider "
                           u"handicaps into one figure."},
        .whatItMeasures = {.es = u"Cuánto respaldan al caballo los buenos jugadores al elegir montarlo. Un REI 70+ "
                                 u"significa que jugadores de 7–8 goles lo eligieron de forma sistemática.",
                           .en = u"How strongly good players endorse the horse by choosing to ride it. REI 70+ means "
                                 u"that 7–8 goal players chose it systematically."},
        .reliability = {.es = u"Depende de qué tan completos estén los datos de hándicap. Puede subestimar a los "
                              u"caballos exportados, cuyas montas en el exterior no se cuentan.",
                        .en = u"It depends on how complete the handicap data are. It may underestimate exported "
                              u"horses, whose rides abroad are not counted."},
        .stars = 4,
    },
    {
        .id = u"big_game",
        .title = {.es = u"Big-Game Ratio", .en = u"Big-Game Ratio"},
        .whatItIs = {.es = u"El porcentaje de los partidos de la campaña del caballo que se jugaron a nivel elite. "
                           u"Se calcula sobre todos los partidos registrados de la campaña.",
                     .en = u"The percentage of the horse's career matches that were played at elite level. It is "
                           u"calculated over all registered matches of the career."},
        .whatItMeasures = {.es = u"Cuánto de la campaña transcurrió en los grandes partidos. Dos caballos con la "
                                 u"misma cantidad de partidos pueden diferir mucho aquí: uno puede haber jugado "
                                 u"sobre todo torneos de elite y el otro, torneos de menor nivel.",
                           .en = u"How much of the career was spent in the big games. Two horses with the same "
                                 u"number of matches can differ widely here: one may have played mostly elite "
                                 u"tournaments, the other mostly lower ones."},
        .reliability = {.es = u"Necesita 10+ partidos para ser representativo. Con menos, un solo partido de elite "
                              u"mueve mucho el porcentaje.",
                        .en = u"It needs 10+ matches to be representative. With fewer, a single elite match moves "
                              u"the percentage a lot."},
        .stars = 4,
    },
    {
        .id = u"durability",
        .title = {.es = u"Durability Index", .en = u"Durability Index"},
        .whatItIs = {.es = u"El promedio de partidos por temporada activa. Las temporadas sin partidos registrados "
                           u"no se cuentan.",
                     .en = u"The average number of matches per active season. Seasons without a registered match are "
                           u"not counted."},
        .whatItMeasures = {.es = u"La solidez física a lo largo del tiempo. 12+ partidos por temporada durante "
                                 u"varios años muestran un caballo sano.",
                           .en = u"Physical soundness over time. 12+ matches per season over several years shows a "
                                 u"sound horse."},
        .reliability = {.es = u"Media-alta con 3+ temporadas activas. Los valores bajos pueden reflejar un manejo "
                              u"cuidadoso por parte del jugador y no un caballo frágil.",
                        .en = u"Medium-high with 3+ active seasons. Low values may reflect careful management by the "
                              u"rider rather than a fragile horse."},
        .stars = 3,
    },
    {
        .id = u"concordance",
        .title = {.es = u"Concordancia CS-PS", .en = u"CS-PS Concordance"},
        .whatItIs = {.es = u"El PS de campaña del caballo menos su CS genómico. Pone el nivel demostrado al lado del "
                           u"nivel que predecían sus genes.",
                     .en = u"The horse's career PS minus its genomic CS. It sets the proven level beside the level "
                           u"its genes predicted."},
        .whatItMeasures = {.es = u"Si la campaña estuvo a la altura de la predicción genómica. Un valor positivo "
                                 u"significa que la campaña superó la predicción; uno muy negativo puede deberse a "
                                 u"lesiones, al manejo o a una sobrestimación del panel genómico.",
                           .en = u"Whether the career lived up to the genomic prediction. A positive value means the "
                                 u"career exceeded the prediction; a strongly negative one may mean injury, "
                                 u"management or an overestimation by the genomic panel."},
        .reliability = {.es = u"Solo existe para animales genotipados con campaña. Compara dos escalas distintas, "
                              u"así que sirve solo como orientación relativa.",
                        .en = u"Only available for genotyped animals with a career. It compares two different "
                              u"scales, so it gives relative guidance only."},
        .stars = 3,
    },
};

} // namespace sorvane::glossary
