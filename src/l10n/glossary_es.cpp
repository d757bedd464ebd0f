// The Spanish glossary: for every score, trait and marker the program explains,
// what it is, what it really measures and how reliable it is. The English table
// holds the same ids in the same order, with the same stars and coming-soon
// marks; it is the fallback for any id the English table lacks. Numbers keep
// the decimal point "." as everywhere else in the program.
#include "l10n/glossary.h"

#include <utility>

namespace sorvane {

namespace {

// Every row of the table goes through this helper, which keeps the fields in one fixed sequence:
// id, title, what it is, what it measures, reliability, stars. Five of the parameters are QString
// in a row, so the compiler accepts a row with two texts swapped, and the mistake shows up only as
// text under the wrong heading. The strings are taken by value, so one helper serves both kinds of
// argument: a fresh literal arrives as a temporary, while a named constant is copied and stays
// intact for another row. comingSoon defaults to false, so only the rows for unfinished measures
// have to mention it.
PhenotypeInfo entry(QString id, QString title, QString whatItIs, QString whatItMeasures, QString reliability, int stars,
                    bool comingSoon = false)
{
    // The braced list fills the result by position, not by field name, so this order has to stay
    // in step with the order PhenotypeInfo expects; a reordering there must be repeated here. The
    // parameters are this function's own copies and are not read again, so moving them out is
    // harmless to the caller and saves one more copy for each string. The int and the bool are
    // plain values and gain nothing from a move.
    return {std::move(id), std::move(title), std::move(whatItIs), std::move(whatItMeasures), std::move(reliability),
            stars,         comingSoon};
}

// Builds the whole table in one expression and returns it by value; spanishGlossary() calls it
// once and keeps the result. The rows are written out in display language, but the ids are plain
// keys and stay untranslated: "class" and "matches" keep those spellings although their titles are
// Spanish. Nothing here checks for a repeated id, a missing row or an order that differs from the
// English table, so whoever adds, removes or moves a row has to make the same change in both
// tables by hand.
std::vector<PhenotypeInfo> buildEntries()
{
    // "HCP" is the short id of the maximum rider handicap: both entries are built from these texts.
    const QString hcpTitle = QStringLiteral("HCP max. jugador");
    // The text points to the mean handicap because the two figures are meant to be read together,
    // as the "HCP_mean" row explains. For example, nine matches under a 2-goal player and one
    // under a 10-goal player give a maximum of 10 but a mean of (9 × 2 + 10) / 10 = 2.8, the
    // occasional ride that row describes. A long text is split into adjacent literals that the
    // compiler joins with nothing in between, so each piece that ends between two words needs its
    // trailing space; without it "partidos" and "oficiales" would run together.
    const QString hcpWhatItIs =
        QStringLiteral("El hándicap más alto entre los jugadores que montaron al caballo en partidos "
                       "oficiales. Se muestra junto al hándicap medio de los jugadores.");
    // This wording has to read correctly under both ids that share it, so it names neither of them
    // and speaks only of the players. It gives the meaning of the figure, while the limits on that
    // meaning belong in the reliability text below; keeping the two apart matters because they are
    // handed to entry() as separate fields. An edit here changes both rows at once.
    const QString hcpWhatItMeasures =
        QStringLiteral("La confianza de jugadores selectivos de alto hándicap. Los mejores jugadores "
                       "eligen sus caballos con cuidado, así que haber sido montado por uno de ellos "
                       "dice algo del caballo.");
    // The difference between 0 and an empty field is a rule for the reader: 0 is a handicap a
    // player can really have, so it must not be taken for missing data. The "HCP_mean" row states
    // the same rule in its own literal, which is not built from this constant, so a change to how
    // missing handicaps are shown has to be made in both texts.
    const QString hcpReliability =
        QStringLiteral("Es un indicador indirecto: refleja la elección del jugador, no una medición "
                       "del caballo. Un valor 0 es un hándicap real; un campo vacío significa que no "
                       "hay datos.");
    // The rating is a constant beside the shared texts so that the "HCP_max" and "HCP" rows cannot
    // end up with different stars. Ratings in this table run from 2 to 5, and entry() passes the
    // number on without checking it, so a value outside the intended scale would go through
    // unnoticed. The stars must also match those of the same ids in the English table, which means
    // changing this 4 calls for the same change there, for both ids.
    const int hcpStars = 4;

    // Figures in these texts are prose: nothing is calculated from them, so they must be edited
    // when a formula changes. Several appear twice. The CS weights add up to 100 (35 + 30 + 25 +
    // 10), and the "MSTN", "diversity" and "tc_siblings" rows repeat their own share. The
    // "matches" example follows from its factor: ten Palermos at 3.4 make 34 matches. Rows passing
    // comingSoon as true also say in their reliability text that the measure is unavailable, so
    // releasing one means changing both. The elements of a braced list are const, so the vector
    // copies them; QString shares its data, which keeps that cheap.
    return {
        entry(QStringLiteral("CS"), QStringLiteral("Puntaje de Cruza (CS)"),
              QStringLiteral("El Puntaje de Cruza es una estimación de 0–100 de qué tan buena puede ser una "
                             "cruza concreta —esta yegua con este padrillo— antes de que nazca el potrillo. "
                             "Combina cuatro componentes: el tipo muscular esperado según MSTN (35 %), la "
                             "diversidad genética de la cruza según ΔF (30 %), el tamaño corporal esperado "
                             "según BSI (25 %) y el historial de Triple Corona de los hermanos enteros ya "
                             "nacidos (10 %). Si un componente no se puede calcular, su peso se reparte "
                             "entre los disponibles."),
              QStringLiteral("Mide qué tan bien se combinan los genotipos de los dos padres en los "
                             "caracteres que pesan en el rendimiento de un caballo de polo. El temperamento "
                             "(DRD3) se muestra con la cruza, pero pesa 0 %. Las enfermedades (WFFS, "
                             "fibrosis hepática) no restan puntos: se muestran como una alerta aparte. El CS "
                             "es una predicción, no una garantía."),
              QStringLiteral("Sirve para comparar cruzas dentro de un mismo criadero. Los pesos se revisaron "
                             "el 2026-09-05. El componente de hermanos explica menos del 1 % del resultado; "
                             "por eso pesa solo 10 %."),
              4),

        entry(QStringLiteral("CS_avg"), QStringLiteral("CS medio (todos sus cruces)"),
              QStringLiteral("El promedio del CS de todas las cruzas simuladas de este caballo con los "
                             "animales del plantel cargados. No es el CS de la cruza que se está viendo."),
              QStringLiteral("Qué tan bien combina el caballo con el plantel en su conjunto. Un promedio "
                             "alto junto a un CS bajo en la cruza que se ve indica que el caballo sirve para "
                             "muchas parejas, pero no para esta."),
              QStringLiteral("Cambia cada vez que cambia el plantel, porque depende de los animales "
                             "cargados. No es comparable entre criadores: cada promedio se calcula sobre un "
                             "plantel distinto."),
              3),

        entry(QStringLiteral("PS"), QStringLiteral("Puntaje de Performance (PS)"),
              QStringLiteral("Un resumen de 0–100 del rendimiento real del caballo, en tres partes: volumen "
                             "de partidos ponderado por el peso de cada torneo (hasta 85 puntos), premios "
                             "(hasta 10 puntos) y temporadas activas (hasta 5 puntos). Las dos primeras "
                             "siguen una curva de saturación en lugar de un tope, de modo que cada partido o "
                             "premio adicional suma un poco menos que el anterior. La clase máxima jugada "
                             "solo decide si la campaña se puede puntuar."),
              QStringLiteral("El nivel demostrado en la cancha, no una predicción. Un caballo sin campaña "
                             "registrada no tiene PS: se muestra como faltante, nunca como cero."),
              QStringLiteral("Muy confiable, porque se basa en registros oficiales. Puede subestimar a "
                             "caballos retirados jóvenes, exportados o que juegan circuitos no registrados. "
                             "Las campañas anteriores a 2018, cuando el registro llevaba una fila por "
                             "torneo, están corregidas por exposición."),
              5),

        entry(QStringLiteral("TCS"), QStringLiteral("Score Triple Corona (TCS)"),
              QStringLiteral("Un puntaje de 0–100 que existe solo para los caballos que llegaron a la Triple "
                             "Corona. Los partidos de Triple Corona forman el 85 % de la escala y los "
                             "premios el 15 % restante (puntaje de premios, BPP ganados y nominaciones a "
                             "BPP). No se pondera por nivel y deja afuera las temporadas."),
              QStringLiteral("La campaña del caballo en el máximo nivel. Existe porque dentro de la Triple "
                             "Corona el término de clase del PS es igual para todos y ocupa 60 de los 100 "
                             "puntos, y los topes crean empates falsos entre caballos con historiales "
                             "distintos."),
              QStringLiteral("Confiable con muchos partidos de Triple Corona y frágil con pocos; la tarjeta "
                             "muestra la cantidad de partidos y marca los casos con pocos. Se acerca a 100 "
                             "sin alcanzarlo nunca. No es un valor de cría y no es comparable con un EBV."),
              4),

        entry(QStringLiteral("PLI"), QStringLiteral("Indice de Longevidad de Performance (PLI)"),
              QStringLiteral("El PS ajustado por la cantidad de temporadas activas, comparado con caballos "
                             "nacidos en la misma época. Desde el 2026-09-01 se calcula sobre la exposición "
                             "corregida, porque antes de 2018 el registro llevaba una fila por torneo."),
              QStringLiteral("El nivel sostenido en el tiempo. Muestra si el caballo mantuvo su rendimiento "
                             "a lo largo de los años y no solo en una buena temporada."),
              QStringLiteral("Confiable con 3 o más temporadas activas. Con menos de 2 temporadas hay que "
                             "leerlo con cautela."),
              4),

        entry(QStringLiteral("class"), QStringLiteral("Nivel (clase maxima de torneo)"),
              QStringLiteral("El torneo de mayor nivel que jugó el caballo. Hay ocho clases, de mayor a "
                             "menor: Triple Corona (TC), Clasificación (CL), Alto Hándicap Argentino (AHG), "
                             "Mediano Hándicap (MJ), Elite Internacional (EI), Alto Hándicap Internacional "
                             "(IHG), Mediano Argentino (AMG) y Bajo Hándicap (LG). Las mismas clases se usan "
                             "en la opción \"Color por nivel\" de la pantalla de estructura genética."),
              QStringLiteral("El techo competitivo del caballo. En el PS actual el nivel no otorga puntos "
                             "fijos; solo decide si la campaña se puede puntuar."),
              QStringLiteral("Confiabilidad alta, porque surge de los registros oficiales. Hay que tener en "
                             "cuenta que un nivel puede haberse jugado una sola vez."),
              5),

        entry(QStringLiteral("HCP_max"), hcpTitle, hcpWhatItIs, hcpWhatItMeasures, hcpReliability, hcpStars),

        entry(QStringLiteral("HCP_mean"), QStringLiteral("HCP medio jugador"),
              QStringLiteral("El hándicap promedio de los jugadores que montaron al caballo, calculado "
                             "partido por partido. Cada partido cuenta una vez, así que el jugador que más "
                             "lo montó pesa más en el promedio."),
              QStringLiteral("Leído junto al máximo, distingue a un caballo montado siempre por jugadores de "
                             "alto hándicap de otro que lo fue una sola vez. Un máximo alto con un promedio "
                             "bajo indica una monta ocasional; ambos altos indican una confianza sostenida."),
              QStringLiteral("Los datos de hándicap cubren alrededor del 93 % de los partidos. Un valor 0 es "
                             "un hándicap real; un campo vacío significa que no hay datos."),
              4),

        entry(QStringLiteral("matches"), QStringLiteral("Total partidos"),
              QStringLiteral("La cantidad de partidos que jugó el caballo a lo largo de su campaña. Antes de "
                             "2018 el registro llevaba una fila por torneo y no por partido, así que en esas "
                             "campañas la cifra es una estimación: cada torneo se convierte en los partidos "
                             "que un caballo realmente juega en él (Abierto Argentino 3.4, Hurlingham 3.1, "
                             "Tortugas 1.8). Las campañas jugadas enteramente después de 2018 muestran la "
                             "cantidad real."),
              QStringLiteral("La exposición real del caballo a la competencia. Los factores de conversión se "
                             "midieron en animales que compitieron en las dos épocas. Sin la corrección, "
                             "diez Palermos anteriores a 2018 figuraban como 10 partidos, frente a unos 34 "
                             "realmente jugados."),
              QStringLiteral("Exacto para las campañas posteriores a 2018. Antes de 2018 es un promedio por "
                             "competencia que nunca queda por debajo del valor observado. Las cifras "
                             "observadas se conservan sin cambios para auditoría."),
              3),

        entry(QStringLiteral("seasons"), QStringLiteral("Temporadas de carrera"),
              QStringLiteral("La cantidad de temporadas distintas en las que el caballo jugó al menos un "
                             "partido registrado. Las temporadas sin partidos registrados, por ejemplo un "
                             "año de descanso, no cuentan."),
              QStringLiteral("La duración de la vida deportiva activa del caballo. Más de 6 temporadas "
                             "activas indica una buena estructura ósea."),
              QStringLiteral("Media-alta. No pondera la actividad: una temporada con un solo partido cuenta "
                             "lo mismo que una completa. Subestima a los caballos exportados, cuyas "
                             "temporadas en el exterior no están registradas."),
              3),

        entry(QStringLiteral("debut"), QStringLiteral("Edad de debut"),
              QStringLiteral("La edad del caballo en su primer partido oficial, en años cumplidos. Solo "
                             "cuentan los partidos que figuran en el registro."),
              QStringLiteral("Qué tan temprano estuvo listo el caballo para el juego. Un debut antes de los "
                             "4 años sugiere una predisposición atlética natural."),
              QStringLiteral("Media. Subestima a los caballos importados: los partidos jugados antes de su "
                             "llegada no están en el registro, así que su debut aparece más tarde de lo que "
                             "fue."),
              3),

        entry(QStringLiteral("retirement"), QStringLiteral("Ultima temporada jugada"),
              QStringLiteral("El año del último partido registrado del caballo. Se muestra tal como figura "
                             "en el registro, sin interpretación."),
              QStringLiteral("Es un dato, no una conclusión. No indica retiro ni lesión, solo que no hay "
                             "ningún partido posterior registrado."),
              QStringLiteral("El año en sí es tan confiable como el registro. En los datos no hay ninguna "
                             "señal confiable de retiro, así que este año no debe leerse como el final de la "
                             "campaña."),
              3),

        entry(QStringLiteral("nAwards"), QStringLiteral("Premios / titulos"),
              QStringLiteral("La cantidad de torneos o distinciones que ganó el caballo. Aparece como "
                             "contador en la tarjeta de campaña."),
              QStringLiteral("El éxito reconocido en la cancha. Complementa al PS, en el que los premios son "
                             "solo una de sus tres partes."),
              QStringLiteral("Media. La cobertura es incompleta antes de 2010 y fuera de la Argentina, así "
                             "que pueden faltar triunfos antiguos o en el exterior."),
              3),

        entry(QStringLiteral("rei"), QStringLiteral("Rider Endorsement Index (REI)"),
              QStringLiteral("Un índice ponderado, en una escala de 0–100, del hándicap máximo (60 %) y el "
                             "hándicap medio (40 %) de los jugadores que eligieron al caballo. Resume en una "
                             "sola cifra los dos hándicaps de los jugadores."),
              QStringLiteral("Cuánto respaldan al caballo los buenos jugadores al elegir montarlo. Un REI "
                             "70+ significa que jugadores de 7–8 goles lo eligieron de forma sistemática."),
              QStringLiteral("Depende de qué tan completos estén los datos de hándicap. Puede subestimar a "
                             "los caballos exportados, cuyas montas en el exterior no se cuentan."),
              4),

        entry(QStringLiteral("big_game"), QStringLiteral("Big-Game Ratio"),
              QStringLiteral("El porcentaje de los partidos de la campaña del caballo que se jugaron a nivel "
                             "elite. Se calcula sobre todos los partidos registrados de la campaña."),
              QStringLiteral("Cuánto de la campaña transcurrió en los grandes partidos. Dos caballos con la "
                             "misma cantidad de partidos pueden diferir mucho aquí: uno puede haber jugado "
                             "sobre todo torneos de elite y el otro, torneos de menor nivel."),
              QStringLiteral("Necesita 10+ partidos para ser representativo. Con menos, un solo partido de "
                             "elite mueve mucho el porcentaje."),
              4),

        entry(QStringLiteral("durability"), QStringLiteral("Durability Index"),
              QStringLiteral("El promedio de partidos por temporada activa. Las temporadas sin partidos "
                             "registrados no se cuentan."),
              QStringLiteral("La solidez física a lo largo del tiempo. 12+ partidos por temporada durante "
                             "varios años muestran un caballo sano."),
              QStringLiteral("Media-alta con 3+ temporadas activas. Los valores bajos pueden reflejar un "
                             "manejo cuidadoso por parte del jugador y no un caballo frágil."),
              3),

        entry(QStringLiteral("concordance"), QStringLiteral("Concordancia CS-PS"),
              QStringLiteral("El PS de campaña del caballo menos su CS genómico. Pone el nivel demostrado al "
                             "lado del nivel que predecían sus genes."),
              QStringLiteral("Si la campaña estuvo a la altura de la predicción genómica. Un valor positivo "
                             "significa que la campaña superó la predicción; uno muy negativo puede deberse "
                             "a lesiones, al manejo o a una sobrestimación del panel genómico."),
              QStringLiteral("Solo existe para animales genotipados con campaña. Compara dos escalas "
                             "distintas, así que sirve solo como orientación relativa."),
              3),

        entry(QStringLiteral("tc_pct"), QStringLiteral("% offspring con Trial Cup (TC%)"),
              QStringLiteral("El porcentaje de la descendencia registrada de un progenitor que ganó al menos "
                             "una Trial Cup. Es una medida de progenie, para padrillos y madres."),
              QStringLiteral("Con qué frecuencia un padrillo o una yegua da hijos que ganan en ese nivel. "
                             "Habla del progenitor a través de sus hijos, no de su propia campaña."),
              QStringLiteral("Media-alta con 10+ hijos y poco confiable con menos. Está sesgado a favor de "
                             "los progenitores bien representados en el panel."),
              3),

        entry(QStringLiteral("avg_hcp"), QStringLiteral("HCP promedio de offspring"),
              QStringLiteral("El promedio del hándicap máximo de jugador alcanzado por los hijos registrados "
                             "de un progenitor. Cada hijo aporta el hándicap más alto entre los jugadores "
                             "que lo montaron."),
              QStringLiteral("El nivel que alcanzan típicamente sus hijos. Como medida de constancia es más "
                             "estable que el TC%, porque cuentan todos los hijos con campaña y no solo los "
                             "ganadores."),
              QStringLiteral("Media. La medida todavía está en desarrollo y aún no está disponible."), 3,
              /*comingSoon=*/true),

        entry(QStringLiteral("breeding_idx"), QStringLiteral("Breeding Index"),
              QStringLiteral("Un índice compuesto, en una escala de 0–100, que combina el TC%, el HCP "
                             "promedio de los hijos y el PS propio del progenitor. Las partes se ponderan "
                             "según la cantidad de descendientes."),
              QStringLiteral("El valor global de un progenitor como reproductor, resumido en una sola cifra. "
                             "Combina lo que lograron sus hijos con su propia campaña."),
              QStringLiteral("Todavía está en desarrollo y aún no está disponible. Los pesos necesitan "
                             "calibración antes de poder confiar en el índice."),
              2, /*comingSoon=*/true),

        entry(QStringLiteral("prepotency"), QStringLiteral("Prepotencia"),
              QStringLiteral("La inversa del desvío estándar del HCP de los hijos. Cuanto más parecidos son "
                             "los hándicaps de sus hijos, más alto es el valor."),
              QStringLiteral("Con qué constancia un progenitor transmite su nivel. Un padrillo o una yegua "
                             "prepotente da hijos de un nivel parejo."),
              QStringLiteral("Necesita 15+ hijos con campañas completas. La medida todavía está en "
                             "desarrollo y aún no está disponible."),
              2, /*comingSoon=*/true),

        entry(QStringLiteral("tc_siblings"), QStringLiteral("Historial TC de hermanos enteros"),
              QStringLiteral("El componente del CS (10 %) que surge de los hermanos enteros ya nacidos del "
                             "mismo padrillo y la misma yegua. Mira lo que esos hermanos hicieron en la "
                             "cancha."),
              QStringLiteral("Los hermanos que llegaron a la Triple Corona suman; los que pasaron los 7 años "
                             "sin campaña competitiva restan. Con pocos hermanos, el valor se acerca a 50."),
              QStringLiteral("Es una señal débil: explica menos del 1 % del resultado. Las parejas que nunca "
                             "se cruzaron reciben 50, un valor neutro."),
              2),

        entry(QStringLiteral("inb_g"), QStringLiteral("Consanguinidad genomica (FROH)"),
              QStringLiteral("El porcentaje del genoma que está en tramos homocigotos largos (ROH), medido "
                             "con el chip de ADN. Desde el 2026-09-05 los tramos se ponderan por la longitud "
                             "del cromosoma."),
              QStringLiteral("La consanguinidad realizada del animal, leída en su propio ADN. Incluye "
                             "parentescos antiguos que el pedigrí registrado puede ya no mostrar."),
              QStringLiteral("Confiabilidad muy alta. No es comparable con la F de pedigrí. El FROH medio "
                             "entre criadores no indica si un plantel necesita sangre nueva."),
              5),

        entry(QStringLiteral("inb_p"), QStringLiteral("Consanguinidad de pedigri (F)"),
              QStringLiteral("El coeficiente de consanguinidad de Wright, calculado a partir del árbol "
                             "genealógico registrado. Se muestra como porcentaje."),
              QStringLiteral("La probabilidad, esperada según el pedigrí, de que las dos copias de un gen "
                             "que lleva el animal provengan del mismo antepasado. Solo cuenta los "
                             "antepasados que figuran en el pedigrí registrado."),
              QStringLiteral("Media-alta. Los antepasados desconocidos hacen que subestime la "
                             "consanguinidad. No es comparable con el FROH: cada uno tiene su propia escala "
                             "y sus propias bandas de color."),
              3),

        entry(QStringLiteral("inb_compare"), QStringLiteral("Genomica (FROH) vs Pedigri (F)"),
              QStringLiteral("Los dos valores de consanguinidad que se muestran para un animal: el FROH "
                             "genómico y la F de pedigrí. Son medidas distintas en escalas distintas, cada "
                             "una con sus propias bandas de color."),
              QStringLiteral("Cada valor dice algo por sí mismo, leído frente a sus propias bandas. No deben "
                             "restarse ni compararse número contra número."),
              QStringLiteral("Para los animales genotipados, el FROH es la referencia. Para los demás, la F "
                             "de pedigrí es todo lo que hay, y debe leerse como un piso: la consanguinidad "
                             "real puede ser mayor."),
              4),

        entry(QStringLiteral("dF"), QStringLiteral("ΔF (cambio de consanguinidad)"),
              QStringLiteral("El cambio de la consanguinidad esperada del potrillo respecto de sus padres. "
                             "Se expresa en puntos porcentuales."),
              QStringLiteral("Un ΔF positivo la aumenta; uno negativo la reduce y abre la línea. Determina "
                             "el componente de diversidad genética del CS."),
              QStringLiteral("Necesita que los dos padres estén genotipados. Es un cambio, no la F final del "
                             "potrillo."),
              4),

        entry(QStringLiteral("diversity"), QStringLiteral("Diversidad genetica (componente del CS)"),
              QStringLiteral("El componente del CS (30 %) que se calcula a partir del ΔF. Premia las cruzas "
                             "que evitan que suba la consanguinidad del potrillo."),
              QStringLiteral("El puntaje baja despacio hasta un ΔF de +6.25 %, donde vale 80 puntos, y cae "
                             "fuerte por encima, hasta 0 puntos en +25 %. Un ΔF negativo puntúa cerca de "
                             "100."),
              QStringLiteral("El quiebre en 6.25 es una decisión de diseño, no una estimación a partir de "
                             "datos. Como el propio ΔF, necesita que los dos padres estén genotipados."),
              4),

        entry(QStringLiteral("kinship"), QStringLiteral("Parentesco entre padres"),
              QStringLiteral("Qué tan emparentados están la yegua y el padrillo. Se lee de sus pedigríes "
                             "registrados."),
              QStringLiteral("Su parentesco es igual a la consanguinidad F del potrillo y, por lo tanto, a "
                             "la F esperada de la cruza por pedigrí. Los medio hermanos dan 12.5 % y los "
                             "primos hermanos 6.25 %."),
              QStringLiteral("Depende de cuántas generaciones completas tenga el pedigrí. La distancia en el "
                             "mapa de estructura no es parentesco."),
              3),

        entry(QStringLiteral("MSTN"), QStringLiteral("Miostatina (MSTN)"),
              QStringLiteral("El gen de la miostatina, que define el tipo de fibra muscular: AG Intermedio, "
                             "AA Sprinter, GG Fondista. Es el componente de mayor peso del CS (35 %): AG "
                             "vale 100 puntos, AA 95 y GG 70. El valor de AA se reestimó sobre 898 animales "
                             "de genotipo seguro."),
              QStringLiteral("El tipo de esfuerzo para el que está hecho el caballo, desde la arrancada "
                             "corta hasta la resistencia. Los fondistas rinden peor en TCS y PS. Dos padres "
                             "AA o dos GG dan solo ese tipo; un padre AG transmite cada variante con un 50 % "
                             "de probabilidad."),
              QStringLiteral("Es una medición directa de ADN. Los animales con solo PCR informan MSTN sin el "
                             "resto del perfil genómico."),
              4),

        entry(QStringLiteral("BSI"), QStringLiteral("Indice de Tamano Corporal (BSI)"),
              QStringLiteral("Un puntaje de tamaño de 1 (más chico) a 10 (más grande) que combina tres "
                             "genes: LCORL 60 %, ZFAT 30 % y LASP1 10 %. Se lee del chip de ADN."),
              QStringLiteral("La tendencia genética hacia un caballo más chico o más grande. La mayoría de "
                             "los caballos de polo competitivos tiene 3.5 o menos, y dos padres chicos "
                             "siempre dan hijos chicos."),
              QStringLiteral("Alta para LCORL y ZFAT. La parte de LASP1, de menor peso, está menos "
                             "establecida."),
              4),

        entry(QStringLiteral("temperament"), QStringLiteral("Temperamento (DRD3) — informativo"),
              QStringLiteral("Un marcador del gen DRD3 con tres lecturas: GG Curioso, AG Vigilante y AA "
                             "Vigilante++ (más reactivo). Se muestra, pero no forma parte del CS (peso 0)."),
              QStringLiteral("Una tendencia genética en la forma en que el caballo reacciona a lo que pasa a "
                             "su alrededor. No se detectó efecto sobre el ingreso a la Triple Corona, el TCS "
                             "ni el PS."),
              QStringLiteral("Es un marcador de un solo gen. El temperamento depende también de otros genes "
                             "y del manejo, así que conviene tomarlo solo como información."),
              3),

        entry(QStringLiteral("coat_extension"), QStringLiteral("Pelaje -- Locus Extension"),
              QStringLiteral("El gen que decide entre pelaje alazán y zaino. El alazán (ee) es recesivo; el "
                             "zaino (Ee, EE) es dominante."),
              QStringLiteral("Qué colores de pelaje puede transmitir un caballo. Un padre zaino EE da solo "
                             "potrillos zainos; un padre Ee, que se muestra como Zaino con alazán, puede dar "
                             "potrillos alazanes."),
              QStringLiteral("Es una lectura directa de ADN con herencia simple. El carácter es cosmético y "
                             "no interviene en el CS."),
              5),

        entry(QStringLiteral("coat_agouti"), QStringLiteral("Pelaje -- Tono Agouti"),
              QStringLiteral("El tono de un pelaje zaino, definido por el locus Agouti: Claro (II), Tostado "
                             "(DI) u Oscuro (DD). Se aplica solo a caballos zainos."),
              QStringLiteral("Qué tan claro u oscuro será un pelaje zaino. Es un carácter cosmético."),
              QStringLiteral("Es una lectura directa de ADN. En un caballo alazán no tiene efecto visible."), 5),

        entry(QStringLiteral("DW20"), QStringLiteral("DW20 (marcas blancas)"),
              QStringLiteral("Un marcador de las marcas blancas del pelaje. Tiene tres lecturas: Libre (TT) "
                             "da marcas mínimas, Portador (TC) marcas considerables y Portador++ (CC) marcas "
                             "blancas extensas."),
              QStringLiteral("Cuánto blanco es probable que muestre y transmita el caballo. Un Portador++ "
                             "siempre lo transmite al potrillo."),
              QStringLiteral("Es una lectura directa de ADN. El carácter es cosmético: es un marcador de "
                             "pelaje, no una enfermedad."),
              4),

        entry(QStringLiteral("confidence"), QStringLiteral("Origen del dato (confianza)"),
              QStringLiteral("Cada animal lleva una etiqueta con el origen de sus datos genéticos: "
                             "Genotipado (chip de ADN completo), Solo PCR (solo el test de MSTN) o Solo "
                             "pedigrí (sin ADN). La etiqueta aparece como un chip junto al animal."),
              QStringLiteral("Cuánto de lo que se muestra se apoya en el ADN del propio animal. Un animal "
                             "con solo PCR nunca se muestra como genómico y no tiene FROH."),
              QStringLiteral("Los genotipos imputados nunca se muestran como genómicos. Por eso, todo valor "
                             "genómico que se muestra proviene del test del propio animal."),
              4),

        entry(QStringLiteral("genotyping_priority"), QStringLiteral("Caballos a genotipar (prioridad)"),
              QStringLiteral("Una lista de los animales del plantel que todavía no tienen chip de ADN, en el "
                             "orden en que conviene genotiparlos. Se calcula antes, en el proceso que "
                             "prepara los datos de la aplicación; la aplicación solo la muestra y la "
                             "exporta."),
              QStringLiteral("Combina dos posiciones: (a) por hijos con campaña registrada (PS) y (c) por "
                             "potrillos de los últimos 5 años; el orden final promedia ambas posiciones. Por "
                             "eso aparecen primero los animales con muchos hijos en competencia o muchos "
                             "potrillos recientes."),
              QStringLiteral("El orden se basa solo en esas dos cuentas. Un caballo puede faltar en la lista "
                             "cuando su identidad no está vinculada en los datos."),
              3),

        entry(QStringLiteral("disease"), QStringLiteral("Enfermedades geneticas (alerta)"),
              QStringLiteral("La alerta de los marcadores recesivos de enfermedad WFFS y fibrosis hepática: "
                             "un potrillo tiene que heredar dos copias para estar afectado. Para cada cruza "
                             "se muestra la probabilidad de un potrillo afectado y la de un potrillo "
                             "portador."),
              QStringLiteral("El riesgo genético de una cruza para estas enfermedades. Desde el 2026-09-05 "
                             "no restan puntos del CS, porque la decisión es sí o no y no una cuestión de "
                             "grado. DW20 y Sabino son marcadores de pelaje, no enfermedades."),
              QStringLiteral("Las probabilidades surgen de los genotipos analizados de los padres. La "
                             "relevancia clínica de estos marcadores en el Polo Argentino todavía no está "
                             "confirmada."),
              3),

        entry(QStringLiteral("WFFS"), QStringLiteral("WFFS (Sindrome de Tendones Flexores Debiles)"),
              QStringLiteral("Un marcador recesivo del gen PLOD1 que afecta al colágeno. Un caballo con una "
                             "copia es portador y no tiene síntomas."),
              QStringLiteral("El riesgo de un potrillo afectado: dos padres portadores tienen un 25 % de "
                             "probabilidad por potrillo de tener uno. Conviene evitar cruzar dos portadores."),
              QStringLiteral("Se describió sobre todo en razas de sangre caliente (Warmblood). Como con los "
                             "demás marcadores de enfermedad, su relevancia clínica en el Polo Argentino "
                             "todavía no está confirmada."),
              3),

        entry(QStringLiteral("hepatic_fibrosis"), QStringLiteral("Fibrosis Hepatica (PKHD1)"),
              QStringLiteral("Un marcador recesivo del gen PKHD1, asociado a una enfermedad hepática "
                             "congénita en otras razas (Freiberger, Pura Raza Española). Un potrillo "
                             "necesita dos copias para estar afectado; con una copia es portador."),
              QStringLiteral("El riesgo de un potrillo afectado: dos portadores tienen un 25 % de "
                             "probabilidad por potrillo. Conviene evitar cruzar dos portadores y dejar fuera "
                             "del núcleo reproductivo principal a los hijos no analizados de yeguas "
                             "portadoras."),
              QStringLiteral("No se confirmó ningún caso clínico en el Polo Argentino. Se conoce una yegua "
                             "con doble copia que no presenta síntomas."),
              3),

        entry(QStringLiteral("pca"), QStringLiteral("Estructura genetica (PCA)"),
              QStringLiteral("Un mapa que ubica a cada animal genotipado según su ADN, en los ejes PC1, PC2 "
                             "y siguientes. Los primeros ejes recogen las mayores diferencias genéticas "
                             "dentro del plantel."),
              QStringLiteral("El fondo genético compartido: los animales cercanos comparten más, los "
                             "alejados menos. Muestra de un vistazo cómo se agrupa el plantel."),
              QStringLiteral("No es una medida de parentesco. Para una cruza concreta, conviene usar el ΔF o "
                             "la F de pedigrí."),
              4),

        entry(QStringLiteral("HCP"), hcpTitle, hcpWhatItIs, hcpWhatItMeasures, hcpReliability, hcpStars),
    };
}

} // namespace

// Hands out a reference to the one shared table instead of a copy, so callers should bind it to a
// const reference; assigning it to a plain vector would copy every row. The table is const and is
// never rebuilt, so references and pointers to its rows stay valid until static objects are
// destroyed at program exit. The function only supplies the rows: it does not search by id or fall
// back to another language, so both of those are left to its callers.
const std::vector<PhenotypeInfo> &spanishGlossary()
{
    // A local static is built when control first reaches this line, and every later call skips
    // buildEntries() and returns the same vector. The language guarantees that if several threads
    // make the first call together, one builds the table while the others wait. Being local also
    // means that code running during the start-up of another source file can call this function
    // and still get a complete table, which a namespace-level vector would not guarantee, because
    // initialization order between source files is not fixed. Should the construction throw, the
    // static counts as not initialized and the next call tries again.
    static const std::vector<PhenotypeInfo> entries = buildEntries();
    return entries;
}

} // namespace sorvane
