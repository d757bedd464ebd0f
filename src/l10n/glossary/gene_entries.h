/*
 * Holds the bilingual texts and star ratings for the genetic markers, the label for a data source
 * and the genotyping list, as compile-time data without logic. Row order is part of the content,
 * because the per-language lists keep the order of the table. An empty English text would be
 * replaced by the Spanish one when the lists are built, so a missing translation shows up as
 * Spanish on screen and not as an error. Genotype codes and scores are written into the prose and
 * must be kept the same in both languages.
 */
#pragma once

// The glossary screen's section on genes and traits, in the order the screen lists its entries.

#include "l10n/glossary/glossary_entry.h"

namespace sorvane::glossary {

// Being inline, the array is one object however many sources include the header. Id spelling is
// mixed ("MSTN", "coat_agouti") and lookups are case-sensitive, so ids must be copied exactly.
// Quoted numbers need to stay consistent: the BSI weights 60, 30 and 10 % make 100, and at a
// weight of 35 % the MSTN scores 100, 95 and 70 come to 35, 33.25 and 24.5 points. For the
// genotyping order, an animal placed 2nd and 6th averages 4 and comes before one placed 1st and
// 9th, which averages 5. Stars are set per row and are not derived from the reliability text.
inline constexpr GlossaryEntry geneEntries[] = {
    {
        .id = u"MSTN",
        .title = {.es = u"Miostatina (MSTN)", .en = u"Myostatin (MSTN)"},
        .whatItIs = {.es = u"El gen de la miostatina, que define el tipo de fibra muscular: AG Intermedio, AA "
                           u"Sprinter, GG Fondista. Es el componente de mayor peso del CS (35 %): AG vale 100 "
                           u"puntos, AA 95 y GG 70. El valor de AA se reestimó sobre 898 animales de genotipo "
                           u"seguro.",
                     .en = u"The myostatin gene, which sets the muscle fibre type: AG Intermediate, AA Sprinter, GG "
                           u"Stayer. It is the heaviest component of the CS (35 %): AG scores 100 points, AA 95 and "
                           u"GG 70. The AA score was re-estimated on 898 animals of certain genotype."},
        .whatItMeasures = {.es = u"El tipo de esfuerzo para el que está hecho el caballo, desde la arrancada corta "
                                 u"hasta la resistencia. Los fondistas rinden peor en TCS y PS. Dos padres AA o dos "
                                 u"GG dan solo ese tipo; un padre AG transmite cada variante con un 50 % de "
                                 u"probabilidad.",
                           .en = u"The kind of effort the horse is built for, from short bursts to endurance. "
                                 u"Stayers do worse in TCS and PS. Two AA or two GG parents give only their own "
                                 u"type, while an AG parent passes each variant with 50 % probability."},
        .reliability = {.es = u"Es una medición directa de ADN. Los animales con solo PCR informan MSTN sin el resto "
                              u"del perfil genómico.",
                        .en = u"A direct DNA measurement. Animals tested only by PCR report MSTN without the rest of "
                              u"the genomic profile."},
        .stars = 4,
    },
    {
        .id = u"BSI",
        .title = {.es = u"Indice de Tamano Corporal (BSI)", .en = u"Body Size Index (BSI)"},
        .whatItIs = {.es = u"Un puntaje de tamaño de 1 (más chico) a 10 (más grande) que combina tres genes: LCORL "
                           u"60 %, ZFAT 30 % y LASP1 10 %. Se lee del chip de ADN.",
                     .en = u"A size score from 1 (smallest) to 10 (largest) that combines three genes: LCORL 60 %, "
                           u"ZFAT 30 % and LASP1 10 %. It is read from the DNA chip."},
        .whatItMeasures = {.es = u"La tendencia genética hacia un caballo más chico o más grande. La mayoría de los "
                                 u"caballos de polo competitivos tiene 3.5 o menos, y dos padres chicos siempre dan "
                                 u"hijos chicos.",
                           .en = u"The genetic tendency toward a smaller or larger frame. Most competitive polo "
                                 u"horses score 3.5 or lower, and two small parents always give small offspring."},
        .reliability = {.es = u"Alta para LCORL y ZFAT. La parte de LASP1, de menor peso, está menos establecida.",
                        .en = u"High for LCORL and ZFAT. The smaller LASP1 part is less firmly established."},
        .stars = 4,
    },
    {
        .id = u"temperament",
        .title = {.es = u"Temperamento (DRD3) — informativo", .en = u"Temperament (DRD3) — informative"},
        .whatItIs = {.es = u"Un marcador del gen DRD3 con tres lecturas: GG Curioso, AG Vigilante y AA Vigilante++ "
                           u"(más reactivo). Se muestra, pero no forma parte del CS (peso 0).",
                     .en = u"A marker in the DRD3 gene with three readings: GG Curious, AG Vigilant and AA "
                           u"Vigilant++ (more reactive). It is shown but is not part of the CS (weight 0)."},
        .whatItMeasures = {.es = u"Una tendencia genética en la forma en que el caballo reacciona a lo que pasa a su "
                                 u"alrededor. No se detectó efecto sobre el ingreso a la Triple Corona, el TCS ni el "
                                 u"PS.",
                           .en = u"A genetic tendency in how the horse reacts to what happens around it. No effect "
                                 u"on Triple Crown entry, TCS or PS has been detected."},
        .reliability = {.es = u"Es un marcador de un solo gen. El temperamento depende también de otros genes y del "
                              u"manejo, así que conviene tomarlo solo como información.",
                        .en = u"A single-gene marker. Temperament also depends on other genes and on handling, so "
                              u"read it as information only."},
        .stars = 3,
    },
    {
        .id = u"coat_extension",
        .title = {.es = u"Pelaje -- Locus Extension", .en = u"Coat -- Extension locus"},
        .whatItIs = {.es = u"El gen que decide entre pelaje alazán y zaino. El alazán (ee) es recesivo; el zaino "
                           u"(Ee, EE) es dominante.",
                     .en = u"The gene that decides between a chestnut and a bay coat. Chestnut (ee) is recessive; "
                           u"bay (Ee, EE) is dominant."},
        .whatItMeasures = {.es = u"Qué colores de pelaje puede transmitir un caballo. Un padre zaino EE da solo "
                                 u"potrillos zainos; un padre Ee, que se muestra como Zaino con alazán, puede dar "
                                 u"potrillos alazanes.",
                           .en = u"Which coat colours a horse can pass on. An EE bay parent gives only bay foals; an "
                                 u"Ee parent, shown as Bay with Chestnut, can give chestnut foals."},
        .reliability = {.es = u"Es una lectura directa de ADN con herencia simple. El carácter es cosmético y no "
                              u"interviene en el CS.",
                        .en = u"A direct DNA reading with simple inheritance. The trait is cosmetic and plays no "
                              u"part in the CS."},
        .stars = 5,
    },
    {
        .id = u"coat_agouti",
        .title = {.es = u"Pelaje -- Tono Agouti", .en = u"Coat -- Agouti shade"},
        .whatItIs = {.es = u"El tono de un pelaje zaino, definido por el locus Agouti: Claro (II), Tostado (DI) u "
                           u"Oscuro (DD). Se aplica solo a caballos zainos.",
                     .en = u"The shade of a bay coat, set by the Agouti locus: Light (II), Toasted (DI) or Dark "
                           u"(DD). It applies only to bay horses."},
        .whatItMeasures = {.es = u"Qué tan claro u oscuro será un pelaje zaino. Es un carácter cosmético.",
                           .en = u"How light or dark a bay coat will be. The trait is cosmetic."},
        .reliability = {.es = u"Es una lectura directa de ADN. En un caballo alazán no tiene efecto visible.",
                        .en = u"A direct DNA reading. On a chestnut horse it has no visible effect."},
        .stars = 5,
    },
    {
        .id = u"DW20",
        .title = {.es = u"DW20 (marcas blancas)", .en = u"DW20 (white markings)"},
        .whatItIs = {.es = u"Un marcador de las marcas blancas del pelaje. Tiene tres lecturas: Libre (TT) da marcas "
                           u"mínimas, Portador (TC) marcas considerables y Portador++ (CC) marcas blancas extensas.",
                     .en = u"A marker for white markings on the coat. It has three readings: Free (TT) gives minimal "
                           u"white, Carrier (TC) considerable white and Carrier++ (CC) extensive white markings."},
        .whatItMeasures = {.es = u"Cuánto blanco es probable que muestre y transmita el caballo. Un Portador++ "
                                 u"siempre lo transmite al potrillo.",
                           .en = u"How much white the horse is likely to show and pass on. Carrier++ always passes "
                                 u"it on to the foal."},
        .reliability = {.es = u"Es una lectura directa de ADN. El carácter es cosmético: es un marcador de pelaje, "
                              u"no una enfermedad.",
                        .en = u"A direct DNA reading. The trait is cosmetic: it is a coat marker, not a disease."},
        .stars = 4,
    },
    {
        .id = u"confidence",
        .title = {.es = u"Origen del dato (confianza)", .en = u"Data source (confidence)"},
        .whatItIs = {.es = u"Cada animal lleva una etiqueta con el origen de sus datos genéticos: Genotipado (chip "
                           u"de ADN completo), Solo PCR (solo el test de MSTN) o Solo pedigrí (sin ADN). La etiqueta "
                           u"aparece como un chip junto al animal.",
                     .en = u"Each animal is tagged with the source of its genetic data: Genotyped (full DNA chip), "
                           u"PCR only (MSTN test only) or Pedigree only (no DNA). The tag appears as a chip next to "
                           u"the animal."},
        .whatItMeasures = {.es = u"Cuánto de lo que se muestra se apoya en el ADN del propio animal. Un animal con "
                                 u"solo PCR nunca se muestra como genómico y no tiene FROH.",
                           .en = u"How much of what is shown rests on the animal's own DNA. A PCR-only animal is "
                                 u"never shown as genomic and has no FROH."},
        .reliability = {.es = u"Los genotipos imputados nunca se muestran como genómicos. Por eso, todo valor "
                              u"genómico que se muestra proviene del test del propio animal.",
                        .en = u"Imputed genotypes are never shown as genomic. Every genomic value shown therefore "
                              u"comes from the animal's own test."},
        .stars = 4,
    },
    {
        .id = u"genotyping_priority",
        .title = {.es = u"Caballos a genotipar (prioridad)", .en = u"Horses to genotype (priority)"},
        .whatItIs = {.es = u"Una lista de los animales del plantel que todavía no tienen chip de ADN, en el orden en "
                           u"que conviene genotiparlos. Se calcula antes, en el proceso que prepara los datos de la "
                           u"aplicación; la aplicación solo la muestra y la exporta.",
                     .en = u"A list of the herd animals that have no DNA chip yet, in the order in which they are "
                           u"worth genotyping. It is computed upstream, in the data pipeline that prepares the app's "
                           u"files; the app only shows it and exports it."},
        .whatItMeasures = {.es = u"Combina dos posiciones: (a) por hijos con campaña registrada (PS) y (c) por "
                                 u"potrillos de los últimos 5 años; el orden final promedia ambas posiciones. Por "
                                 u"eso aparecen primero los animales con muchos hijos en competencia o muchos "
                                 u"potrillos recientes.",
                           .en = u"Two positions are combined: (a) by offspring with a recorded career (PS) and (c) "
                                 u"by foals in the last 5 years; the final order averages both positions. Animals "
                                 u"with many performing offspring or many recent foals therefore come first."},
        .reliability = {.es = u"El orden se basa solo en esas dos cuentas. Un caballo puede faltar en la lista "
                              u"cuando su identidad no está vinculada en los datos.",
                        .en = u"The order rests on those two counts only. A horse may be missing from the list when "
                              u"its identity is not linked in the data."},
        .stars = 3,
    },
};

} // namespace sorvane::glossary
