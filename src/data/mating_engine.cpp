/*
 * Picks the crosses of one animal, drops those that fail the user's filters and ranks the rest by
 * a chosen key. candidatesFor produces the list that rank takes; rank runs applyFilters, and both
 * read a cross's figures through valueOf, so a threshold and a sort on the same key see the same
 * number. The lists hold pointers to the caller's crosses, which must stay alive and in place as
 * long as a list or result is used.
 */
#include "data/mating_engine.h"

#include "models/cross_result.h"
#include "models/name_key.h"

#include <algorithm>

namespace sorvane {

MatingEngine::CrossList MatingEngine::candidatesFor(const std::vector<CrossResult> &crosses, QStringView name,
                                                            bool mare)
{
    const QString wanted = nameKey(name);
    CrossList out;
    for (const CrossResult &cross : crosses) {
        // With mare set, the named animal is matched as the mare, so the crosses found differ in
        // their stallion; otherwise the reverse.
        const QString &own = mare ? cross.mare : cross.stallion;
        if (nameKey(own) == wanted)
            out.push_back(&cross);
    }
    return out;
}

std::optional<double> MatingEngine::valueOf(const CrossResult &cross, MatingSortKey key)
{
    switch (key) {
    case MatingSortKey::cs:
        return double(cross.score);
    case MatingSortKey::deltaF:
        return cross.inbreedingDelta;
    case MatingSortKey::bsiMean:
        return cross.expectedMean;
    case MatingSortKey::intermedio:
        return cross.mstn.value(u"intermedio");
    case MatingSortKey::sprinter:
        return cross.mstn.value(u"sprinter");
    case MatingSortKey::fondista:
        return cross.mstn.value(u"fondista");
    case MatingSortKey::siblingsTc:
        // Fewer than three siblings count as no value, not as a low score, so such a cross fails a
        // threshold on this key and is listed under noValue when ranked by it.
        if (cross.siblings.total >= 3)
            return cross.siblings.tcScore;
        return std::nullopt;
    }
    return std::nullopt;
}

bool MatingEngine::hasAffectedRisk(const CrossResult &cross)
{
    // A missing entry reads as zero, so a cross without figures for either disease is not flagged.
    return cross.wffs.valueOrZero(u"portador++") > 0 || cross.fibrosis.valueOrZero(u"portador++") > 0;
}

bool MatingEngine::hasCappedRelationship(const CrossResult &cross)
{
    return cross.relationship && cross.relationship->isCapped();
}

MatingEngine::CrossList MatingEngine::applyFilters(const CrossList &crosses, const MatingFilters &filters)
{
    CrossList kept;
    kept.reserve(crosses.size());
    for (const CrossResult *cross : crosses) {
        if (filters.hideAffectedRisk && hasAffectedRisk(*cross))
            continue;
        bool passes = true;
        for (auto it = filters.thresholds.cbegin(); passes && it != filters.thresholds.cend(); ++it) {
            const auto value = valueOf(*cross, it.key());
            // A threshold is an upper limit for keys where lower is better and a lower limit for
            // the others, and the limit itself passes: with 0.05 on a lower-first key, 0.05 stays
            // and 0.06 goes. A cross without the value fails.
            passes = value && (lowerFirst(it.key()) ? *value <= it.value() : *value >= it.value());
        }
        if (!passes)
            continue;
        // One or two siblings are not enough here; the minimum of three matches the one in
        // valueOf.
        if (filters.onlyWithPriorFoals && cross->siblings.total < 3)
            continue;
        if (filters.hideCappedRelatives && hasCappedRelationship(*cross))
            continue;
        kept.push_back(cross);
    }
    return kept;
}

MatingResult MatingEngine::rank(const CrossList &crosses, const MatingFilters &filters, MatingSortKey key)
{
    MatingResult result;
    result.totalCandidates = int(crosses.size());
    const CrossList kept = applyFilters(crosses, filters);
    result.filteredOut = result.totalCandidates - int(kept.size());

    result.entries.reserve(kept.size());
    for (const CrossResult *cross : kept) {
        // Crosses without the sort value are set apart in candidate order and not counted as
        // filtered out. Of 10 candidates with 3 filtered out and 2 lacking the value, 5 are
        // ranked.
        if (const auto value = valueOf(*cross, key))
            result.entries.push_back(MatingEntry{cross, *value, 0, 0});
        else
            result.noValue.push_back(cross);
    }

    const bool ascending = lowerFirst(key);
    std::sort(result.entries.begin(), result.entries.end(), [ascending](const MatingEntry &a, const MatingEntry &b) {
        if (a.value != b.value)
            return ascending ? a.value < b.value : a.value > b.value;
        // Equal values fall back to the stallion's and then the mare's name, which keeps the order
        // repeatable although std::sort is not stable.
        if (const int bySire = a.cross->stallion.compare(b.cross->stallion); bySire != 0)
            return bySire < 0;
        return a.cross->mare < b.cross->mare;
    });

    if (!result.entries.empty()) {
        const auto [lowest, highest] =
            std::minmax_element(result.entries.begin(), result.entries.end(),
                                [](const MatingEntry &a, const MatingEntry &b) { return a.value < b.value; });
        const double min = lowest->value;
        const double max = highest->value;
        for (std::size_t i = 0; i < result.entries.size(); ++i) {
            MatingEntry &entry = result.entries[i];
            // The bar places the value between the extremes of the ranked entries, turned round
            // when lower is better so that the best gets the full bar. Values 10, 15 and 20 give
            // 0, 0.5 and 1, or 1, 0.5 and 0 on a lower-first key.
            const double raw = max == min ? 1.0 : (entry.value - min) / (max - min);
            entry.barFraction = ascending ? 1.0 - raw : raw;
            entry.position = int(i) + 1;
        }
    }
    return result;
}

} // namespace sorvane
