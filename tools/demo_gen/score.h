#pragma once

#include "demo_gen/punnett.h"

#include <optional>

namespace sorvane::demo {

// The compatibility score (CS) of a cross: four components on a 0–100 scale
// weighted MSTN 35 %, genetic diversity 30 %, body size 25 % and the Triple
// Crown record of full siblings already born 10 %. Temperament is reported
// but weighs nothing, and disease risk is an alert of its own. A component
// that cannot be computed (a parent typed for MSTN only) gives its weight to
// the others.
inline constexpr double kMstnWeight = 0.35;
inline constexpr double kDiversityWeight = 0.30;
inline constexpr double kBsiWeight = 0.25;
inline constexpr double kSiblingWeight = 0.10;
inline constexpr double kCloseRelativeCap = 30;

// Expected points of the foal's MSTN type: intermediate 100, sprinter 95, stayer 70.
double mstnPoints(const CopyOdds &speedCopies);
// Expected points of the foal's temperament (informational): curious 100, alert 70, alert+ 40.
double temperamentPoints(const CopyOdds &reactiveCopies);
// Points of a body size index: 100 up to 2.5, then 14 fewer per unit (86 at 3.5).
double bsiPoints(double index);
// Points of the change of inbreeding (percentage points): 90 to 100 for a
// fall, slowly down to 80 at +6.25, steeply (quadratically) down to 0 at +25.
double diversityPoints(double deltaF);
// Points of the full siblings already born: those that reached the Triple
// Crown add, those past seven with no record subtract; few siblings shrink the
// value toward the neutral 50, and none give exactly 50.
double siblingPoints(int total, int reachedTripleCrown, int withoutRecordPastSeven);

struct ScoreParts
{
    double mstn = 50;
    std::optional<double> diversity;
    std::optional<double> bsi;
    double siblings = 50;
};
double compatibilityScore(const ScoreParts &parts);

} // namespace sorvane::demo
