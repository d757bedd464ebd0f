#pragma once

// The texts of the pedigree screens: the shell's pages, the pedigree tree
// pages with their header, crosses and chart, and the pedigree pair page.

#include "l10n/text.h"

namespace sorvane::texts::pedigree {

// The shell's switch.
inline constexpr Text crossFPage{u"Cruza F", u"Cross F"};
inline constexpr Text treePage{u"Árbol", u"Tree"};
inline constexpr Text prospectivePage{u"Prospectivo", u"Prospective"};

// Tree pages.
inline constexpr Text noGraph{u"Sin grafo de pedigrí para este criador.", u"No pedigree graph for this breeder."};
inline constexpr Text animalPicker = Text::same(u"Animal");
inline constexpr Text pickPair{u"Elegí padrillo y yegua para ver el potrillo prospectivo.",
                               u"Pick a stallion and a mare to see the prospective foal."};
inline constexpr Text pickAnimal{u"Elegí un animal para ver su pedigrí.", u"Pick an animal to see its pedigree."};
// %1 the pedigree build.
inline constexpr Text footer{u"Pedigrí: %1 · F calculado aguas arriba (pedigree_pipeline.R)",
                             u"Pedigree: %1 · F computed upstream (pedigree_pipeline.R)"};
inline constexpr Text unknownBuild = Text::same(u"?");

// Header card. %1 the sire's name, %2 the dam's.
inline constexpr Text pairTitle = Text::same(u"%1  ×  %2");
inline constexpr Text prospectiveFoal{u"Potrillo prospectivo", u"Prospective foal"};
inline constexpr Text pairWithoutF{u"F — : el par no está en la matriz del pipeline.",
                                   u"F — : this pair is not in the pipeline matrix."};
inline constexpr Text pairF{u"F esperado = parentesco padrillo × yegua (matriz R).",
                            u"Expected F = sire × dam kinship (R matrix)."};
inline constexpr Text clone{u"CLON · F provisional (clon = fundadora pendiente de ADR)",
                            u"CLONE · provisional F (clone = founder pending ADR)"};
// %1 the founder's name.
inline constexpr Text cloneOf{u"CLON de %1 · F provisional (clon = fundadora pendiente de ADR)",
                              u"CLONE of %1 · provisional F (clone = founder pending ADR)"};
inline constexpr Text animalWithoutF{u"F — : el pipeline no calculó F para este animal.",
                                     u"F — : the pipeline computed no F for this animal."};
inline constexpr Text animalF{u"F de pedigrí (pedigree_pipeline.R).", u"Pedigree F (pedigree_pipeline.R)."};
// The F computed by the program itself from the recorded pedigree, shown
// only where the pipeline has no value. %1 F in percent.
inline constexpr Text computedF{u"Calculado aquí desde el pedigrí registrado: F = %1",
                                u"Computed here from the recorded pedigree: F = %1"};
// %1 the depth in generations, %2 the completeness of the first four generations in whole percent.
inline constexpr Text computedFBasis{
    u"Se apoya en un pedigrí de %1 generaciones de profundidad, con sus cuatro primeras generaciones completas en un "
    u"%2 %.",
    u"It rests on a pedigree %1 generations deep, its first four generations %2 % complete."};
// %1 the completeness of the first four generations in whole percent.
inline constexpr Text computedFBasisOneGeneration{
    u"Se apoya en un pedigrí de 1 generación de profundidad, con sus cuatro primeras generaciones completas en un %1 "
    u"%.",
    u"It rests on a pedigree 1 generation deep, its first four generations %1 % complete."};
inline constexpr Text fCaption = Text::same(u"F");
inline constexpr Text eqGenCaption{u"Gen. Eq.", u"Eq. Gen."};
inline constexpr Text maxGenCaption{u"Máx. gen.", u"Max gen."};
inline constexpr Text noValue = Text::same(u"—");
inline constexpr Text foalEqGen{u"Gen. Eq. del potrillo = 1 + (EG padrillo + EG yegua) / 2.",
                                u"Foal Eq. Gen. = 1 + (EG sire + EG dam) / 2."};
// %1 the generation's Roman numeral, %2 its completeness in whole percent.
inline constexpr Text completeness = Text::same(u"%1 · %2 %");
inline constexpr Text generation1 = Text::same(u"I");
inline constexpr Text generation2 = Text::same(u"II");
inline constexpr Text generation3 = Text::same(u"III");
inline constexpr Text generation4 = Text::same(u"IV");

// Crosses card.
inline constexpr Text crossesHeading{u"CRUCES (primera aparición, hasta 12 gen.)",
                                     u"CROSSES (first appearance, up to 12 gen.)"};
inline constexpr Text noCrosses{u"Ninguno dentro de la profundidad buscada.", u"None within the searched depth."};
// %1 the number of crosses.
inline constexpr Text showAllCrosses{u"Ver los %1", u"Show all %1"};
inline constexpr Text showFewerCrosses{u"Ver menos", u"Show fewer"};
// %1 the number of common ancestors that are not listed.
inline constexpr Text crossesNote{u"La notación ubica al ancestro (padres = 1); F es la medida cuantitativa. "
                                  u"%1 ancestro(s) comunes derivados de un cruce listado: incluidos en F, no listados.",
                                  u"The notation locates the ancestor (parents = 1); F is the quantitative measure. "
                                  u"%1 common ancestor(s) derived from a listed cross: inside F, not listed."};
// %1 the number of paths.
inline constexpr Text crossPaths{u"%1 caminos", u"%1 paths"};
inline constexpr Text crossPathsOffChart{u"%1 caminos · fuera del gráfico", u"%1 paths · off chart"};
inline constexpr Text unmarkedCross = Text::same(u"·");

// The chart.
inline constexpr Text foalBox{u"POTRILLO\nPROSPECTIVO", u"PROSPECTIVE\nFOAL"};
inline constexpr Text foalBoxNote{u"virtual · no existe en el padrón", u"virtual · not in the stud book"};
inline constexpr Text unknownParent = Text::same(u"—");
inline constexpr Text cloneMark = Text::same(u"CLON");
inline constexpr Text embryoTransferMark = Text::same(u"T/E");

// The pair page.
inline constexpr Text pairPageTitle{u"Cruce por Pedigrí", u"Pedigree Cross"};
inline constexpr Text pairBanner{u"Combinación no genómica — estimación solo por pedigrí",
                                 u"Non-genomic pairing — estimate from pedigree only"};
inline constexpr Text selectMare{u"Seleccioná una madre", u"Select a mare"};
inline constexpr Text selectStallion{u"Seleccioná un padre", u"Select a stallion"};
inline constexpr Text noPairData{u"Aún no hay datos de cruce por pedigrí para esta combinación.",
                                 u"No pedigree cross data yet for this pairing."};
inline constexpr Text pipelineNotRun{u"El pipeline de pedigrí todavía no se ejecutó para este criador.",
                                     u"Pedigree pipeline hasn't been run for this breeder yet."};
inline constexpr Text mareSign = Text::same(u"♀");
inline constexpr Text stallionSign = Text::same(u"♂");
// %1 the value.
inline constexpr Text tcsValue = Text::same(u"TCS %1");
inline constexpr Text maxRiderHcp{u"HCP máx. jugador %1", u"Max rider HCP %1"};
inline constexpr Text pedigreeInbreeding{u"CONSANGUINIDAD POR PEDIGRÍ", u"PEDIGREE INBREEDING"};
inline constexpr Text expectedFoalF{u"Pedigrí (F) esperada del potrillo", u"Expected foal pedigree (F)"};
// %1 the value with one decimal.

} // namespace sorvane::texts::pedigree
