#include "data/ranking_repository.h"

#include "data/horse_repository.h"
#include "data/ranking_candidates.h"
#include "data/ranking_values.h"
#include "models/name_key.h"

#include <algorithm>

namespace sorvane {

namespace {

// A candidate with a value, before sorting.
struct Kept
{
    double value;
    QStringView sortName;
    // Index into the list the ranking method walked. It leads back to the record once sorting has
    // changed the order.
    int candidate;
};

// Sorts the kept candidates (highest value first, then by lower-cased name),
// gives competition ranks and bars, and builds the entries the result returns.
// Without a name filter only the first `limit` entries are returned, so only
// they are sorted into place and built; the result is the same as building all.
template<class MakeEntry>
void assemble(std::vector<Kept> &kept, const RankingQuery &query, RankingResult &result, MakeEntry makeEntry)
{
    const auto before = [](const Kept &a, const Kept &b) {
        if (a.value != b.value)
            return a.value > b.value;
        return a.sortName < b.sortName;
    };
    const QString filter = query.nameFilter.trimmed().toLower();
    std::size_t walked = kept.size();
    if (filter.isEmpty()) {
        walked = std::min(kept.size(), std::size_t(std::max(query.limit, 0)));
        std::partial_sort(kept.begin(), kept.begin() + std::ptrdiff_t(walked), kept.end(), before);
    } else {
        std::sort(kept.begin(), kept.end(), before);
    }

    result.basis = infoOf(query.metric).basis;
    result.rankedCount = int(kept.size());
    double denominator = 100;
    if (result.basis == BarBasis::topOfList)
        denominator = kept.empty() || kept.front().value == 0 ? 1 : kept.front().value;

    int rank = 0;
    for (std::size_t p = 0; p < walked; ++p) {
        // Equal values share the rank of the first of them: 1, 2, 2, 4.
        if (p == 0 || kept[p].value != kept[p - 1].value)
            rank = int(p) + 1;
        if (!filter.isEmpty() && !kept[p].sortName.contains(filter))
            continue;
        const double bar = std::clamp(kept[p].value / denominator, 0.0, 1.0);
        result.entries.push_back(makeEntry(kept[p], rank, bar));
    }
}

} // namespace

RankingRepository::RankingRepository(const HorseRepository &herd)
    : m_herd(herd)
{
}

std::vector<RankingMetric> RankingRepository::metricsFor(RankingDomain domain)
{
    std::vector<RankingMetric> metrics;
    // Relies on the metrics being numbered from 0 without gaps; the result follows that numbering.
    for (int i = 0; i < kRankingMetricCount; ++i) {
        if (infoOf(RankingMetric(i)).domain == domain)
            metrics.push_back(RankingMetric(i));
    }
    return metrics;
}

const BreedHorse *RankingRepository::horseByName(QStringView name) const
{
    const QString key = nameKey(name);
    if (key.isEmpty())
        return nullptr;
    const auto &byKey = m_herd.rankingCandidates().horsesByKey;
    const auto it = byKey.constFind(QStringView(key));
    return it == byKey.cend() ? nullptr : *it;
}

RankingResult RankingRepository::build(const RankingQuery &query) const
{
    return infoOf(query.metric).domain == RankingDomain::progeny ? rankProgenitors(query) : rankHorses(query);
}

RankingResult RankingRepository::rankHorses(const RankingQuery &query) const
{
    const RankingCandidates &c = m_herd.rankingCandidates();
    RankingResult result;
    result.metric = query.metric;
    result.totalCandidates = int(c.horses.size());
    std::vector<Kept> kept;
    kept.reserve(c.horses.size());
    // Each horse's record lies in a block of its own, seldom in the cache:
    // asking for a later horse's while this one is read hides most of the
    // wait. The part asked for is the Performance Score's, the first measure
    // shown.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < c.horses.size(); ++i) {
        if (i + kAhead < c.horses.size())
            __builtin_prefetch(&c.horses[i + kAhead]->career.ps);
        if (const auto value = ranking::horseMetric(*c.horses[i], query.metric))
            kept.push_back({*value, c.horseNames.at(i), int(i)});
        else
            ++result.noValueCount;
    }
    assemble(kept, query, result, [&](const Kept &k, int rank, double bar) {
        const BreedHorse &horse = *c.horses[std::size_t(k.candidate)];
        RankingEntry e;
        e.rank = rank;
        e.name = horse.name;
        e.valueLabel = ranking::valueText(query.metric, k.value);
        e.barFraction = bar;
        e.breakdown = ranking::horseBreakdown(horse);
        e.horse = &horse;
        return e;
    });
    return result;
}

RankingResult RankingRepository::rankProgenitors(const RankingQuery &query) const
{
    const RankingCandidates &c = m_herd.rankingCandidates();
    const RankingMetricInfo &info = infoOf(query.metric);
    // Counts are not comparable across sexes; only the means accept both.
    ProgenySex sex = query.progenySex;
    if (sex == ProgenySex::both && !info.acceptsBoth)
        sex = ProgenySex::sires;

    struct Candidate
    {
        const ProgenitorCard *card;
        QStringView sortName;
        bool isSire;
    };
    std::vector<Candidate> candidates;
    candidates.reserve((sex != ProgenySex::dams ? c.sires.size() : 0) + (sex != ProgenySex::sires ? c.dams.size() : 0));
    if (sex != ProgenySex::dams) {
        for (std::size_t i = 0; i < c.sires.size(); ++i)
            candidates.push_back({c.sires[i], c.sireNames.at(i), true});
    }
    if (sex != ProgenySex::sires) {
        for (std::size_t i = 0; i < c.dams.size(); ++i)
            candidates.push_back({c.dams[i], c.damNames.at(i), false});
    }

    RankingResult result;
    result.metric = query.metric;
    result.totalCandidates = int(candidates.size());
    const int minN = info.gated ? query.minOffspring : 0;
    std::vector<Kept> kept;
    kept.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const ProgenitorCard &card = *candidates[i].card;
        const auto value = ranking::progenyMetric(card, query.metric);
        if (!value)
            ++result.noValueCount;
        else if (minN >= 1 && ranking::gateN(card, query.metric) < minN)
            ++result.belowMinCount;
        else
            kept.push_back({*value, candidates[i].sortName, int(i)});
    }
    assemble(kept, query, result, [&](const Kept &k, int rank, double bar) {
        const Candidate &candidate = candidates[std::size_t(k.candidate)];
        const ProgenitorCard &card = *candidate.card;
        RankingEntry e;
        e.rank = rank;
        e.name = card.name;
        e.valueLabel = ranking::valueText(query.metric, k.value);
        e.barFraction = bar;
        e.breakdown = ranking::progenyBreakdown(card);
        e.card = &card;
        e.role = candidate.isSire ? QStringLiteral("sire") : QStringLiteral("dam");
        e.spanLabel = ranking::activeSpanLabel(card);
        if (info.gated)
            e.sampleN = ranking::gateN(card, query.metric);
        return e;
    });
    return result;
}

} // namespace sorvane
