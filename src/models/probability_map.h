#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>
#include <vector>

namespace sorvane {

// The probabilities of one foal trait: member name → fraction 0–1. A member
// given as null is present with no value. Usually small (at most ten
// entries), so a flat list beats a hash map in both memory and lookup time.
class ProbabilityMap
{
public:
    struct Entry
    {
        QString key;
        std::optional<double> value;
    };

    bool isEmpty() const { return m_entries.empty(); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool contains(QStringView key) const { return find(key) != nullptr; }
    // The probability, or none when the key is missing or null.
    std::optional<double> value(QStringView key) const;
    // The probability with a missing key or null counting as 0.
    double valueOrZero(QStringView key) const { return value(key).value_or(0.0); }
    const std::vector<Entry> &entries() const { return m_entries; }

    // Collects the members of one probability object in file order. A
    // repeated name keeps its last value at the place of its first. Finding
    // repeats stays linear in the number of members however large the
    // object is, so a damaged file with a huge map cannot stall a load.
    class Builder
    {
    public:
        // utf8Key: the member name as the file spells it.
        void add(std::string_view utf8Key, std::optional<double> value);
        ProbabilityMap finish();

    private:
        std::vector<Entry> m_entries;
        std::optional<QHash<QString, std::size_t>> m_index; // once the list is long
    };

private:
    const Entry *find(QStringView key) const;
    std::vector<Entry> m_entries;
};

} // namespace sorvane
