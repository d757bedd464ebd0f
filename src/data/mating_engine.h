#pragma once

#include "models/mating.h"

#include <QStringView>

#include <optional>
#include <vector>

namespace sorvane {

struct CrossResult;

// Filters, scores, orders and numbers the candidate mates of one animal.
// Pure: no state, no side effects.
class MatingEngine
{
public:
    using CrossList = std::vector<const CrossResult *>;

    // The crosses of the named animal (trimmed, case-insensitive), order kept.
    static CrossList candidatesFor(const std::vector<CrossResult> &crosses, QStringView name, bool mare);
    static std::optional<double> valueOf(const CrossResult &cross, MatingSortKey key);
    // A foal could be affected by WFFS or hepatic fibrosis.
    static bool hasAffectedRisk(const CrossResult &cross);
    // The parents are close relatives and the score was capped: a mating to avoid.
    static bool hasCappedRelationship(const CrossResult &cross);
    static CrossList applyFilters(const CrossList &crosses, const MatingFilters &filters);
    static MatingResult rank(const CrossList &crosses, const MatingFilters &filters, MatingSortKey key);
};

} // namespace sorvane
