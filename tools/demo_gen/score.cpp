/*
 * Turns genotype odds, a size index, a change of inbreeding and sibling counts into points, then
 * blends the parts it is given into one weighted mean. The functions share no state, and the cap
 * for close relatives is not applied here.
 */
#include "demo_gen/score.h"

#include <algorithm>

namespace sorvane::demo {

double mstnPoints(const CopyOdds &speedCopies)
{
    return 70 * speedCopies[0] + 100 * speedCopies[1] + 95 * speedCopies[2];
}

double temperamentPoints(const CopyOdds &reactiveCopies)
{
    return 100 * reactiveCopies[0] + 70 * reactiveCopies[1] + 40 * reactiveCopies[2];
}

double bsiPoints(double index)
{
    return index <= 2.5 ? 100.0 : std::max(0.0, 100.0 - (index - 2.5) * 14.0);
}

double diversityPoints(double deltaF)
{
    if (deltaF <= 0)
        return 90 + 10 * std::min(1.0, -deltaF / 4);
    if (deltaF <= 6.25)
        return 90 - 10 * deltaF / 6.25;
    if (deltaF >= 25)
        return 0;
    // Is 1 at 6.25, so the curve joins the line above at 80; at 15.625 it is 0.5, which gives 20
    // points.
    const double rest = (25 - deltaF) / (25 - 6.25);
    return 80 * rest * rest;
}

double siblingPoints(int total, int reachedTripleCrown, int withoutRecordPastSeven)
{
    if (total <= 0)
        return 50;
    const double raw = std::clamp(50 + 50.0 * (reachedTripleCrown - 0.5 * withoutRecordPastSeven) / total, 0.0, 100.0);
    // Three siblings that all reached it have raw 100, and the factor 3/6 leaves 75.
    return 50 + (raw - 50) * total / (total + 3.0);
}

double compatibilityScore(const ScoreParts &parts)
{
    double sum = kMstnWeight * parts.mstn + kSiblingWeight * parts.siblings;
    double weight = kMstnWeight + kSiblingWeight;
    if (parts.diversity) {
        sum += kDiversityWeight * *parts.diversity;
        weight += kDiversityWeight;
    }
    if (parts.bsi) {
        sum += kBsiWeight * *parts.bsi;
        weight += kBsiWeight;
    }
    // With both optional parts missing the divisor is 0.45.
    return sum / weight;
}

} // namespace sorvane::demo
