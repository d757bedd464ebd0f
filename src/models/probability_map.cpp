#include "models/probability_map.h"

#include "data/json_reader.h"

namespace sorvane {

namespace {

// The member names that every cross repeats share one static string each
// instead of one allocation per cross.
QString internedKey(std::string_view key)
{
    static const QString known[] = {
        QStringLiteral("sprinter"), QStringLiteral("intermedio"),  QStringLiteral("fondista"),
        QStringLiteral("curioso"),  QStringLiteral("vigilante"),   QStringLiteral("vigilante++"),
        QStringLiteral("alazan"),   QStringLiteral("zainoAlazan"), QStringLiteral("zainoPuro"),
        QStringLiteral("claro"),    QStringLiteral("tostado"),     QStringLiteral("obscuro"),
        QStringLiteral("libre"),    QStringLiteral("portador"),    QStringLiteral("portador++"),
        QStringLiteral("1"),        QStringLiteral("2"),           QStringLiteral("3"),
        QStringLiteral("4"),        QStringLiteral("5"),           QStringLiteral("6"),
        QStringLiteral("7"),        QStringLiteral("8"),           QStringLiteral("9"),
        QStringLiteral("10"),
    };
    const QByteArrayView bytes(key.data(), qsizetype(key.size()));
    for (const QString &candidate : known) {
        if (QLatin1StringView(bytes) == candidate)
            return candidate;
    }
    return QString::fromUtf8(bytes);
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
    return entry ? entry->value : std::nullopt;
}

ProbabilityMap ProbabilityMap::fromJson(const std::optional<json::Value> &value)
{
    ProbabilityMap map;
    if (!value || value->isNull())
        return map;
    const json::Object object = value->object();
    map.m_entries.reserve(object.size());
    object.forEachMember([&](std::string_view key, const json::Value &member) {
        std::optional<double> p;
        if (!member.isNull()) {
            if (!member.isNumber())
                member.failExpected("a number or null");
            p = member.number();
        }
        QString name = internedKey(key);
        for (Entry &existing : map.m_entries) {
            if (existing.key == name) {
                existing.value = p;
                return;
            }
        }
        map.m_entries.push_back(Entry{std::move(name), p});
    });
    return map;
}

} // namespace sorvane
