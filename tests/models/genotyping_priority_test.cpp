/*
 * Checks how the genotyping priority list is read from JSON and written out again. The tests build
 * their JSON as text, and priorityOf parses it into the object they question. They cover cell
 * texts, which entries count as rows, the rule for the TC chip, the CSV bytes and the export file
 * name.
 */
#include "json/json_reader.h"
#include "models/genotyping_priority.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

GenotypingPriority priorityOf(const QByteArray &json)
{
    return GenotypingPriority::fromJson(json::Document::parse(json, "genotyping_priority.json").rootObject());
}

TEST(GenotypingPriority, ValueTexts)
{
    // A number keeps its JSON spelling, so 12.0 does not shrink to 12, while null and an empty
    // string both give empty text.
    const struct
    {
        const char *json;
        const char16_t *text;
    } cases[] = {
        {R"("Zorzal")", u"Zorzal"}, {"12", u"12"},       {"12.0", u"12.0"}, {"12.5", u"12.5"}, {"-3", u"-3"},
        {"true", u"true"},          {"false", u"false"}, {"null", u""},     {R"("")", u""},    {"[1,2]", u"[1,2]"},
    };
    for (const auto &c : cases) {
        const auto p = priorityOf(QByteArray(R"({"rows":[{"rank":)") + c.json + "}]}");
        // Ends the test on a wrong count, since rows[0] below needs a row to exist.
        ASSERT_EQ(p.rows.size(), 1u);
        EXPECT_EQ(p.rows[0].text(PriorityColumn::rank), QStringView(c.text)) << c.json;
        EXPECT_EQ(p.rows[0].text(PriorityColumn::name), u"") << "a missing key is empty";
    }
}

TEST(GenotypingPriority, OnlyRowObjectsCount)
{
    // Of six entries only the two objects become rows; the rest are dropped, not kept as blank
    // rows.
    EXPECT_EQ(priorityOf(R"({"rows":[{"name":"A"},3,"B",null,[],{"name":"C"}]})").rows.size(), 2u);
    EXPECT_TRUE(priorityOf(R"({"rows":{"name":"A"}})").rows.empty());
    EXPECT_TRUE(priorityOf(R"({"rows":"none"})").rows.empty());
    EXPECT_TRUE(priorityOf(R"({})").rows.empty());
}

TEST(GenotypingPriority, TcChipOnlyForANumberAboveZero)
{
    const auto p = priorityOf(R"({"rows":[{"n_progeny_tc":2},{"n_progeny_tc":0},{"n_progeny_tc":"3"},{}]})");
    EXPECT_TRUE(p.rows[0].showsTcChip());
    EXPECT_FALSE(p.rows[1].showsTcChip());
    EXPECT_FALSE(p.rows[2].showsTcChip());
    EXPECT_EQ(p.rows[2].text(PriorityColumn::nProgenyTc), u"3") << "still exported";
    EXPECT_FALSE(p.rows[3].showsTcChip());
}

TEST(GenotypingPriority, CsvText)
{
    const auto p = priorityOf(R"({"breeder":"X","rows":[
      {"rank":1,"name":"Luna; II","sex":"F","born":2010,"horse_uid":"u1","n_progeny_pheno":3,"rank_a":2,
       "n_recent_foals":1,"rank_c":4,"priority_score":3.0,"n_progeny_tc":0,"n_progeny":7,"last_foal":2022},
      {"name":"Dos\nlíneas","priority_score":2.5},
      7
    ]})");
    // Cells holding the separator or a line break are quoted, and missing keys still leave their
    // semicolons, so each record keeps 13 columns. The trailing 7 in rows adds no line.
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "rank;name;sex;born;horse_uid;n_progeny_pheno;rank_a;n_recent_foals;rank_c;priority_score;n_progeny_tc;"
        "n_progeny;last_foal\n"
        "1;\"Luna; II\";F;2010;u1;3;2;1;4;3.0;0;7;2022\n"
        ";\"Dos\nl\xC3\xADneas\";;;;;;;;2.5;;;\n";
    EXPECT_EQ(p.csv(), expected);
    EXPECT_EQ(GenotypingPriority().csv().count('\n'), 1) << "the header alone";
}

TEST(GenotypingPriority, ExportFileName)
{
    // Each replaced character becomes one underscore, however many bytes or UTF-16 units it takes:
    // the horse, a surrogate pair, gives just one after the fixed A_genotipar_ prefix.
    const struct
    {
        const char *breeder; // raw JSON, or nullptr: no key
        const char16_t *name;
    } cases[] = {
        {R"("Haras La Ñata")", u"A_genotipar_Haras_La__ata.csv"},
        {R"("a-b_c.9/x")", u"A_genotipar_a-b_c_9_x.csv"},
        {R"("🐎")", u"A_genotipar__.csv"},
        {"2024", u"A_genotipar_2024.csv"},
        {"null", u"A_genotipar_.csv"},
        {nullptr, u"A_genotipar_.csv"},
    };
    for (const auto &c : cases) {
        const QByteArray json = c.breeder ? QByteArray(R"({"breeder":)") + c.breeder + "}" : QByteArray("{}");
        EXPECT_EQ(priorityOf(json).exportFileName(), QStringView(c.name)) << json.toStdString();
    }
}

} // namespace
} // namespace sorvane
