/*
 * Turns ranking data into the colours, sizes and lengths used to draw it. tierColor is the one
 * gate for class tiers: chipBorder and accent both go through it and supply their own fallback
 * when it gives nothing. No state is kept, so the calls can come in any order.
 */
#include "models/ranking_scale.h"

#include "models/career_scale.h"
#include "models/palette.h"

#include <algorithm>
#include <cmath>

namespace sorvane {

std::optional<quint32> RankingScale::tierColor(int tier)
{
    // The class tiers share the colours of the career's class ranks.
    if (tier < 1 || tier > 5)
        return std::nullopt;
    return CareerScale::classRankColor(tier);
}

quint32 RankingScale::chipBorder(std::optional<int> classTier)
{
    if (!classTier)
        return palette::rankingChipBorder;
    return tierColor(*classTier).value_or(palette::rankingChipBorder);
}

quint32 RankingScale::accent(QStringView role, const std::vector<RankingStat> &breakdown)
{
    if (role == u"sire")
        return palette::rankingSire;
    if (role == u"dam")
        return palette::rankingDam;
    // Tier 1 (the lowest class) is too common to mark a horse.
    for (const RankingStat &line : breakdown) {
        // The tier is tested for presence before it is read. The first match wins, not the
        // highest: lines of tiers 1, 3, 5 give the colour of tier 3.
        if (line.classTier && *line.classTier >= 2) {
            if (const auto color = tierColor(*line.classTier))
                return *color;
        }
    }
    return palette::rankingNoTier;
}

RankingScale::CoverageLook RankingScale::coverage(const RankingResult &result)
{
    if (!result.isLowCoverage())
        return {};
    return {true, palette::rankingLowCoverageBand, palette::rankingLowCoverageIcon};
}

double RankingScale::rankPixelSize(int rank)
{
    return rank >= 100 ? 12 : 14;
}

double RankingScale::barLength(double fraction)
{
    // A NaN would pass through std::clamp unchanged, since every comparison with it is false, so
    // it is caught first.
    if (std::isnan(fraction))
        return 0;
    return std::clamp(fraction, 0.0, 1.0);
}

} // namespace sorvane
