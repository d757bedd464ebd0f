#include "screens/rankings/ranking_search.h"

namespace sorvane {

namespace {

// Filters remembered at most: enough to type a name and delete it again, few
// enough that the entries kept stay small.
constexpr std::size_t kRemembered = 12;

} // namespace

RankingSearch::RankingSearch(const RankingRepository &ranking)
    : m_ranking(ranking)
{
}

bool RankingSearch::sameExceptFilter(const RankingQuery &a, const RankingQuery &b)
{
    return a.metric == b.metric && a.minOffspring == b.minOffspring && a.progenySex == b.progenySex
        && a.limit == b.limit;
}

RankingSearch::Ranked RankingSearch::rank(const RankingQuery &query)
{
    // The filter as the ranking reads it.
    const QString filter = query.nameFilter.trimmed().toLower();
    if (!m_base || !sameExceptFilter(*m_base, query)) {
        m_base.reset();
        m_filtered.clear();
    }

    // The narrowest remembered filter that this one contains (the same filter first of all).
    const Filtered *from = nullptr;
    if (m_base && !filter.isEmpty()) {
        for (auto it = m_filtered.crbegin(); it != m_filtered.crend(); ++it) {
            if (!it->filter.isEmpty() && filter.contains(it->filter)
                && (!from || it->filter.size() > from->filter.size()))
                from = &*it;
        }
    }

    Ranked ranked;
    if (from) {
        ranked.summary = m_summary;
        if (from->filter == filter) {
            ranked.entries = from->entries;
        } else {
            auto narrowed = std::make_shared<std::vector<RankingEntry>>();
            for (const RankingEntry &entry : *from->entries) {
                if (entry.name.toLower().contains(filter))
                    narrowed->push_back(entry);
            }
            ranked.entries = std::move(narrowed);
        }
        ranked.fromCache = true;
    } else {
        RankingResult result = m_ranking.build(query);
        ranked.entries = std::make_shared<const std::vector<RankingEntry>>(std::move(result.entries));
        result.entries.clear();
        ranked.summary = result;
        m_base = query;
        m_summary = std::move(result);
    }

    if (!filter.isEmpty() && !(from && from->filter == filter)) {
        if (m_filtered.size() >= kRemembered)
            m_filtered.erase(m_filtered.begin());
        m_filtered.push_back({filter, ranked.entries});
    }
    return ranked;
}

} // namespace sorvane
