#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace sorvane {

struct BreedHorse;
struct ProgenitorCard;

enum class RankingDomain { performance, progeny, awards };

enum class ProgenySex { sires, dams, both };

// absolute: the bar is the value on a 0–100 scale; topOfList: relative to the first entry.
enum class BarBasis { absolute, topOfList };

// The measures, in the order of the measure menu: 0–5 performance, 6–13
// progeny, 14–16 awards.
enum class RankingMetric {
    ps,
    tcs,
    maxClass,
    matches,
    eliteMatches,
    consistency,
    nOffspring,
    tcOffspring,
    tcRate,
    offspringMatches,
    meanOffspringPs,
    activeYears,
    meanOffspringSeasons,
    tcProgenyMeanHcp,
    awards,
    bppWins,
    bppNominations,
};
inline constexpr int kRankingMetricCount = 17;

// How a measure's value is written.
enum class ValueStyle { wholeNumber, decimals0, decimals1, decimals2, percent1, years };

// What the engine and the screens need to know about a measure.
struct RankingMetricInfo
{
    RankingDomain domain;
    BarBasis basis;
    ValueStyle style;
    bool gated; // honours the minimum sample size and carries n
    bool acceptsBoth; // sires and dams can be ranked together
};

const RankingMetricInfo &infoOf(RankingMetric metric);
// The measure's name, also its label key: "ps", "tcRate", …
QString metricKey(RankingMetric metric);

// The changes a copyWith makes; unset fields keep their value.
struct RankingQueryChanges
{
    std::optional<RankingMetric> metric = std::nullopt;
    std::optional<int> minOffspring = std::nullopt;
    std::optional<QString> nameFilter = std::nullopt;
    std::optional<ProgenySex> progenySex = std::nullopt;
};

struct RankingQuery
{
    RankingMetric metric = RankingMetric::ps;
    int minOffspring = 5; // minimum n of the gated measures; 0 or less: no gate
    ProgenySex progenySex = ProgenySex::sires;
    int limit = 50; // entries kept without a name filter
    QString nameFilter;

    RankingQuery copyWith(const RankingQueryChanges &changes) const;
};

// One line of an entry's breakdown.
struct RankingStat
{
    QString key; // a label key, or an offspring's name
    QString value;
    std::optional<int> classTier; // 0–5, for colour

    bool operator==(const RankingStat &) const = default;
};

struct RankingEntry
{
    int rank = 0; // competition rank: 1, 2, 2, 4
    QString name;
    QString valueLabel;
    double barFraction = 0;
    std::vector<RankingStat> breakdown;
    const BreedHorse *horse = nullptr; // horse rankings
    const ProgenitorCard *card = nullptr; // progeny rankings
    QString role; // "sire" or "dam" in progeny rankings
    QString spanLabel; // active span of a progenitor
    std::optional<int> sampleN; // n of a gated measure
};

struct RankingResult
{
    RankingMetric metric = RankingMetric::ps;
    std::vector<RankingEntry> entries;
    int totalCandidates = 0;
    int rankedCount = 0; // had a value and passed the gate
    int noValueCount = 0;
    int belowMinCount = 0; // had a value but too small a sample
    BarBasis basis = BarBasis::absolute;

    // Fewer than 30 % of the candidates could be ranked.
    bool isLowCoverage() const;
};

} // namespace sorvane
