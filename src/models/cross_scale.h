#pragma once

#include "l10n/language.h"
#include "models/band.h"

#include <QString>

namespace sorvane {

class ProbabilityMap;

// How the figures of a genomic cross read: the colour of the compatibility
// score and of its components, the bands of the foal's expected pedigree F,
// the one-phrase readings of the foal's muscle type and temperament, and the
// reading of the parents' mean age at retirement. Every threshold of these
// figures lives here.
class CrossScale
{
public:
    // The compatibility score: green from 75, amber from 50, red below.
    static quint32 scoreColor(double score);
    // A component of the score: green from 70, amber from 40, red below (NaN red).
    static quint32 componentColor(double points);
    // How much of a component's bar is filled: points / 100 within 0–1 (NaN empty).
    static double componentFill(double points);

    // Expected pedigree F in percent, bands closed below: Low, Medium from
    // 3.125, Medium-high from 6.25, High from 9.3, Very high from 12.5 (NaN
    // Very high).
    static Band pedigreeF(double percent);
    // Those bands with their ranges: "Low <3.125%, Medium 3.125–6.25%, …".
    static QString pedigreeFLegend(Language language);

    // The most likely muscle type of the foal, from "intermedio", "fondista"
    // and "sprinter" (a missing or null key counts 0); ties go to that order,
    // so an empty map reads "Intermediate expected".
    static QString mstnReading(const ProbabilityMap &mstn, Language language);
    // Likewise from "curioso", "vigilante" and "vigilante++".
    static QString temperamentReading(const ProbabilityMap &temperament, Language language);

    // The parents' mean age at retirement: Long career from 12, Normal from 9,
    // Short career below.
    static Band retirement(double age);
};

} // namespace sorvane
