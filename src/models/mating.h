#pragma once

#include <QMap>

#include <array>
#include <vector>

namespace sorvane {

struct CrossResult;

// The criteria of the mating engine, in the order of the advisor's menus.
enum class MatingSortKey { cs, deltaF, bsiMean, intermedio, sprinter, fondista, siblingsTc };

inline constexpr std::array<MatingSortKey, 7> kAllMatingSortKeys = {
    MatingSortKey::cs,       MatingSortKey::deltaF,   MatingSortKey::bsiMean,    MatingSortKey::intermedio,
    MatingSortKey::sprinter, MatingSortKey::fondista, MatingSortKey::siblingsTc,
};

// Smaller values rank first, and a limit on the key is a maximum.
constexpr bool lowerFirst(MatingSortKey key)
{
    return key == MatingSortKey::deltaF || key == MatingSortKey::sprinter;
}

struct MatingFilters
{
    bool hideAffectedRisk = false;
    // One limit per key in the key's own unit: a maximum for lowerFirst keys,
    // a minimum for the others.
    QMap<MatingSortKey, double> thresholds;
    bool onlyWithPriorFoals = false;
    // Drop crosses of close relatives whose score was capped ("avoid").
    bool hideCappedRelatives = false;
};

struct MatingEntry
{
    const CrossResult *cross = nullptr;
    double value = 0;
    int position = 0; // from 1
    double barFraction = 0; // 1 = best value of the list
};

struct MatingResult
{
    std::vector<MatingEntry> entries;
    std::vector<const CrossResult *> noValue;
    int totalCandidates = 0;
    int filteredOut = 0;
};

} // namespace sorvane
