/*
 * Holds pairs of strings, Spanish first and English second, as compile-time constants; wording
 * that is alike in both goes through Text::same with a single string. Numbered placeholders such
 * as %1 stand for values put in later, and a percent sign right after one is printed as it is, so
 * %1% given 12 reads 12%. A cross is worded in three layers: trait and inbreeding sections,
 * analysis lines by reason code, and short banners. The advisor's strings add the ranking
 * criteria, the filters and the counts. Being inline, a constant is one object however many source
 * files include the header.
 */
#pragma once

// The texts of the genomic crosses screen: the one-to-one cross simulator,
// the one-to-many mating advisor and the selector between them. The parts of
// a result that the pedigree cross shows as well are in crosses_texts.h.

#include "l10n/text.h"

namespace sorvane::texts::genomicCrosses {

// The selector between the two ways of using the cross data.
inline constexpr Text simulatorSegment{u"Simulador 1 x 1", u"Simulator 1 x 1"};
inline constexpr Text advisorSegment{u"Asesor 1 x N", u"Advisor 1 x N"};

// Both sub-screens.
inline constexpr Text selectMare{u"Seleccionar una yegua", u"Select a mare"};
inline constexpr Text selectStallion{u"Seleccionar un padrillo", u"Select a stallion"};

// Cross simulator.
inline constexpr Text simulatorTitle{u"Simulador de Cruzas", u"Cross Simulator"};
inline constexpr Text noCrossData{u"No se encontraron datos para esta combinación.",
                                  u"No cross data found for this combination."};
// The words after the dot tie the score to the pair on screen, because averageCsAllCrosses gives a
// CS as well, but as a mean over all crosses of one animal.
inline constexpr Text compatibilityScoreCaption{u"Score de Compatibilidad · esta cruza",
                                                u"Compatibility Score · this cross"};

// Parent tiles.
inline constexpr Text performanceOnField{u"Performance en cancha", u"Performance score"};
// The label reads alike in both languages and the value follows it, so one string does for both:
// 85 gives TCS 85.
inline constexpr Text tcsValue = Text::same(u"TCS %1");
inline constexpr Text tripleCrown{u"Triple Corona", u"Triple Crown"};
inline constexpr Text averageCsAllCrosses{u"CS medio (todos sus cruces): %1", u"Avg CS (all its crosses): %1"};

// Trait sections and their flags.
inline constexpr Text mstnSection{u"PERFIL DE MIOSTATINA (MSTN)", u"MYOSTATIN PROFILE (MSTN)"};
inline constexpr Text temperamentSection{u"TEMPERAMENTO", u"TEMPERAMENT"};
inline constexpr Text bsiSection{u"ÍNDICE DE TAMAÑO CORPORAL (BSI)", u"BODY SIZE INDEX (BSI)"};
inline constexpr Text coatSection{u"COLOR DE CAPA", u"COAT COLOR"};
inline constexpr Text diseaseSection{u"MARCADORES DE ENFERMEDAD", u"DISEASE MARKERS"};
// The neutral prompt. The next two texts name the two opposite meanings of a flag, a trait to aim
// for and a trait to keep out, so they must not be swapped.
inline constexpr Text flagTrait{u"Marcar rasgo", u"Flag this trait"};
inline constexpr Text targetTrait{u"Rasgo objetivo", u"Target trait"};
inline constexpr Text avoidTrait{u"Evitar rasgo", u"Avoid trait"};
// The line break is part of the text and falls at a different word in each language, after BSI in
// Spanish and after expected in English. The label therefore takes up two lines wherever it is
// shown.
inline constexpr Text expectedMeanBsi{u"BSI\nmedio esperado", u"expected\nmean BSI"};
inline constexpr Text extensionLocus{u"LOCUS EXTENSIÓN", u"EXTENSION LOCUS"};
inline constexpr Text agoutiShade{u"TONO AGOUTI", u"AGOUTI SHADE"};
inline constexpr Text dw20Locus{u"LOCUS DW20 (marcas blancas)", u"DW20 LOCUS (white marks)"};
// Stands for a missing value. A probability of 0 is a result and must not be worded this way.
inline constexpr Text noData{u"Sin datos", u"No data"};
inline constexpr Text expressed{u"Expresado", u"Expressed"};

// Expected inbreeding.
inline constexpr Text expectedInbreedingSection{u"PARENTESCO ESPERADO", u"EXPECTED INBREEDING"};
inline constexpr Text noRelationshipData{u"Sin datos de parentesco disponibles.", u"No relationship data available."};
// The genomic and the pedigree figure are captioned apart because they rest on different data and
// need not agree for the same cross.
inline constexpr Text deltaFGenomic{u"ΔF Genómico", u"ΔF Genomic"};
inline constexpr Text fPedigree{u"F Pedigrí", u"F Pedigree"};
// The plus sign is written in the text, so %1 has to be a rise given without a sign: 1.2 reads
// Delta F: +1.2%, while a value that brings its own plus would show two.
inline constexpr Text deltaIncreases{u"Delta F: +%1%  — aumenta consanguinidad",
                                     u"Delta F: +%1%  — increases inbreeding"};
// No sign is written here, so a negative value brings its own: -0.8 reads Delta F: -0.8%. Given a
// rise, the text would call it an improvement.
inline constexpr Text deltaImproves{u"Delta F: %1%  — mejora diversidad", u"Delta F: %1%  — improves diversity"};

// Analysis lines, one per reason code; %1 is the value the code carries.
inline constexpr Text analysisSection{u"ANÁLISIS", u"ANALYSIS"};
// The verb already tells the direction, so %1 must be the size of the drop without its minus: a ΔF
// of -0.8 has to arrive as 0.8. This differs from deltaImproves, which shows the signed value.
inline constexpr Text reasonDeltaReduces{u"Reduce la consanguinidad %1% — mejora la diversidad genética",
                                         u"Reduces inbreeding by %1% — improves genetic diversity"};
// The mildest of three grades of increase, before moderate and high. None of them states its
// limits in words, so a limit can move without a change here. All three write the plus themselves
// and need an unsigned value.
inline constexpr Text reasonDeltaModest{u"Aumento leve de consanguinidad (+%1%) — dentro de lo aceptable",
                                        u"Modest inbreeding increase (+%1%) — within acceptable range"};
inline constexpr Text reasonDeltaModerate{u"Aumento moderado de consanguinidad (+%1%) — seguir de cerca",
                                          u"Moderate inbreeding increase (+%1%) — monitor carefully"};
inline constexpr Text reasonDeltaHigh{u"Aumento alto de consanguinidad (+%1%) — usar con precaución",
                                      u"High inbreeding increase (+%1%) — use with caution"};
// AG is the genotype that the detail panel captions as Intermediate, see mstnAgIntermediate. The
// sentence has no placeholder, so it shows no probability, unlike the Sprinter line after it.
inline constexpr Text reasonMstnStrongAg{u"Perfil Intermedio marcado — el óptimo convencional para polo",
                                         u"Strong Intermediate profile — the conventional polo optimum"};
// AA is the Sprinter genotype, see mstnAaSprinter. The wording takes no side between Sprinter and
// Intermediate, and both languages have to keep that balance when one is edited.
inline constexpr Text reasonMstnHighAa{
    u"Probabilidad Sprinter alta (%1%) — sin diferencia comprobada con Intermedio",
    u"High Sprinter probability (%1%) — not distinguishable from Intermediate on record"};
// Here %1 is the name of a profile and not a number, so it has to come in the language of the
// sentence: Fondista in Spanish is Stayer in English, while Sprinter reads alike in both.
inline constexpr Text reasonMstnProfile{u"Perfil de aptitud esperado: %1", u"Expected performance profile: %1"};
inline constexpr Text reasonDiseaseRisk{u"Hay riesgo de enfermedad — revisar los marcadores antes de avanzar",
                                        u"Some disease risk — check genetic markers before proceeding"};
inline constexpr Text reasonDiseaseClear{u"Sin marcadores de riesgo relevantes en la cría",
                                         u"No major disease risk markers in offspring"};
// An absence of foals is missing evidence and not a bad result, hence unproven and not a risk
// signal.
inline constexpr Text reasonSibNone{u"Sin crías registradas de esta cruza — combinación no probada",
                                    u"No prior offspring on record for this cross — unproven combination"};
// The (s) lets one string serve one sibling as well as several. A count of 0 does not belong here:
// reasonSibNone covers a pair without foals, and reasonSibPlayedNoTc covers foals that played
// without getting this far.
inline constexpr Text reasonSibTc{u"%1 hermano(s) entero(s) llegaron a Triple Corona — cruza probada",
                                  u"%1 full sibling(s) reached Triple Corona — strong proven cross"};
// %1 is the number of siblings; the age of 7 is fixed in the words, so both strings must follow if
// that limit changes. The age matters because a young horse without a record may simply not have
// started yet.
inline constexpr Text reasonSibGhost{u"%1 hermano(s) de más de 7 años sin registro competitivo — señal de riesgo",
                                     u"%1 sibling(s) over 7 years old with no competitive record — risk signal"};
inline constexpr Text reasonSibPlayedNoTc{u"Los hermanos previos jugaron pero aún no llegaron a Triple Corona",
                                          u"Prior siblings played but have not reached Triple Corona yet"};

// Alert banners; %1 is a number.
inline constexpr Text alertDeltaHigh{u"ΔF +%1% — aumenta consanguinidad", u"ΔF +%1% — increases inbreeding"};
// The percent sign belongs to the text, so the value is expected on a scale of 0 to 100: 35 reads
// 35%, while a fraction of 0.35 would read 0.35%.
inline constexpr Text alertSprinter{u"%1% probabilidad de cría Sprinter", u"%1% probability of Sprinter offspring"};
// This text and alertOptimalBsi divide the BSI scale at 3 without gap or overlap, and exactly 3
// counts as optimal. For one cross the two percentages add up to 100: 30% above 3 leaves 70% at or
// below it. The limit stands in both languages of both texts.
inline constexpr Text alertLargeBsi{u"%1% probabilidad de BSI > 3", u"%1% probability of BSI > 3"};
inline constexpr Text alertMiddleDistance{u"%1% distancia media con balance Stayer",
                                          u"%1% Middle distance with Stayer balance"};
// Complete as it stands: neither this banner nor alertOpenCross has a placeholder to fill.
inline constexpr Text alertNoDisease{u"Sin marcadores de enfermedad en crías", u"No disease risk markers in offspring"};
inline constexpr Text alertOptimalBsi{u"%1% probabilidad de BSI óptimo (≤ 3)", u"%1% probability of optimal BSI (≤ 3)"};
inline constexpr Text alertOpenCross{u"Cruzamiento abierto — mejora diversidad genética",
                                     u"Open inbreeding cross — improves genetic diversity"};

// Mating advisor.
inline constexpr Text advisorTitle{u"Asesor de Cruzas", u"Mating Advisor"};
inline constexpr Text rankBy{u"Ordenar por", u"Rank by"};
inline constexpr Text sortCs{u"Compatibilidad (CS)", u"Compatibility (CS)"};
// Outcrossing first means the lowest ΔF at the top, so -1.5 stands before 0.4. The label spells
// this out because the order runs against the habit of best means highest.
inline constexpr Text sortDeltaF{u"ΔF (más outcrossing primero)", u"ΔF (outcrossing first)"};
inline constexpr Text sortBsiMean{u"BSI esperado", u"Expected BSI"};
inline constexpr Text sortIntermedio{u"Probabilidad Intermedio", u"Intermediate probability"};
// Like sortDeltaF, the label promises a direction: a candidate with 10% stands before one with
// 40%. Turning the sort round without changing the label would make it false.
inline constexpr Text sortSprinter{u"Probabilidad Sprinter (menor primero)", u"Sprinter probability (lowest first)"};
// Fondista and Stayer name the same profile, the one captioned GG in the detail panel.
inline constexpr Text sortFondista{u"Probabilidad Fondista", u"Stayer probability"};
// Rests on foals that exist, not on an expectation for the cross, so a pair without foals can have
// no such score to be ranked by.
inline constexpr Text sortSiblingsTc{u"TC de crías observadas", u"Observed foals TC score"};
inline constexpr Text hideAffectedRisk{u"Ocultar riesgo de cría afectada", u"Hide affected-foal risk"};
// The 3 is written into the text and not put in as a value, so both strings must change with the
// limit. A pair with 1 or 2 earlier foals falls below it.
inline constexpr Text onlyWithPriorFoals{u"Solo con crías previas (n≥3)", u"Only with prior foals (n≥3)"};
inline constexpr Text customLimits{u"Límites personalizados", u"Custom limits"};
// The form of customLimits with a number in brackets: two limits read Custom limits (2).
inline constexpr Text customLimitsCount{u"Límites personalizados (%1)", u"Custom limits (%1)"};
inline constexpr Text resetLimits{u"Restablecer", u"Reset"};
inline constexpr Text selectAnimalPrompt{
    u"Seleccioná un animal para rankear sus candidatos.\nSolo se evalúan parejas genotipadas.",
    u"Select an animal to rank its candidate mates.\nOnly genotyped pairs can be evaluated."};
// The list header: ranked / candidates, then the filtered-out and no-value counts when above 0.
inline constexpr Text headerRanked{u"%1/%2 rankeados", u"%1/%2 ranked"};
// Here %3 is the filtered count, but in headerRankedNoValue it is the count without data, so the
// values must be filled in to suit the text chosen: 12 of 20 with 8 filtered out gives 12/20
// ranked · 8 filtered out.
inline constexpr Text headerRankedFiltered{u"%1/%2 rankeados · %3 filtrados", u"%1/%2 ranked · %3 filtered out"};
inline constexpr Text headerRankedNoValue{u"%1/%2 rankeados · %3 sin dato para este criterio",
                                          u"%1/%2 ranked · %3 without data for this criterion"};
// The count without data moves to %4, as %3 is taken by the filtered one. With 12 ranked, 5
// filtered and 3 without data of 20, it gives all four numbers in that order.
inline constexpr Text headerRankedFilteredNoValue{
    u"%1/%2 rankeados · %3 filtrados · %4 sin dato para este criterio",
    u"%1/%2 ranked · %3 filtered out · %4 without data for this criterion"};
// Explains why an animal can be absent altogether. That is a different case from notRankable,
// which counts candidates that are known but lack the figure being ranked by.
inline constexpr Text genotypedPairsOnly{
    u"Solo las parejas genotipadas tienen datos de cruza — los animales sin genotipo no aparecen.",
    u"Only genotyped pairs have cross data — animals without genotype are not listed."};
// clang-format off
inline constexpr Text herdNote{
    u"Aplicado a todas las yeguas, un ranking concentra los mismos padrillos y sube la consanguinidad del plantel. Usalo por yegua, no como plan de plantel.",
    u"Applied to every mare, one ranking concentrates the same few stallions and raises herd inbreeding. Use per mare, not as a herd plan."};
// clang-format on
inline constexpr Text notRankable{u"No rankeables — sin dato (%1)", u"Not rankable — missing data (%1)"};

// Detail panel of a candidate.
inline constexpr Text mstnAgIntermediate{u"MSTN AG (Intermedio)", u"MSTN AG (Intermediate)"};
inline constexpr Text mstnAaSprinter = Text::same(u"MSTN AA (Sprinter)");
inline constexpr Text mstnGgStayer{u"MSTN GG (Fondista)", u"MSTN GG (Stayer)"};
inline constexpr Text expectedPedigreeF{u"F esperada por pedigrí", u"Expected pedigree F"};
inline constexpr Text genomicDeltaF{u"ΔF genómico", u"Genomic ΔF"};
// The first percent sign opens the placeholder and the second is printed: 25 reads 25% ++.
inline constexpr Text affectedPercent = Text::same(u"%1% ++");
inline constexpr Text carrierPercent{u"%1% portador", u"%1% carrier"};
inline constexpr Text previousFoals{u"Crías previas de esta pareja", u"Previous foals of this pair"};
// The number of foals comes first so that the score can be weighed by it: n=1 says far less about
// the pair than n=8.
inline constexpr Text previousFoalsValue = Text::same(u"n=%1 · TC %2");

} // namespace sorvane::texts::genomicCrosses
