#pragma once

#include "data/ranking_sort_names.h"
#include "models/ranking.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace sorvane {

class HorseRepository;
struct BreedHorse;
struct ProgenitorCard;

// Ranks the breed reference population — horses by their own careers, sires
// and dams by their offspring — for the rankings screen, which calls build on
// every redraw. Results are fresh values; the only state kept is what the
// loaded breed data fixes once and for all (the candidate lists with their
// sort names, and the name index), each part taken when it is first needed.
class RankingRepository
{
public:
    // herd must outlive this object; its breed data is read after preload.
    explicit RankingRepository(const HorseRepository &herd);

    RankingResult build(const RankingQuery &query) const;

    // The measures of a domain in menu order.
    static std::vector<RankingMetric> metricsFor(RankingDomain domain);

    // The one breed horse with this name (trimmed, any letter case); null for
    // an empty name, an unknown one or one that several horses carry.
    const BreedHorse *horseByName(QStringView name) const;

private:
    struct HorseCandidates
    {
        std::vector<const BreedHorse *> horses;
        RankingSortNames sortNames; // of horses, in their order
    };
    struct ProgenitorCandidates
    {
        std::vector<const ProgenitorCard *> sires;
        std::vector<const ProgenitorCard *> dams;
        RankingSortNames sireNames;
        RankingSortNames damNames;
    };
    // Horses by their name keys (views into the horses' sort names); null
    // where several horses share the key.
    using NameIndex = QHash<QStringView, const BreedHorse *>;

    // Empty until the breed data is loaded; then taken once.
    const HorseCandidates &horseCandidates() const;
    const ProgenitorCandidates &progenitorCandidates() const;
    const NameIndex &nameIndex() const;
    RankingResult rankHorses(const RankingQuery &query) const;
    RankingResult rankProgenitors(const RankingQuery &query) const;

    const HorseRepository &m_herd;
    // Filled on first use once the breed data is loaded; the breed data never
    // changes afterwards, so results are the same as recomputing every time.
    mutable std::optional<HorseCandidates> m_horses;
    mutable std::optional<ProgenitorCandidates> m_progenitors;
    mutable std::optional<NameIndex> m_byName;
};

} // namespace sorvane
