/*
 * Supplies the fixed properties and text key of each ranking measure, derives changed copies of a
 * query and judges how much of a result could be ranked. Both tables are indexed by the numeric
 * value of RankingMetric, so a measure added, removed or moved in the enum needs the same change
 * in each table and in kRankingMetricCount.
 */
#include "models/ranking.h"

#include <array>

namespace sorvane {

namespace {

using D = RankingDomain;
using B = BarBasis;
using S = ValueStyle;

// The two flags are gated and acceptsBoth. They differ only for tcRate, which is gated but does
// not rank sires and dams together. A row too many fails to compile, but a missing one leaves a
// zeroed last element without an error.
constexpr std::array<RankingMetricInfo, kRankingMetricCount> kInfo = {{
    {D::performance, B::absolute, S::wholeNumber, false, false}, // ps
    {D::performance, B::absolute, S::decimals1, false, false}, // tcs
    {D::performance, B::topOfList, S::decimals0, false, false}, // maxClass
    {D::performance, B::topOfList, S::wholeNumber, false, false}, // matches
    {D::performance, B::topOfList, S::wholeNumber, false, false}, // eliteMatches
    {D::performance, B::topOfList, S::decimals2, false, false}, // consistency
    {D::progeny, B::topOfList, S::wholeNumber, false, false}, // nOffspring
    {D::progeny, B::topOfList, S::wholeNumber, false, false}, // tcOffspring
    {D::progeny, B::topOfList, S::percent1, true, false}, // tcRate
    {D::progeny, B::topOfList, S::wholeNumber, false, false}, // offspringMatches
    {D::progeny, B::absolute, S::decimals1, true, true}, // meanOffspringPs
    {D::progeny, B::topOfList, S::years, false, false}, // activeYears
    {D::progeny, B::topOfList, S::decimals1, true, true}, // meanOffspringSeasons
    {D::progeny, B::topOfList, S::decimals1, true, true}, // tcProgenyMeanHcp
    {D::awards, B::topOfList, S::wholeNumber, false, false}, // awards
    {D::awards, B::topOfList, S::wholeNumber, false, false}, // bppWins
    {D::awards, B::topOfList, S::wholeNumber, false, false}, // bppNominations
}};

// A missing key here would leave a null pointer at the end, which fromLatin1 turns into a null
// string.
constexpr std::array<const char *, kRankingMetricCount> kKeys = {
    "ps",
    "tcs",
    "maxClass",
    "matches",
    "eliteMatches",
    "consistency",
    "nOffspring",
    "tcOffspring",
    "tcRate",
    "offspringMatches",
    "meanOffspringPs",
    "activeYears",
    "meanOffspringSeasons",
    "tcProgenyMeanHcp",
    "awards",
    "bppWins",
    "bppNominations",
};

} // namespace

const RankingMetricInfo &infoOf(RankingMetric metric)
{
    // The cast is unchecked, so metric must be a declared enumerator. The reference points to
    // static data and stays valid.
    return kInfo[std::size_t(metric)];
}

QString metricKey(RankingMetric metric)
{
    return QString::fromLatin1(kKeys[std::size_t(metric)]);
}

RankingQuery RankingQuery::copyWith(const RankingQueryChanges &changes) const
{
    // Starting from a full copy carries over limit, which RankingQueryChanges cannot alter.
    RankingQuery q = *this;
    if (changes.metric)
        q.metric = *changes.metric;
    if (changes.minOffspring)
        q.minOffspring = *changes.minOffspring;
    // Presence decides, not content: an empty string clears the filter, just as a minOffspring of
    // 0 is applied and lifts the gate.
    if (changes.nameFilter)
        q.nameFilter = *changes.nameFilter;
    if (changes.progenySex)
        q.progenySex = *changes.progenySex;
    return q;
}

bool RankingResult::isLowCoverage() const
{
    // The first test avoids dividing by zero, so an empty result is not low coverage. The bound is
    // strict: 29 of 100 is low, 30 of 100 is not.
    return totalCandidates > 0 && double(rankedCount) / double(totalCandidates) < 0.3;
}

} // namespace sorvane
