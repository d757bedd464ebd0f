/*
 * Picks the field that the sort mode asks for and compares two prepared subjects by it, handling
 * absent values in one shared template.
 */
#include "data/horse_sort.h"

namespace sorvane {

namespace {

int compareNames(const SortSubject &a, const SortSubject &b)
{
    return a.lowerName.compare(b.lowerName);
}

// Two equal present values give 0 without a look at the names, so a stable sort keeps their
// incoming order. Years 2015 and 2010 give -1.
template<class T>
int compareHighestFirst(const std::optional<T> &x, const std::optional<T> &y, const SortSubject &a,
                        const SortSubject &b)
{
    if (!x && !y)
        return compareNames(a, b);
    if (!x)
        return 1;
    if (!y)
        return -1;
    if (*x == *y)
        return 0;
    return *x > *y ? -1 : 1;
}

} // namespace

int compareBySortMode(HorseSortMode mode, const SortSubject &a, const SortSubject &b)
{
    switch (mode) {
    case HorseSortMode::name:
        return compareNames(a, b);
    case HorseSortMode::year:
        return compareHighestFirst(a.birthYear, b.birthYear, a, b);
    case HorseSortMode::importance:
        return compareHighestFirst(a.importance, b.importance, a, b);
    case HorseSortMode::ps:
        return compareHighestFirst(a.ps, b.ps, a, b);
    }
    return 0;
}

} // namespace sorvane
