#pragma once

#include "models/ranking.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace sorvane {

class HorseRepository;
struct BreedHorse;

// Ranks the breed reference population — horses by their own careers, sires
// and dams by their offspring — for the rankings screen, which calls build on
// every redraw. Results are fresh values; what the loaded breed data fixes
// once and for all (the candidates with their sort names, and the name index)
// the herd keeps (HorseRepository::rankingCandidates).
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
    RankingResult rankHorses(const RankingQuery &query) const;
    RankingResult rankProgenitors(const RankingQuery &query) const;

    const HorseRepository &m_herd;
};

} // namespace sorvane
