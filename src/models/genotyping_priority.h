#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace sorvane {

namespace json {
class Object;
class Value;
} // namespace json

// The columns of a priority row, in the order of the CSV export.
enum class PriorityColumn {
    rank,
    name,
    sex,
    born,
    horseUid,
    nProgenyPheno,
    rankA,
    nRecentFoals,
    rankC,
    priorityScore,
    nProgenyTc,
    nProgeny,
    lastFoal,
};
inline constexpr std::size_t kPriorityColumnCount = 13;

// The text of a value: empty for missing or null, strings as they are,
// integers without and reals with their decimals (12.0 stays 12.0), true/false.
QString priorityValueText(const std::optional<json::Value> &value);

// One horse of the genotyping priority list.
struct GenotypingPriorityRow
{
    std::array<QString, kPriorityColumnCount> texts;
    std::optional<double> nProgenyTc; // when the file gives a number

    const QString &text(PriorityColumn column) const { return texts[std::size_t(column)]; }
    // The Triple Crown chip shows only for a number above 0.
    bool showsTcChip() const { return nProgenyTc && *nProgenyTc > 0; }

    static GenotypingPriorityRow fromJson(const json::Object &object);
};

// The herd animals without a DNA chip, in the order to genotype them.
struct GenotypingPriority
{
    QString breeder; // value text; only for the export file name
    QString recentYears; // value text, shown in the header
    QString refYear; // value text
    std::vector<GenotypingPriorityRow> rows; // row objects in file order

    // The CSV export: UTF-8 with a byte-order mark, a header of the 13 column
    // keys, one line per row in the layout of CsvText (fields joined by ";",
    // quoted only when they hold ";", quotes or line breaks).
    QByteArray csv() const;
    // "A_genotipar_" + the breeder with every character other than an ASCII
    // letter, digit, "_" or "-" replaced by "_", + ".csv".
    QString exportFileName() const;

    static GenotypingPriority fromJson(const json::Object &object);
};

} // namespace sorvane
