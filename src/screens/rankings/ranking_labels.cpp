/*
 * Maps measure names, breakdown keys and enum values to translatable texts through one constant
 * table. Lookups by key scan the table, while ofMetric() uses the measure's number directly as the
 * row, so the order of the leading rows matters as much as their content. Families and glossary
 * ids are chosen by switches of their own.
 */
#include "screens/rankings/ranking_labels.h"

#include "l10n/texts/herd_texts.h"
#include "l10n/texts/rankings_texts.h"

#include <array>
#include <utility>

namespace sorvane::rankingLabels {

namespace {

namespace rt = texts::rankings;
namespace ht = texts::herd;

// The one translation table: measure names (in menu order), then the other
// breakdown keys and the tile's own two keys.
constexpr std::array<std::pair<QStringView, const Text *>, 24> kLabels = {{
    {u"ps", &rt::performanceScore},
    {u"tcs", &ht::tripleCrownScore},
    {u"maxClass", &rt::highestClass},
    {u"matches", &ht::matches},
    {u"eliteMatches", &rt::eliteMatches},
    {u"consistency", &rt::careerConsistency},
    {u"nOffspring", &rt::recordedProgeny},
    {u"tcOffspring", &rt::tcProgeny},
    {u"tcRate", &rt::tcRate},
    {u"offspringMatches", &rt::progenyMatches},
    {u"meanOffspringPs", &rt::meanProgenyPs},
    {u"activeYears", &rt::yearsAtStud},
    {u"meanOffspringSeasons", &rt::meanProgenySeasons},
    {u"tcProgenyMeanHcp", &rt::tcProgenyMeanHcp},
    {u"awards", &ht::awards},
    {u"bppWins", &rt::bppWins},
    {u"bppNominations", &rt::bppNominations},
    {u"birthYear", &rt::born},
    {u"seasons", &ht::seasons},
    {u"careerSpan", &rt::career},
    {u"sire", &ht::sire},
    {u"dam", &ht::dam},
    {u"barRelative", &rt::barRelative},
    {u"openProfile", &rt::openProfile},
}};

} // namespace

// The match is exact and case-sensitive. The returned pointer refers to a constant text, so
// callers may keep it.
const Text *find(QStringView key)
{
    for (const auto &[name, text] : kLabels) {
        if (name == key)
            return text;
    }
    return nullptr;
}

// "sire" gives the translated label, while a key such as "Luna" falls through find() and comes
// back as it is.
QString translate(QStringView key, Language language)
{
    const Text *text = find(key);
    return text ? text->in(language) : key.toString();
}

// There is no search and no range check here. "maxClass" is in row 2, so RankingMetric::maxClass
// must have the value 2; a measure inserted in the enumeration needs its row at the same position,
// or the later labels shift.
const Text &ofMetric(RankingMetric metric)
{
    // The first seventeen rows are the measures in enumeration order.
    return *kLabels[std::size_t(metric)].second;
}

// The awards case leaves the switch so that one return after it serves both that family and any
// value outside the enumeration.
const Text &ofDomain(RankingDomain domain)
{
    switch (domain) {
    case RankingDomain::performance:
        return rt::performance;
    case RankingDomain::progeny:
        return rt::progeny;
    case RankingDomain::awards:
        break;
    }
    return ht::awards;
}

// These ids are glossary keys and can differ from the names in the table: eliteMatches asks for
// "big_game". RankingControls creates a glossary button only for measures that get an id here.
std::optional<QString> glossaryIdOf(RankingMetric metric)
{
    switch (metric) {
    case RankingMetric::ps:
        return QStringLiteral("PS");
    case RankingMetric::tcs:
        return QStringLiteral("TCS");
    case RankingMetric::maxClass:
        return QStringLiteral("class");
    case RankingMetric::matches:
        return QStringLiteral("matches");
    case RankingMetric::eliteMatches:
        return QStringLiteral("big_game");
    case RankingMetric::tcRate:
        return QStringLiteral("tc_pct");
    case RankingMetric::tcProgenyMeanHcp:
        return QStringLiteral("HCP_max");
    case RankingMetric::awards:
        return QStringLiteral("nAwards");
    default:
        return std::nullopt;
    }
}

} // namespace sorvane::rankingLabels
