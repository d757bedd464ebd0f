#pragma once

#include "models/ranking.h"

#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace sorvane {

// How a ranking is read on screen: the colours of class tiers, the accent of a
// tile, the border of a breakdown chip, the low-coverage band of the coverage
// line, the size of a rank number and the length of a bar. Every threshold and
// colour of the rankings lives here.
class RankingScale
{
public:
    // Class tier 1–5 (5 Triple Crown) to its colour; none for 0 and anything else.
    static std::optional<quint32> tierColor(int tier);
    // The tier colour of a breakdown line, else the plain chip border.
    static quint32 chipBorder(std::optional<int> classTier);
    // Sires blue, dams pink; a horse takes the colour of its first breakdown
    // line of tier 2 or more (its highest class), else grey.
    static quint32 accent(QStringView role, const std::vector<RankingStat> &breakdown);

    // The coverage line sits on an amber band, led by an amber icon, when fewer
    // than 30 % of the candidates could be ranked (the result's isLowCoverage).
    struct CoverageLook
    {
        bool low = false;
        quint32 ground = 0; // 0: the page's own background
        quint32 icon = 0; // 0: no icon
    };
    static CoverageLook coverage(const RankingResult &result);

    // The rank number's size in logical pixels: smaller from rank 100 on, so
    // that long ranks fit the badge without being shortened.
    static double rankPixelSize(int rank);
    // A bar fraction clamped to 0–1; anything that is not a number draws no bar.
    static double barLength(double fraction);
};

} // namespace sorvane
