#pragma once

#include "l10n/language.h"

#include <QString>

namespace sorvane {

// The four readings of a pedigree inbreeding coefficient F: each screen has its
// own bands and words, so one F can read differently on two screens.
enum class FScale {
    profile, // an animal's pedigree F on its profile
    simulator, // the foal's expected F in the cross simulator
    pedigreeCross, // the expected F of a pair on the pedigree cross screen
    tree, // the F in a pedigree tree's header
};

// The scale's bands with their ranges, as one sentence naming the screen.
QString fScaleBands(FScale scale, Language language);
// What a band label of that scale shows on hover: its bands, and that each
// screen reads F on its own scale.
QString fScaleTooltip(FScale scale, Language language);
// For the information sheets of pedigree F: that each screen has its own
// scale, then the four scales, one per line.
QString allFScales(Language language);
// Whether a glossary entry is about pedigree F, so that its sheet lists the scales.
bool explainsFScales(const QString &infoId);

} // namespace sorvane
