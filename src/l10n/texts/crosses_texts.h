#pragma once

// The texts of the two parts every cross result shows, in the genomic cross
// simulator and in the pedigree cross: the breakdown of the compatibility
// score and the expected offspring card.

#include "l10n/text.h"

namespace sorvane::texts::crosses {

// Shared by both cross screens.
inline constexpr Text simulateCross{u"Simular Cruza", u"Simulate Cross"};
inline constexpr Text expectedOffspringSection{u"CRÍA ESPERADA", u"EXPECTED OFFSPRING"};

// Rows of the score breakdown.
inline constexpr Text geneticDiversity{u"Diversidad genética", u"Genetic diversity"};
inline constexpr Text mstn = Text::same(u"MSTN");
inline constexpr Text drd3Informational{u"DRD3 Temperamento · informativo — no puntúa",
                                        u"DRD3 Temperament · informational — not scored"};
inline constexpr Text bsiBodySize{u"BSI Tamaño corporal", u"BSI Body size"};
inline constexpr Text tcSiblingHistory{u"TC Historial fraternal", u"TC Sibling history"};
inline constexpr Text diseasePenalty{u"Penalización enfermedad", u"Disease penalty"};

// Details at the right end of the breakdown rows; %1 is a number.
inline constexpr Text deltaFDetail = Text::same(u"ΔF %1%");
inline constexpr Text expectedBsiDetail{u"BSI esp. %1", u"exp. BSI %1"};
inline constexpr Text bsiNotAvailable{u"BSI s/d", u"BSI n/a"};
inline constexpr Text outOfHundred = Text::same(u"%1 / 100");
inline constexpr Text penaltyPoints = Text::same(u"−%1 pts");

// Expected offspring card.
inline constexpr Text noPsForEitherParent{u"Sin PS registrado en ninguno de los padres",
                                          u"No PS recorded for either parent"};
inline constexpr Text expectedPsParentalMean{u"PS esperado (media parental)", u"Expected PS (parental mean)"};
inline constexpr Text psValue = Text::same(u"PS %1");
inline constexpr Text partialEstimate{u"Solo un padre con datos — estimación parcial",
                                      u"One parent only — partial estimate"};
inline constexpr Text ageInYears = Text::same(u"%1 a");

} // namespace sorvane::texts::crosses
