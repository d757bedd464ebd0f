/*
 * Turns one breed horse or one progenitor card into the number a ranking sorts by, the sample size
 * behind it and the text lines of its breakdown. Each measure function answers for its own family
 * and gives no value for the other's measures. What has to be derived from a card's offspring goes
 * through offspringMean and activeSpan, which the ranking values and the breakdown share, so both
 * show the same figure.
 */
#include "data/ranking_values.h"

#include "models/breed.h"
#include "models/number_format.h"

#include <QStringList>

#include <algorithm>

namespace sorvane::ranking {

namespace {

// Zero and absent both become no value, so a candidate with a count of 0 is left out of the
// ranking instead of placed last.
std::optional<double> nonZero(std::optional<int> value)
{
    if (!value || *value == 0)
        return std::nullopt;
    return double(*value);
}

// Unlike nonZero, a recorded 0 survives here as 0.0; only an absent value gives none.
std::optional<double> real(std::optional<int> value)
{
    return value ? std::optional<double>(*value) : std::nullopt;
}

int shownMatches(const OffspringSummary &o)
{
    // The shown count wins whenever it is present, even at 0: shown 0 with nMatches 12 gives 0.
    // With neither, the result is 0.
    return o.nMatchesShown.value_or(o.nMatches.value_or(0));
}

} // namespace

int tier(const std::optional<QString> &code)
{
    // The comparisons below are exact and case-sensitive, so "tc" falls through to 0.
    if (!code)
        return 0;
    if (*code == u"TC")
        return 5;
    if (*code == u"EI" || *code == u"AHG")
        return 4;
    if (*code == u"IHG")
        return 3;
    if (*code == u"MJ" || *code == u"AMG")
        return 2;
    if (*code == u"LG")
        return 1;
    return 0;
}

std::optional<double> horseMetric(const BreedHorse &horse, RankingMetric metric)
{
    const CareerStats &c = horse.career;
    switch (metric) {
    case RankingMetric::ps:
        return real(c.ps); // 0 is a value
    case RankingMetric::tcs:
        return c.tcs;
    case RankingMetric::maxClass:
        // A class rank of 0 counts as having no class, so such a horse is not ranked.
        return c.maxClassRank() > 0 ? std::optional<double>(c.maxClassRank()) : std::nullopt;
    case RankingMetric::matches:
        return nonZero(c.matchesShown());
    case RankingMetric::eliteMatches:
        return nonZero(c.eliteMatchesShown());
    case RankingMetric::consistency:
        // Consistency over fewer than three seasons is not ranked even if a figure is stored. An
        // unknown season count reads as 0 and fails the same test.
        return c.careerSeasons.value_or(0) >= 3 ? c.careerConsistency : std::nullopt;
    case RankingMetric::awards:
        return nonZero(c.nAwards);
    case RankingMetric::bppWins:
        return nonZero(c.bppWins);
    case RankingMetric::bppNominations:
        return nonZero(c.bppNominations);
    default:
        return std::nullopt; // a progeny measure
    }
}

// A metric other than the two handled here leaves v empty for every offspring, so the result is
// none.
std::optional<double> offspringMean(const ProgenitorCard &card, RankingMetric metric)
{
    double sum = 0;
    int count = 0;
    for (const OffspringSummary &o : card.offspring) {
        std::optional<double> v;
        if (metric == RankingMetric::meanOffspringSeasons)
            v = real(o.careerSeasons);
        else if (metric == RankingMetric::tcProgenyMeanHcp && o.tcEver)
            v = o.maxRiderHcp;
        // Zeros stay out of both the sum and the count: seasons of 4, 0, unknown and 6 give 10 / 2
        // = 5, not 10 / 4.
        if (v && *v > 0) {
            sum += *v;
            ++count;
        }
    }
    return count > 0 ? std::optional<double>(sum / count) : std::nullopt;
}

std::optional<ActiveSpan> activeSpan(const ProgenitorCard &card)
{
    std::optional<ActiveSpan> span;
    for (const OffspringSummary &o : card.offspring) {
        // An implausible year is skipped so that it cannot stretch the span: 2004, 0 and 2009 give
        // 2004 to 2009.
        if (!o.birthYear || *o.birthYear < 1900 || *o.birthYear > 2100)
            continue;
        const int year = *o.birthYear;
        // The first accepted year seeds both ends, giving min and max something to compare with.
        if (!span)
            span = ActiveSpan{year, year};
        span->first = std::min(span->first, year);
        span->last = std::max(span->last, year);
    }
    return span;
}

QString activeSpanLabel(const ProgenitorCard &card)
{
    const auto span = activeSpan(card);
    if (!span)
        return {};
    if (span->first == span->last)
        return QString::number(span->first);
    // Both end years count, so 1998 to 2009 is 2009 - 1998 + 1 = 12.
    return QString::number(span->years()) + QStringLiteral(" yr · ") + QString::number(span->first)
        + QStringLiteral("–") + QString::number(span->last);
}

std::optional<double> progenyMetric(const ProgenitorCard &card, RankingMetric metric)
{
    switch (metric) {
    case RankingMetric::nOffspring:
        return nonZero(card.nOffspring);
    case RankingMetric::tcOffspring:
        return nonZero(card.tcOffspring);
    case RankingMetric::tcRate:
        // The cast comes before the division to keep the fraction: 3 of 8 is 0.375, where integers
        // would give 0. A card with offspring but no such winners ranks with 0.0 here, although
        // the tcOffspring measure leaves it out.
        return card.nOffspring != 0 ? std::optional<double>(double(card.tcOffspring) / card.nOffspring) : std::nullopt;
    case RankingMetric::offspringMatches:
        return nonZero(card.totalOffspringMatches);
    case RankingMetric::meanOffspringPs:
        return card.offspringMeanPs;
    case RankingMetric::activeYears: {
        const auto span = activeSpan(card);
        return span ? std::optional<double>(span->years()) : std::nullopt;
    }
    case RankingMetric::meanOffspringSeasons:
    case RankingMetric::tcProgenyMeanHcp:
        return offspringMean(card, metric);
    default:
        return std::nullopt; // a horse measure
    }
}

// The two counting cases repeat the conditions under which offspringMean accepts an offspring.
// Change them together, or n stops describing the mean it belongs to.
int gateN(const ProgenitorCard &card, RankingMetric metric)
{
    switch (metric) {
    case RankingMetric::meanOffspringPs:
        // A missing count gives 0 here even if a mean exists, while progenyBreakdown then prints
        // the mean without its n.
        return card.nOffspringWithPs.value_or(0);
    case RankingMetric::meanOffspringSeasons:
        return int(std::count_if(card.offspring.begin(), card.offspring.end(),
                                 [](const OffspringSummary &o) { return o.careerSeasons.value_or(0) > 0; }));
    case RankingMetric::tcProgenyMeanHcp:
        return int(std::count_if(card.offspring.begin(), card.offspring.end(),
                                 [](const OffspringSummary &o) { return o.tcEver && o.maxRiderHcp.value_or(0) > 0; }));
    default:
        return card.nOffspring;
    }
}

QString valueText(RankingMetric metric, double value)
{
    switch (infoOf(metric).style) {
    case ValueStyle::wholeNumber:
        return fmt::groupedWhole(value);
    case ValueStyle::decimals0:
        return fmt::fixed(value, 0);
    case ValueStyle::decimals1:
        return fmt::fixed(value, 1);
    case ValueStyle::decimals2:
        return fmt::fixed(value, 2);
    case ValueStyle::percent1:
        return fmt::percent(value, 1);
    case ValueStyle::years:
        return fmt::fixed(value, 0) + QStringLiteral(" yr");
    }
    // Reached only for a style that none of the cases handles.
    return {};
}

std::vector<RankingStat> horseBreakdown(const BreedHorse &horse)
{
    const CareerStats &c = horse.career;
    // The mark goes before the match and elite match counts only.
    const QString estimated = c.isEstimated() ? QStringLiteral("~") : QString();
    std::vector<RankingStat> lines;
    // Twelve is the number of lines added when every fact is present.
    lines.reserve(12);
    const auto add = [&lines](const char *key, QString value, std::optional<int> classTier = std::nullopt) {
        lines.push_back({QString::fromLatin1(key), std::move(value), classTier});
    };
    if (horse.birthYear)
        add("birthYear", QString::number(*horse.birthYear));
    // The test is on the code, not its rank, so a class of rank 0 still gets a line although
    // horseMetric does not rank it.
    if (c.maxClassCode)
        add("maxClass", c.maxClassLabel(), c.maxClassRank());
    if (c.ps)
        add("ps", QString::number(*c.ps));
    // One recorded count is enough for this line, even if it is 0; the elite line below needs a
    // number above 0.
    if (c.nMatches || c.nMatchesExpected)
        add("matches", estimated + QString::number(c.matchesShown()));
    if (c.eliteMatchesShown() > 0)
        add("eliteMatches", estimated + QString::number(c.eliteMatchesShown()));
    if (c.careerSeasons)
        add("seasons", QString::number(*c.careerSeasons));
    // Added without a condition, unlike the optional lines around it.
    add("careerSpan", c.careerSpan());
    if (c.careerConsistency)
        add("consistency", fmt::fixed(*c.careerConsistency, 2));
    if (c.nAwards.value_or(0) > 0)
        add("awards", QString::number(*c.nAwards));
    if (c.bppWins.value_or(0) > 0)
        add("bppWins", QString::number(*c.bppWins));
    if (horse.sire)
        add("sire", *horse.sire);
    if (horse.dam)
        add("dam", *horse.dam);
    return lines;
}

std::vector<RankingStat> progenyBreakdown(const ProgenitorCard &card)
{
    std::vector<RankingStat> lines;
    // Room for eight lines about the card and up to five offspring.
    lines.reserve(13);
    const auto add = [&lines](const char *key, QString value) {
        lines.push_back({QString::fromLatin1(key), std::move(value), std::nullopt});
    };
    add("nOffspring", QString::number(card.nOffspring));
    add("tcOffspring", QString::number(card.tcOffspring));
    add("offspringMatches", fmt::grouped(card.totalOffspringMatches));
    // The guard prevents a division by zero, and 100.0 makes the arithmetic floating point: 3 of 8
    // prints as 37.5%.
    if (card.nOffspring > 0)
        add("tcRate", fmt::fixed(card.tcOffspring * 100.0 / card.nOffspring, 1) + u'%');
    if (activeSpan(card))
        add("activeYears", activeSpanLabel(card));
    if (const auto seasons = offspringMean(card, RankingMetric::meanOffspringSeasons))
        add("meanOffspringSeasons", fmt::fixed(*seasons, 1));
    if (const auto hcp = offspringMean(card, RankingMetric::tcProgenyMeanHcp))
        add("tcProgenyMeanHcp", fmt::fixed(*hcp, 1));
    if (card.offspringMeanPs) {
        // Without a count the sample size is left out rather than guessed.
        QString text = fmt::fixed(*card.offspringMeanPs, 1);
        if (card.nOffspringWithPs)
            text += QStringLiteral(" (n=") + QString::number(*card.nOffspringWithPs) + u')';
        add("meanOffspringPs", text);
    }

    // The five most notable offspring: highest class tier, then most matches.
    std::vector<const OffspringSummary *> notable;
    // Pointers are sorted instead of records, which leaves the card's own order untouched and
    // copies no offspring.
    notable.reserve(card.offspring.size());
    for (const OffspringSummary &o : card.offspring)
        notable.push_back(&o);
    // Stable, so equal offspring keep their file order.
    std::stable_sort(notable.begin(), notable.end(), [](const OffspringSummary *a, const OffspringSummary *b) {
        // Tier decides before matches: a TC offspring with 10 matches precedes an EI one with 90,
        // and the match count orders only those of equal tier.
        const int ta = tier(a->maxClassCode), tb = tier(b->maxClassCode);
        if (ta != tb)
            return ta > tb;
        return shownMatches(*a) > shownMatches(*b);
    });
    const std::size_t shown = std::min<std::size_t>(5, notable.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const OffspringSummary &o = *notable[i];
        QStringList parts;
        if (o.maxClassCode)
            parts.append(*o.maxClassCode);
        if (o.nMatches || o.nMatchesShown) {
            // The estimate mark needs a known mode other than match_level and a shown count; a
            // figure taken from nMatches alone is printed bare.
            const bool estimated = o.obsMode && *o.obsMode != u"match_level" && o.nMatchesShown;
            parts.append((estimated ? QStringLiteral("~") : QString()) + QString::number(shownMatches(o))
                         + QStringLiteral(" m"));
        }
        // The offspring's name takes the place of the fixed key used by the lines above. With both
        // parts the text reads like "EI · 42 m"; with neither it is empty.
        lines.push_back({o.name, parts.join(QStringLiteral(" · ")), tier(o.maxClassCode)});
    }
    return lines;
}

} // namespace sorvane::ranking
