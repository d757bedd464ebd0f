#pragma once

#include <QHash>
#include <QString>

namespace sorvane {

// Records by one key of their names, in constant time: the first record added
// under a key, and how many records share it. Records are added in the order
// in which a linear search would meet them.
template<class Record>
class NameIndex
{
public:
    void reserve(qsizetype size) { m_entries.reserve(size); }
    void add(QString key, const Record *record)
    {
        auto it = m_entries.find(key);
        if (it == m_entries.end())
            m_entries.insert(std::move(key), Entry{record, 1});
        else
            ++it->count;
    }
    // The first record with the key, or none.
    const Record *first(const QString &key) const
    {
        const auto it = m_entries.constFind(key);
        return it == m_entries.cend() ? nullptr : it->first;
    }
    // The record with the key when no other record shares it, or none.
    const Record *only(const QString &key) const
    {
        const auto it = m_entries.constFind(key);
        return it == m_entries.cend() || it->count != 1 ? nullptr : it->first;
    }

private:
    struct Entry
    {
        const Record *first = nullptr;
        int count = 0;
    };
    QHash<QString, Entry> m_entries;
};

} // namespace sorvane
