/*
 * Supplies captions, section headings and messages for a list of animals and for the page of one
 * animal, in Spanish and English. Most strings are bare captions that leave the value to be shown
 * separately, while those with %1 take it into the sentence. Section headings are written in
 * capitals in the strings themselves. Sections word their missing data separately, so an animal
 * without a pedigree can still show its competition record.
 */
#pragma once

// The texts of the herd screens: the animals list and the animal profile with
// its sections.

#include "l10n/text.h"

namespace sorvane::texts::herd {

// Marks and figures shared by the cards and the profile.
inline constexpr Text genomic{u"Genómica", u"Genomic"};
inline constexpr Text speedGenePcr = Text::same(u"Speed gene (PCR)");
// The value is part of this text, whereas maxHcp and meanHcp are captions alone and need theirs
// shown beside them.
inline constexpr Text averageCs{u"CS medio %1", u"Avg CS %1"};
inline constexpr Text debut = Text::same(u"Debut");
inline constexpr Text seasons{u"Temporadas", u"Seasons"};
inline constexpr Text maxHcp{u"HCP máx.", u"Max HCP"};
inline constexpr Text meanHcp{u"HCP medio", u"Mean HCP"};

// Animals screen.
inline constexpr Text allTab{u"Todos (%1)", u"All (%1)"};
// The count is inside the label, so the label has to be filled in again whenever the number of
// animals changes.
inline constexpr Text genomicTab{u"Genómica (%1)", u"Genomic (%1)"};
inline constexpr Text noHorsesFound{u"No se encontraron equinos.", u"No horses found."};
inline constexpr Text noGenomicAnimalsFound{u"No se encontraron animales genómicos.", u"No genomic animals found."};

// Profile: identity and sections.
inline constexpr Text stallion{u"Padrillo", u"Stallion"};
inline constexpr Text mare{u"Yegua", u"Mare"};
// Spanish shows the value alone and English puts a word before it: 2015 against Born 2015. A word
// added by the caller would appear twice in English.
inline constexpr Text born{u"%1", u"Born %1"};
inline constexpr Text pedigreeSection{u"PEDIGRÍ", u"PEDIGREE"};
inline constexpr Text competitionSection{u"COMPETENCIA", u"COMPETITION"};
inline constexpr Text noCompetition{u"Sin registros de competición.", u"No competition records available."};
inline constexpr Text siblingsSection{u"HERMANOS", u"SIBLINGS"};
inline constexpr Text progenySection{u"DESCENDENCIA", u"PROGENY"};
// F is what the recorded ancestors lead one to expect, and FROH is measured on the genotype as
// runs of homozygosity. An animal can have one without the other, and the two values may differ.
inline constexpr Text pedigreeInbreedingSection{u"CONSANGUINIDAD — PEDIGRÍ (F)", u"INBREEDING — PEDIGREE (F)"};
inline constexpr Text genomicInbreedingSection{u"CONSANGUINIDAD — GENÓMICA (FROH)", u"INBREEDING — GENOMIC (FROH)"};
inline constexpr Text speedGeneSection{u"SPEED GENE (TEST PCR)", u"SPEED GENE (PCR TEST)"};
inline constexpr Text genomicProfileSection{u"PERFIL GENÓMICO", u"GENOMIC PROFILE"};

// Pedigree rows and the reference scale.
inline constexpr Text noPedigree{u"Datos de pedigrí no disponibles.", u"Pedigree data not available."};
inline constexpr Text sire{u"Padre", u"Sire"};
inline constexpr Text dam{u"Madre", u"Dam"};
inline constexpr Text referenceScale{u"Escala de referencia", u"Reference scale"};
inline constexpr Text referenceMissing{u"Imagen de referencia no disponible en esta versión",
                                       u"Reference image not available in this build"};

// Genomic markers.
inline constexpr Text myostatin{u"Miostatina (MSTN)", u"Myostatin (MSTN)"};
inline constexpr Text temperament{u"Temperamento", u"Temperament"};
inline constexpr Text bodySizeIndex{u"Índice de tamaño corporal (BSI)", u"Body Size Index (BSI)"};
inline constexpr Text coatExtension{u"Capa — locus Extensión", u"Coat — Extension locus"};
inline constexpr Text coatAgouti{u"Capa — tono Agouti", u"Coat — Agouti shade"};
inline constexpr Text hepaticFibrosis{u"Fibrosis Hepática", u"Hepatic Fibrosis"};
inline constexpr Text wffs = Text::same(u"WFFS");

// Career section.
inline constexpr Text careerSpan{u"Trayectoria", u"Career span"};
inline constexpr Text levelIndex{u"Índice de Nivel (PLI)", u"Level Index (PLI)"};
inline constexpr Text tripleCrownScore{u"Score Triple Corona", u"Triple Crown Score"};
inline constexpr Text noDataAvailable{u"Sin datos disponibles", u"No data available"};
// The tournament name stays in Spanish in both languages here, while tripleCrownScore translates
// it for English readers.
inline constexpr Text tripleCrown = Text::same(u"Triple Corona");
inline constexpr Text other{u"Otros", u"Other"};
inline constexpr Text awards{u"Premios", u"Awards"};
inline constexpr Text matches{u"Partidos", u"Matches"};
inline constexpr Text tournaments{u"Torneos", u"Tournaments"};
inline constexpr Text years{u"Años", u"Years"};
// Concerns the people who rode the horse. Spanish says jinete here and jugador in meanRiderHcp,
// where English has rider in both.
inline constexpr Text maxRiderHcp{u"Máx HCP jinete", u"Max rider HCP"};
inline constexpr Text meanRiderHcp{u"HCP medio jugador", u"Mean rider HCP"};
// The check mark is a character of the string, so no separate icon is needed. The counterpart noTc
// has no mark.
inline constexpr Text tcPlayer{u"Jugador TC ✓", u"TC Player ✓"};
inline constexpr Text noTc{u"Sin TC", u"No TC"};
inline constexpr Text lastSeason{u"Última temporada", u"Last season"};
inline constexpr Text consistency{u"Consistencia", u"Consistency"};

// Siblings and progeny sections.
inline constexpr Text notableOffspring{u"Descendencia notable", u"Notable offspring"};
inline constexpr Text showLess{u"Ver menos", u"Show less"};
// %1 reads as the number of entries still hidden and not the total: 12 entries with 5 shown give +
// 7 more. showLess is the way back.
inline constexpr Text showMore{u"+ %1 más", u"+ %1 more"};
inline constexpr Text offspring{u"Descendencia", u"Offspring"};
inline constexpr Text tcRate{u"Tasa TC", u"TC rate"};
inline constexpr Text totalMatches{u"Partidos totales", u"Total matches"};
inline constexpr Text noSiblings{u"No se encontraron hermanos registrados.", u"No registered siblings found."};
// Full siblings share both parents and half siblings only one, so a sibling belongs under one
// heading and the two counts can be added without overlap.
inline constexpr Text fullSiblingsHeading{u"HERMANOS COMPLETOS (%1)", u"FULL SIBLINGS (%1)"};
inline constexpr Text halfSiblingsHeading{u"MEDIO HERMANOS (%1)", u"HALF SIBLINGS (%1)"};

} // namespace sorvane::texts::herd
