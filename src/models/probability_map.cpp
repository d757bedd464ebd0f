#include "models/probability_map.h"

#include <array>
#include <cmath>
#include <limits>

namespace sorvane {

namespace {

// Beyond this many members a repeated name is found through a hash index.
constexpr qsizetype kLinearSearchLimit = 16;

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

// Stands for a member given as null; never a value read from a file.
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();

// Lists longer than this are not remembered for sharing (a damaged file's huge map).
constexpr qsizetype kSharedListLimit = 16;
// How many distinct member lists one file's reading remembers.
constexpr std::size_t kRememberedLists = 64;

} // namespace

qsizetype ProbabilityMap::find(QStringView key) const
{
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key)
            return i;
    }
    return -1;
}

std::optional<double> ProbabilityMap::valueAt(qsizetype index) const
{
    const double v = m_values[std::size_t(index)];
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}

std::optional<double> ProbabilityMap::value(QStringView key) const
{
    const qsizetype index = find(key);
    return index >= 0 ? valueAt(index) : std::nullopt;
}

QList<QString> ProbabilityMap::KeyLists::shared(const QList<QString> &keys)
{
    for (const QList<QString> &known : m_lists) {
        if (known == keys)
            return known;
    }
    QList<QString> own = keys;
    own.squeeze();
    if (own.size() <= kSharedListLimit && m_lists.size() < kRememberedLists)
        m_lists.push_back(own);
    return own;
}

void ProbabilityMap::Builder::add(std::string_view utf8Key, std::optional<double> value)
{
    const double stored = value.value_or(kNull);
    QString name = internedKey(utf8Key);
    if (m_index) {
        if (const auto it = m_index->constFind(name); it != m_index->cend()) {
            m_values[std::size_t(*it)] = stored;
            return;
        }
        m_index->insert(name, m_keys.size());
    } else {
        for (qsizetype i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i] == name) {
                m_values[std::size_t(i)] = stored;
                return;
            }
        }
    }
    m_keys.push_back(std::move(name));
    m_values.push_back(stored);
    if (!m_index && m_keys.size() > kLinearSearchLimit) {
        m_index.emplace();
        m_index->reserve(m_keys.size() * 2);
        for (qsizetype i = 0; i < m_keys.size(); ++i)
            m_index->insert(m_keys[i], i);
    }
}

ProbabilityMap ProbabilityMap::Builder::finish(KeyLists *lists)
{
    ProbabilityMap map;
    if (lists) {
        map.m_keys = lists->shared(m_keys);
    } else {
        map.m_keys = m_keys;
        map.m_keys.squeeze();
    }
    // Exactly as long as the map: a herd keeps hundreds of thousands of these.
    map.m_values.assign(m_values.begin(), m_values.end());
    m_keys.clear();
    m_values.clear();
    m_index.reset();
    return map;
}

} // namespace sorvane
