#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace sorvane {

// The lower-cased names the rankings sort and filter by, exactly as
// QString::toLower gives them, kept one after another in a single buffer so
// that twenty thousand names cost one allocation instead of one each. Names in
// Latin-1 are lower-cased here, character by character from a table that
// QString::toLower fills; any other name goes through QString::toLower.
class RankingSortNames
{
public:
    RankingSortNames() = default;
    // The names of the records in their order; nameOf gives a record's name.
    template<class Records, class NameOf>
    RankingSortNames(const Records &records, NameOf nameOf)
    {
        qsizetype chars = 0;
        for (const auto &record : records)
            chars += nameOf(record).size();
        m_text.reserve(chars);
        m_ends.reserve(records.size());
        // Each name's characters lie in a block of their own, seldom in the
        // cache: asking for a later name's while this one is read hides most
        // of the wait.
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i + kAhead < records.size())
                __builtin_prefetch(nameOf(records[i + kAhead]).utf16());
            add(nameOf(records[i]));
        }
    }

    std::size_t size() const { return m_ends.size(); }
    // The i-th name lower-cased, valid as long as this object lives unchanged.
    QStringView at(std::size_t i) const;

private:
    void add(QStringView name);

    QString m_text;
    std::vector<qsizetype> m_ends; // where each name ends in m_text
};

} // namespace sorvane
