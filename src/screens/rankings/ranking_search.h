#pragma once

#include "data/ranking_repository.h"
#include "models/ranking.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace sorvane {

// Ranks for the rankings screen, typing included. A name filter only narrows
// the ranked list (the counts never depend on it), and the entries a filter
// keeps are among those of any filter it contains. So while the user types,
// a longer filter is answered from the entries of a shorter one already
// ranked, instead of building every entry of the population again; the
// entries, their order and ranks, and the counts are exactly those the
// ranking builds itself. What was ranked is forgotten whenever anything but
// the filter changes.
class RankingSearch
{
public:
    explicit RankingSearch(const RankingRepository &ranking);

    struct Ranked
    {
        std::shared_ptr<const std::vector<RankingEntry>> entries;
        RankingResult summary; // the counts and the bar basis; its own entries are left empty
        bool fromCache = false; // answered without building again
    };

    Ranked rank(const RankingQuery &query);

private:
    struct Filtered
    {
        QString filter; // trimmed, lower-cased
        std::shared_ptr<const std::vector<RankingEntry>> entries;
    };
    static bool sameExceptFilter(const RankingQuery &a, const RankingQuery &b);

    const RankingRepository &m_ranking;
    std::optional<RankingQuery> m_base; // the query the remembered entries belong to
    RankingResult m_summary; // its counts, the same for every filter
    std::vector<Filtered> m_filtered; // most recent last
};

} // namespace sorvane
