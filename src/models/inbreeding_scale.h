#pragma once

#include "l10n/language.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace sorvane {

// Bands of genomic inbreeding (FROH in percent), of pedigree inbreeding (F in
// percent) and of the change of inbreeding a mating brings (ΔF in percentage
// points). Label and colour of a value always come from the same band index.
class InbreedingScale
{
public:
    struct LegendEntry
    {
        QString text;
        quint32 color;
    };

    // Bands 0–4 at the thresholds 10, 14, 18 and 21 (closed below); NaN is band 4.
    static int genomicBand(double percent);
    static QString genomicLabel(Language language, double percent);
    static quint32 genomicColor(double percent, bool soft = false);
    // The five bands with their ranges ("Very low <10%", …), in band order, each
    // with its strong colour.
    static std::array<LegendEntry, 5> genomicLegend(Language language);

    // Pedigree F: bands 0–3 at 5, 10 and 15 (closed below); NaN is band 3. They
    // share the colours of genomic bands 1–4: strong on the inbreeding bars,
    // soft on the animal cards.
    static int pedigreeBand(double percent);
    static QString pedigreeLabel(Language language, double percent);
    static quint32 pedigreeColor(double percent, bool soft = false);
    // "Low <5%", "Medium 5–10%", "High 10–15%", "Very high ≥15%" with the strong colours.
    static std::array<LegendEntry, 4> pedigreeLegend(Language language);

    // Bands 0–3: d ≤ 0, below 5, below 10, from 10; NaN is band 3.
    static int deltaBand(double points);
    static QString deltaLabel(Language language, double points);
    static quint32 deltaColor(double points);
};

} // namespace sorvane
