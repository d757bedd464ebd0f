#pragma once

#include "l10n/language.h"
#include "models/band.h"

#include <QString>
#include <QStringView>

namespace sorvane {

// How a pedigree inbreeding coefficient F (a fraction, 0.0625 = 6.25 %) reads on
// the pedigree screens: five bands closed below at 0.03125, 0.0625, 0.093 and
// 0.125 (the F of a second-cousin, first-cousin, ~1.5 × first-cousin and
// half-sibling mating), and the same five bands named by the risk words of
// the pedigree crosses table.
class PedigreeFScale
{
public:
    // The band of F; NaN falls into the last band.
    static const Band &band(double f);
    static QString fBandLabel(double f, Language language);
    static quint32 fBandColor(double f);
    // The band of a risk word ("low", "moderate", "moderate-high", "high",
    // "very high"). The pair screen calls the second band "Medium"; an unknown
    // word reads as the last band, so it is never shown as harmless.
    static const Band &riskBand(QStringView riskLevel);
    // The bands with their ranges, in the tree's words or (riskWords) in the
    // pair screen's: "Low <3.125%, Moderate 3.125–6.25%, …".
    static QString legend(Language language, bool riskWords);
    // F as a percentage: one decimal from 1 % up, two below ("0.40 %", "5.0 %").
    static QString fmtPct(double f);
};

} // namespace sorvane
