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

// What a band label of that scale shows on hover: the scale's bands with their
// ranges, and that each screen reads F on its own scale.
QString fScaleTooltip(FScale scale, Language language);

} // namespace sorvane
