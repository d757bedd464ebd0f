/*
 * Turns the JSON of a genotyping priority list into rows of display text and writes those texts
 * out again as CSV. One key table drives both directions, so parsing, the header line and the
 * cells share a single column order. The Triple Crown progeny count is also held as a number,
 * because the chip test compares it with 0.
 */
#include "models/genotyping_priority.h"

#include "json/json_reader.h"
#include "models/csv_text.h"

#include <QList>

namespace sorvane {

namespace {

// The position of a key must equal its PriorityColumn value, because text() indexes the parsed row
// by the enum. Moving a key means moving its enumerator too.
constexpr std::array<const char *, kPriorityColumnCount> kColumnKeys = {
    "rank",   "name",           "sex",          "born",      "horse_uid", "n_progeny_pheno", "rank_a", "n_recent_foals",
    "rank_c", "priority_score", "n_progeny_tc", "n_progeny", "last_foal",
};

bool isFileNameSafe(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

QString priorityValueText(const std::optional<json::Value> &value)
{
    if (!value || value->isNull())
        return {};
    return value->textForm();
}

GenotypingPriorityRow GenotypingPriorityRow::fromJson(const json::Object &o)
{
    GenotypingPriorityRow row;
    for (std::size_t i = 0; i < kPriorityColumnCount; ++i)
        row.texts[i] = priorityValueText(o.find(kColumnKeys[i]));
    // A count that is not a JSON number keeps its text in the cell but leaves nProgenyTc unset, so
    // showsTcChip() is false for it.
    if (const auto tc = o.find("n_progeny_tc"); tc && tc->isNumber())
        row.nProgenyTc = tc->number();
    return row;
}

GenotypingPriority GenotypingPriority::fromJson(const json::Object &o)
{
    GenotypingPriority p;
    p.breeder = priorityValueText(o.find("breeder"));
    p.recentYears = priorityValueText(o.find("recentYears"));
    p.refYear = priorityValueText(o.find("refYear"));
    // Anything but an array is no rows; elements that are not objects are skipped.
    if (const auto rows = o.find("rows"); rows && rows->kind() == json::Kind::Array) {
        rows->array().forEach([&](const json::Value &element, std::size_t) {
            if (element.kind() == json::Kind::Object)
                p.rows.push_back(GenotypingPriorityRow::fromJson(element.object()));
        });
    }
    return p;
}

QByteArray GenotypingPriority::csv() const
{
    CsvText csv;
    std::array<QString, kPriorityColumnCount> header;
    for (std::size_t i = 0; i < kPriorityColumnCount; ++i)
        header[i] = QString::fromLatin1(kColumnKeys[i]);
    csv.appendLine(header);
    for (const GenotypingPriorityRow &row : rows)
        csv.appendLine(row.texts);
    return csv.bytes();
}

QString GenotypingPriority::exportFileName() const
{
    QString cleaned;
    // Going by code points gives one "_" for a character that takes two UTF-16 units: "Ñandú 2"
    // becomes "_and__2".
    for (const char32_t c : breeder.toUcs4())
        cleaned += isFileNameSafe(c) ? QChar(char16_t(c)) : QChar(u'_');
    return QStringLiteral("A_genotipar_") + cleaned + QStringLiteral(".csv");
}

} // namespace sorvane
