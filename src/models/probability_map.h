#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace sorvane {

namespace json {
class Value;
}

// The probabilities of one foal trait: member name → fraction 0–1. A member
// given as null is present with no value. Small (at most ten entries), so a
// flat list beats a hash map in both memory and lookup time.
class ProbabilityMap
{
public:
    struct Entry
    {
        QString key;
        std::optional<double> value;
    };

    bool isEmpty() const { return m_entries.empty(); }
    bool contains(QStringView key) const { return find(key) != nullptr; }
    // The probability, or none when the key is missing or null.
    std::optional<double> value(QStringView key) const;
    // The probability with a missing key or null counting as 0.
    double valueOrZero(QStringView key) const { return value(key).value_or(0.0); }
    const std::vector<Entry> &entries() const { return m_entries; }

    // Missing or null gives an empty map; otherwise an object whose members are
    // numbers or null. A repeated member name keeps its last value.
    static ProbabilityMap fromJson(const std::optional<json::Value> &value);

private:
    const Entry *find(QStringView key) const;
    std::vector<Entry> m_entries;
};

} // namespace sorvane
