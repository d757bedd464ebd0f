/*
 * Words the results of a pedigree analysis in Spanish and English: three computed figures and the
 * size of the population behind them, then a chart over birth years and a ranked list of
 * ancestors. Each figure has an explanatory sheet made of three texts under the shared headings
 * whatItMeasures, healthyValue and reliability. The sheets state formulas, limits and stopping
 * rules as fixed words, so they stay true only while the calculation follows the same rules.
 * Strings for exports and for the blood shares of a single animal close the set.
 */
#pragma once

// The texts of the herd genetics page: the herd's figures, their information
// sheets, the F trend chart and the table of main ancestors.

#include "l10n/text.h"

namespace sorvane::texts::herdGenetics {

inline constexpr Text title{u"Genética del plantel", u"Herd genetics"};
inline constexpr Text computing{u"Calculando las cifras del plantel…", u"Computing the herd's figures…"};
inline constexpr Text failed{u"No se pudieron calcular las cifras del plantel.",
                             u"The herd's figures could not be computed."};
// Three outcomes without figures are kept apart: failed is a calculation that did not succeed,
// this one is a breeder with no graph to calculate from, and emptyPopulation is a chosen group
// without animals.
inline constexpr Text noGraph{u"Sin grafo de pedigrí para este criador.", u"No pedigree graph for this breeder."};

// Reference populations.
inline constexpr Text recentPopulation{u"Nacidos en los últimos 10 años", u"Born in the last 10 years"};
// This group is chosen by genotype and not by birth year, so genotypedLine takes a count alone
// where recentLine also takes two years.
inline constexpr Text genotypedPopulation{u"Plantel genotipado", u"Genotyped herd"};
// %1 the number of animals, %2 and %3 the first and last birth year.
inline constexpr Text recentLine{u"%1 animales del criador nacidos de %2 a %3.",
                                 u"%1 of the breeder's animals born from %2 to %3."};
// %1 the number of animals.
inline constexpr Text genotypedLine{u"%1 animales genotipados con pedigrí registrado.",
                                    u"%1 genotyped animals with a recorded pedigree."};
inline constexpr Text emptyPopulation{u"Ningún animal en esta población.", u"No animal in this population."};

// Figures.
inline constexpr Text feCaption{u"Fundadores efectivos (fe)", u"Effective founders (fe)"};
// A caption is also put into aboutFigure, where this one gives About Effective ancestors (fa).
// Caption and surrounding text therefore have to be taken in the same language.
inline constexpr Text faCaption{u"Ancestros efectivos (fa)", u"Effective ancestors (fa)"};
inline constexpr Text neCaption{u"Tamaño efectivo (Ne)", u"Effective size (Ne)"};
inline constexpr Text sizeCaption{u"Población de referencia", u"Reference population"};
// %1 Ne, %2 its standard error.
inline constexpr Text neValue = Text::same(u"%1 ± %2");
// The dash stands where a figure has no value; a zero there would be read as a result.
inline constexpr Text noValue = Text::same(u"—");
// %1 the number of founders.
inline constexpr Text feNote{u"de %1 fundadores", u"of %1 founders"};
// %1 the number of ancestors.
inline constexpr Text faNote{u"la mitad de los genes: %1 ancestros", u"half the genes: %1 ancestors"};
// %1 the number of animals with an individual increase in inbreeding.
inline constexpr Text neNote{u"de %1 animales", u"from %1 animals"};
// Holds the unit alone, because the figure it goes with is itself the number of animals. The other
// notes bring a count of their own.
inline constexpr Text sizeNote{u"animales", u"animals"};
// %1 the caption of the figure.
inline constexpr Text aboutFigure{u"Qué es %1", u"About %1"};

// Information sheets: what the figure measures, what a healthy value looks
// like, how reliable it is with shallow pedigrees.
inline constexpr Text whatItMeasures{u"Qué mide", u"What it measures"};
inline constexpr Text healthyValue{u"Un valor sano", u"A healthy value"};
inline constexpr Text reliability{u"Qué tan confiable es", u"How reliable it is"};
// Adjacent literals are joined with nothing between them, so the space that ends a piece keeps two
// words apart. In its usual definition fe is 1 over the sum of the squared founder shares: 0.5 and
// 0.5 give 2, while 0.8 and 0.2 give 1 / 0.68, about 1.5, although there are still two founders.
inline constexpr Text feMeasures{
    u"Cuántos fundadores, aportando todos por igual, darían la misma diversidad de genes que los fundadores reales "
    u"del pedigrí dan a la población de referencia. Un fundador es un animal sin padres registrados.",
    u"How many founders, all giving equally, would give the same diversity of genes as the real founders of the "
    u"pedigree give the reference population. A founder is an animal without recorded parents."};
// Meant to be read against the count in feNote: an fe of 8 out of 60 founders shows very uneven
// shares, while 8 out of 10 does not.
inline constexpr Text feHealthy{
    u"Cuanto más alto, mejor repartidos están los genes de los fundadores. Un fe mucho menor que el número de "
    u"fundadores dice que unos pocos dominan el plantel.",
    u"The higher, the more evenly the founders' genes are spread. An fe far below the number of founders says that a "
    u"few of them dominate the herd."};
// Where a pedigree stops early, two animals with a common but unrecorded ancestor count as
// separate founders, which pushes fe up. The equivalent generations mentioned are those captioned
// by meanEg.
inline constexpr Text feReliability{
    u"Con pedigríes cortos, animales recientes cuentan como fundadores y fe sale más alto de lo que es: comparalo "
    u"con las generaciones equivalentes del gráfico.",
    u"With shallow pedigrees, recent animals count as founders and fe comes out higher than it is: read it with the "
    u"equivalent generations of the chart."};
// Marginal means that no gene is counted twice. Say a stallion explains 40% of the genes and his
// sire 25%, of which 20 points pass through the stallion: once the stallion is counted, the sire
// adds only 5%.
inline constexpr Text faMeasures{
    u"Cuántos ancestros, aportando todos por igual, explicarían los genes de la población de referencia. Cuenta los "
    u"cuellos de botella: cada ancestro aporta solo lo que no explican los ancestros ya contados (su contribución "
    u"marginal).",
    u"How many ancestors, all giving equally, would explain the genes of the reference population. It counts the "
    u"bottlenecks: each ancestor gives only what the ancestors already counted do not explain (its marginal "
    u"contribution)."};
// The gap between the two figures is the message: an fe of 30 with an fa of 10 points to
// bottlenecks, an fe of 30 with an fa of 27 hardly does.
inline constexpr Text faHealthy{
    u"fa es siempre menor o igual que fe; si es mucho menor, pocos reproductores muy usados pasaron por el "
    u"pedigrí. Un fa alto y cercano a fe es lo deseable.",
    u"fa is never above fe; far below it, a few heavily used sires or dams stand in the pedigree. A high fa close to "
    u"fe is what to aim for."};
// The last sentence describes when the ranking stops. It would no longer be true if the
// calculation ended after a set number of ancestors.
inline constexpr Text faReliability{
    u"Es poco sensible a pedigríes incompletos, más que fe. Los ancestros se ordenan hasta que el resto no puede "
    u"cambiar el valor.",
    u"It is less sensitive to incomplete pedigrees than fe. Ancestors are ranked until the rest cannot change the "
    u"value."};
// A mean ΔF of 0.02 gives 1 / (2 · 0.02) = 25, so Ne falls as inbreeding speeds up. The formula
// has no usable result when the mean ΔF is zero or negative.
inline constexpr Text neMeasures{
    u"El tamaño de una población ideal cuya consanguinidad crecería tan rápido como la del plantel: Ne = 1 / (2 · "
    u"ΔF medio), con ΔF el aumento individual de consanguinidad por generación de cada animal.",
    u"The size of an ideal population whose inbreeding would rise as fast as the herd's: Ne = 1 / (2 · mean ΔF), ΔF "
    u"being each animal's individual increase in inbreeding per generation."};
// The three bands meet without a gap, with 50 and 100 both in the middle one. By the formula in
// neMeasures, 50 is a rise of 1% per generation and 100 a rise of 0.5%.
inline constexpr Text neHealthy{
    u"Por debajo de 50 la consanguinidad sube rápido y se pierde diversidad; de 50 a 100 conviene vigilarla; por "
    u"encima de 100 la población se mantiene bien.",
    u"Below 50, inbreeding rises fast and diversity is lost; from 50 to 100 it needs watching; above 100 the "
    u"population keeps well."};
// With t equivalent generations, the individual increase is usually 1 - (1 - F)^(1 / (t - 1)),
// which cannot be worked out at t = 1, hence the demand for more than one. For this reason the
// count in neNote can be lower than the size of the population.
inline constexpr Text neReliability{
    u"Solo cuentan los animales con más de una generación equivalente de pedigrí. El ± es el error estándar: con "
    u"pocos animales o pedigríes cortos, leelo como un orden de magnitud.",
    u"Only animals with more than one equivalent generation of pedigree count. The ± is the standard error: with few "
    u"animals or shallow pedigrees, read it as an order of magnitude."};
// The word above refers to the position of the population choice on the page, so the sentence
// depends on the layout.
inline constexpr Text sizeMeasures{u"Los animales cuyos genes se analizan: la población elegida arriba.",
                                   u"The animals whose genes are analysed: the population chosen above."};
// One animal weighs 10% in an average over 10 and 1% in an average over 100, which is why small
// groups swing from year to year.
inline constexpr Text sizeHealthy{
    u"Cuantos más animales, más estables las cifras; con menos de 30 cambian mucho de un año a otro.",
    u"The more animals, the steadier the figures; with fewer than 30 they change a lot from one year to the next."};
inline constexpr Text sizeReliability{
    u"Los animales se toman del pedigrí registrado; un animal sin pedigrí no aporta información.",
    u"The animals are taken from the recorded pedigree; an animal without pedigree adds no information."};

// The trend chart.
inline constexpr Text trendHeading{u"F MEDIA Y GENERACIONES EQUIVALENTES POR AÑO DE NACIMIENTO",
                                   u"MEAN F AND EQUIVALENT GENERATIONS BY BIRTH YEAR"};
inline constexpr Text meanF{u"F media", u"Mean F"};
// Equivalent generations add up ½ to the power of the generation for every known ancestor: both
// parents and all four grandparents give 2 · ½ + 4 · ¼ = 2, and each gap lowers the sum.
inline constexpr Text meanEg{u"Gen. eq. media", u"Mean eq. gen."};
// %1 the largest number of animals of one year.
inline constexpr Text animalsPerYear{u"Animales por año (máx. %1)", u"Animals per year (max. %1)"};
inline constexpr Text allYears{u"Todos los años", u"All years"};
inline constexpr Text last50{u"Últimos 50 años", u"Last 50 years"};
inline constexpr Text last20{u"Últimos 20 años", u"Last 20 years"};
// The chart runs over birth years, so a breeder can have animals and still get this text when none
// of them has a year.
inline constexpr Text noTrend{u"Ningún animal del criador con año de nacimiento.",
                              u"No animal of the breeder with a birth year."};

// Main ancestors.
inline constexpr Text ancestorsHeading{u"PRINCIPALES ANCESTROS (contribución marginal)",
                                       u"MAIN ANCESTORS (marginal contribution)"};
inline constexpr Text ancestorColumn{u"Ancestro", u"Ancestor"};
// The share is marginal, so the column can be added up without counting genes twice.
inline constexpr Text shareColumn{u"Aporte", u"Share"};
inline constexpr Text descendantsColumn{u"Descendientes", u"Descendants"};
// %1 the number of descendants in the reference population.
inline constexpr Text descendants = Text::same(u"%1");
// The order of the list is part of what a share means. Sorted by another column, the words above
// it would no longer describe the figures.
inline constexpr Text ancestorsNote{
    u"El aporte de cada ancestro no incluye lo que ya aportan los de arriba en la lista. Tocá uno para abrirlo.",
    u"Each ancestor's share leaves out what those above it in the list already give. Tap one to open it."};

// Exports.
inline constexpr Text exportChart{u"Gráfico (PNG)", u"Chart (PNG)"};
inline constexpr Text exportTrend{u"Tendencia (CSV)", u"Trend (CSV)"};
inline constexpr Text exportAncestors{u"Tabla (CSV)", u"Table (CSV)"};
inline constexpr Text exporting{u"Exportando…", u"Exporting…"};
// The picture's footer: %1 the date.
inline constexpr Text chartFooter{u"Sorvane · F de pedigrí calculada desde el pedigrí registrado · %1",
                                  u"Sorvane · pedigree F computed from the recorded pedigree · %1"};

// The tree page and the printed pedigree.
inline constexpr Text bloodHeading{u"Sangre de los principales ancestros", u"Blood of the main ancestors"};
// A grandsire at generation 2 gives ½² = 25%; if he also stands at generation 3, ½³ = 12.5% is
// added, for 37.5%. Unlike the marginal shares, these overlap, since a grandsire's share includes
// that of his own sire, and so they need not add up to 100%.
inline constexpr Text bloodNote{
    u"La parte de los genes que se espera de cada ancestro: la suma de ½ elevado a la generación por cada camino "
    u"hasta él. Los padres solo figuran si además están más atrás.",
    u"The share of the genes expected from each ancestor: ½ to the power of its generation summed over every path "
    u"to it. The parents are listed only when they also stand further back."};
// Also fits an animal whose two parents are known, because parents alone do not make an entry.
inline constexpr Text noBlood{u"Sin ancestros registrados más allá de los padres.",
                              u"No recorded ancestors beyond the parents."};
// %1 the main ancestors with their shares.
inline constexpr Text bloodLine{u"Sangre de los principales ancestros: %1", u"Blood of the main ancestors: %1"};

} // namespace sorvane::texts::herdGenetics
