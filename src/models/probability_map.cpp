/*
 * Collects named probabilities into a flat list and looks them up by scanning it. The builder
 * resolves repeated names while adding, so a finished map has unique keys and the first match is
 * the only one. Frequent names share static text, and a long list gets a temporary hash index that
 * finish() drops instead of passing on.
 */
#include "models/probability_map.h"

#include <array>

namespace sorvane {

namespace {

// Beyond this many members a repeated name is found through a hash index.
constexpr std::size_t kLinearSearchLimit = 16;

// The member names that every cross repeats share one static string each
// instead of one allocation per cross.
QString internedKey(std::string_view key)
{
    struct Known
    {
        std::string_view utf8;
        QString text;
    };
    // Built once, on the first call. The size must match the number of rows: a surplus element
    // would have an empty utf8 and match an empty key.
    static const std::array<Known, 25> known = {{
        {"sprinter", QStringLiteral("sprinter")},
        {"intermedio", QStringLiteral("intermedio")},
        {"fondista", QStringLiteral("fondista")},
        {"curioso", QStringLiteral("curioso")},
        {"vigilante", QStringLiteral("vigilante")},
        {"vigilante++", QStringLiteral("vigilante++")},
        {"alazan", QStringLiteral("alazan")},
        {"zainoAlazan", QStringLiteral("zainoAlazan")},
        {"zainoPuro", QStringLiteral("zainoPuro")},
        {"claro", QStringLiteral("claro")},
        {"tostado", QStringLiteral("tostado")},
        {"obscuro", QStringLiteral("obscuro")},
        {"libre", QStringLiteral("libre")},
        {"portador", QStringLiteral("portador")},
        {"portador++", QStringLiteral("portador++")},
        {"1", QStringLiteral("1")},
        {"2", QStringLiteral("2")},
        {"3", QStringLiteral("3")},
        {"4", QStringLiteral("4")},
        {"5", QStringLiteral("5")},
        {"6", QStringLiteral("6")},
        {"7", QStringLiteral("7")},
        {"8", QStringLiteral("8")},
        {"9", QStringLiteral("9")},
        {"10", QStringLiteral("10")},
    }};
    for (const Known &candidate : known) {
        if (candidate.utf8 == key)
            return candidate.text;
    }
    // Malformed UTF-8 decodes to replacement characters, so repeats are judged on the decoded
    // name, not on the raw bytes.
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

} // namespace

const ProbabilityMap::Entry *ProbabilityMap::find(QStringView key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

std::optional<double> ProbabilityMap::value(QStringView key) const
{
    const Entry *entry = find(key);
    // A missing key and a key stored with null look the same here; contains() tells them apart.
    return entry ? entry->value : std::nullopt;
}

void ProbabilityMap::Builder::add(std::string_view utf8Key, std::optional<double> value)
{
    QString name = internedKey(utf8Key);
    if (m_index) {
        if (const auto it = m_index->constFind(name); it != m_index->cend()) {
            // A later null also replaces an earlier number.
            m_entries[*it].value = value;
            return;
        }
        // The size before the append is the position the new entry will take, so this must come
        // before push_back, which also moves name away.
        m_index->insert(name, m_entries.size());
    } else {
        for (auto &existing : m_entries) {
            if (existing.key == name) {
                existing.value = value;
                return;
            }
        }
    }
    m_entries.push_back(Entry{std::move(name), value});
    // The 17th distinct name triggers this. All 17 entries are indexed at once, and from then on
    // add() takes the hash branch and keeps the index in step.
    if (!m_index && m_entries.size() > kLinearSearchLimit) {
        m_index.emplace();
        m_index->reserve(qsizetype(m_entries.size()) * 2);
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_index->insert(m_entries[i].key, i);
    }
}

ProbabilityMap ProbabilityMap::Builder::finish()
{
    ProbabilityMap map;
    map.m_entries = std::move(m_entries);
    m_entries = {};
    // The positions refer to the list just handed over; kept, they would point past the end of the
    // emptied one when the builder is used again.
    m_index.reset();
    return map;
}

} // namespace sorvane
