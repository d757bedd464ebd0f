#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace sorvane {

struct BreedHorse;
struct CareerStats;

// The parent a half sibling has in common with the animal.
enum class SharedParent { sire, dam };

// One brother or sister of an animal, as the siblings list shows it. Points
// into the repository's breed records, which outlive every screen.
struct SiblingEntry
{
    const BreedHorse *horse = nullptr;
    std::optional<SharedParent> shared; // absent for a full sibling

    const QString &name() const;
    const CareerStats &career() const;
    bool isMale() const;
};

struct Siblings
{
    std::vector<SiblingEntry> full;
    std::vector<SiblingEntry> half;

    bool empty() const { return full.empty() && half.empty(); }
};

// Full and half siblings among the breed records, matched by parent names
// compared in lower case (not trimmed). A parent absent on either side never
// matches, so an animal with one unknown parent has no full siblings. The
// animal itself (its name in any letter case) is skipped. Both lists keep the
// records' order.
Siblings findSiblings(const std::vector<const BreedHorse *> &horses, const QString &name,
                      const std::optional<QString> &sire, const std::optional<QString> &dam);

} // namespace sorvane
