#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>
#include <vector>

namespace sorvane {

// The probabilities of one foal trait: member name → fraction 0–1. A member
// given as null is present with no value. Usually small (at most ten
// entries), so a flat list beats a hash map in both memory and lookup time.
//
// A herd holds one map per trait for every cross, and nearly all of them list
// the same few member names in the same order, so the names are a shared list
// (one copy per distinct list) and each map keeps only its values.
class ProbabilityMap
{
public:
    bool isEmpty() const { return m_values.empty(); }
    qsizetype size() const { return qsizetype(m_values.size()); }
    bool contains(QStringView key) const { return find(key) >= 0; }
    // The probability, or none when the key is missing or null.
    std::optional<double> value(QStringView key) const;
    // The probability with a missing key or null counting as 0.
    double valueOrZero(QStringView key) const { return value(key).value_or(0.0); }
    // The members in file order: 0 ≤ index < size().
    const QString &keyAt(qsizetype index) const { return m_keys[index]; }
    std::optional<double> valueAt(qsizetype index) const;

    // The member lists already met while reading one file, so that maps with
    // the same members share one list.
    class KeyLists
    {
    public:
        // An equal list met before, else this one (remembered if it is short).
        QList<QString> shared(const QList<QString> &keys);

    private:
        std::vector<QList<QString>> m_lists;
    };

    // Collects the members of one probability object in file order. A
    // repeated name keeps its last value at the place of its first. Finding
    // repeats stays linear in the number of members however large the
    // object is, so a damaged file with a huge map cannot stall a load.
    class Builder
    {
    public:
        // utf8Key: the member name as the file spells it.
        void add(std::string_view utf8Key, std::optional<double> value);
        // lists: where the member list is shared from, if any.
        ProbabilityMap finish(KeyLists *lists = nullptr);

    private:
        QList<QString> m_keys;
        std::vector<double> m_values;
        std::optional<QHash<QString, qsizetype>> m_index; // once the list is long
    };

private:
    qsizetype find(QStringView key) const;
    QList<QString> m_keys;
    // A member given as null holds NaN: a JSON number is always finite.
    std::vector<double> m_values;
};

} // namespace sorvane
