#pragma once

// The values, texts and breakdowns of the ranking measures, one candidate at a
// time. Pure functions over the breed records.

#include "models/ranking.h"

#include <QString>

#include <optional>
#include <vector>

namespace sorvane {

struct BreedHorse;
struct ProgenitorCard;

namespace ranking {

// Competition class code to tier: TC 5; EI, AHG 4; IHG 3; MJ, AMG 2; LG 1;
// anything else (CL included) and no code 0.
int tier(const std::optional<QString> &classCode);

// The value of a candidate for a measure of its family; none = not ranked.
std::optional<double> horseMetric(const BreedHorse &horse, RankingMetric metric);
std::optional<double> progenyMetric(const ProgenitorCard &card, RankingMetric metric);

// The sample size n behind a measure's value (the gate of the four gated measures).
int gateN(const ProgenitorCard &card, RankingMetric metric);

// Mean of the offspring's seasons (meanOffspringSeasons) or of the highest
// rider handicap of Triple Crown offspring (tcProgenyMeanHcp), over values above 0.
std::optional<double> offspringMean(const ProgenitorCard &card, RankingMetric metric);

// First and last birth year of the offspring, over years 1900–2100.
struct ActiveSpan
{
    int first;
    int last;
    int years() const { return last - first + 1; }
};
std::optional<ActiveSpan> activeSpan(const ProgenitorCard &card);
// "", "2004", or "12 yr · 1998–2009".
QString activeSpanLabel(const ProgenitorCard &card);

// The value written as the measure writes it.
QString valueText(RankingMetric metric, double value);

std::vector<RankingStat> horseBreakdown(const BreedHorse &horse);
std::vector<RankingStat> progenyBreakdown(const ProgenitorCard &card);

} // namespace ranking

} // namespace sorvane
