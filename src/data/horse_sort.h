#pragma once

#include <QString>

#include <optional>

namespace sorvane {

// The four orders of animal lists, in the order the sort menu lists them.
enum class HorseSortMode { name, year, importance, ps };

// What the comparison needs of an animal; any of the last three may be absent.
struct SortSubject
{
    QString lowerName;
    std::optional<int> birthYear;
    std::optional<double> importance;
    std::optional<double> ps;
};

// Negative when a goes first, positive when b does, 0 when equal. Names
// ascending; years, importance and PS highest first with absent values last
// (two absent values fall back to the name).
int compareBySortMode(HorseSortMode mode, const SortSubject &a, const SortSubject &b);

} // namespace sorvane
