/*
 * Checks how PedigreeCrossTable reads its JSON and answers lookups from the result. The reader
 * accepts an object marked "pedigree_crosses/v2", holding either a matrix or a list of pairs, and
 * an older form that is a bare array of objects. Faulty input goes through readError, and its
 * message is compared with the expected one; good input becomes a table that is asked by
 * identifier, index or name key. Throughout, a missing F and an F of zero are different answers,
 * except in the older form, where an absent F is read as zero.
 */
#include "models/name_key.h"
#include "models/pedigree_cross_table.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The table itself is dropped; only the message of the failed read matters here.
std::string readError(const QByteArray &json)
{
    return test::errorOf([&] { PedigreeCrossTable::fromJson(json); });
}

// Two mares and three stallions of the versioned form, with the given tail.
QByteArray v2(const QByteArray &tail)
{
    // The tail starts on the third line of this text, at column 111: 15 blanks, 94 characters of
    // stallions and a comma come before it. The malformed-token cases expect exact columns, so any
    // change to the indentation or the stallions' names shifts them.
    return R"({"format":"pedigree_crosses/v2",
               "mares":[{"id":"m0","name":"Luna"},{"id":"m1","name":"Brisa"}],
               "stallions":[{"id":"s0","name":"Sol"},{"id":"s1","name":"Viento"},{"id":"s2","name":"Trueno"}])"
        + (tail.isEmpty() ? QByteArray() : "," + tail) + "}";
}

// Several rows fix the order of the checks by holding two faults at once. A wrong format is
// reported before "mares":7 is looked at, and a wrong number of rows before the text cell "x".
// Indices in the messages count from 0, and a row must have one cell per stallion, here 3.
TEST(PedigreeCrossTableReading, EachFaultGivesItsMessage)
{
    const struct
    {
        const char *what;
        // The older form's F is reported as "F" even where the input spells the key "f".
        QByteArray json;
        std::string message; // a message ending in "…" is compared by its start
    } cases[] = {
        {"a number", "5", "pedigree_crosses.json: neither list nor map"},
        {"a text", R"("pairs")", "pedigree_crosses.json: neither list nor map"},
        {"no format", R"({"mares":[]})", "pedigree_crosses.json: unknown format \"null\""},
        {"other format", R"({"format":"pedigree_crosses/v3"})",
         "pedigree_crosses.json: unknown format \"pedigree_crosses/v3\""},
        {"format before anything else", R"({"format":"v1","mares":7})", "pedigree_crosses.json: unknown format \"v1\""},
        {"too few rows", v2(R"("layout":"matrix","f":[[0.1,null,null]])"), "pedigree_crosses v2: 1 F rows for 2 mares"},
        {"rows counted before cells", v2(R"("f":[["x"]])"), "pedigree_crosses v2: 1 F rows for 2 mares"},
        {"a short row", v2(R"("f":[[0.1,null,null],[0.2]])"), "pedigree_crosses v2: row 1 has 1 cols, want 3"},
        {"a long row", v2(R"("f":[[0.1,null,null,0],[0,0,0]])"), "pedigree_crosses v2: row 0 has 4 cols, want 3"},
        {"a cell that is text", v2(R"("f":[[0.1,null,null],[0,"0.2",0]])"),
         "pedigree_crosses.json.f[1][1]: expected a number or null, got text \"0.2\""},
        {"a row that is not an array", v2(R"("f":[[0.1,null,null],5])"),
         "pedigree_crosses.json.f[1]: expected an array, got 5"},
        {"a mare that is not an object", R"({"format":"pedigree_crosses/v2","mares":[{"id":"m0"},"m1"]})",
         "pedigree_crosses.json.mares[1]: expected an object, got text \"m1\""},
        {"stallions not an array", R"({"format":"pedigree_crosses/v2","stallions":{}})",
         "pedigree_crosses.json.stallions: expected an array, got an object"},
        {"a short pair", v2(R"("pairs":[[0,1,0.1],[1,2]])"),
         "pedigree_crosses.json.pairs[1]: expected [mare, stallion, F], got 2 elements"},
        {"a pair index that is text", v2(R"("pairs":[["0",1,0.1]])"),
         "pedigree_crosses.json.pairs[0][0]: expected an index, got text \"0\""},
        {"a pair outside the mares", v2(R"("pairs":[[2,0,0.1]])"),
         "pedigree_crosses.json.pairs[0]: pair [2, 0] lies outside the 2 mares and 3 stallions"},
        {"a pair while there are no stallions",
         R"({"format":"pedigree_crosses/v2","mares":[{"id":"m"}],"pairs":[[0,0,0.1]]})",
         "pedigree_crosses.json.pairs[0]: pair [0, 0] lies outside the 1 mares and 0 stallions"},
        {"malformed", R"({"format":"pedigree_crosses/v2",)", "pedigree_crosses.json: malformed JSON…"},
        {"older form: a name that is not text", R"([{"stallion":"S","mare":7,"F":0.1}])",
         "pedigree_crosses.json[0].mare: expected text, got 7"},
        {"older form: an F that is text", R"([{"stallion":"S","mare":"M","f":"0.1"}])",
         "pedigree_crosses.json[0].F: expected a number, got text \"0.1\""},
        {"older form: an element that is not an object", R"([{"stallion":"S"},[]])",
         "pedigree_crosses.json[1]: expected an object, got an array"},
    };
    for (const auto &c : cases) {
        const std::string error = readError(c.json);
        // The "…" takes three bytes in UTF-8, hence the 3 cut from the end. Only the start is
        // compared, so the rest of the reader's message may change freely.
        if (c.message.ends_with("…"))
            EXPECT_TRUE(error.starts_with(c.message.substr(0, c.message.size() - 3))) << c.what << ": " << error;
        else
            EXPECT_EQ(error, c.message) << c.what;
    }
}

// A malformed token in a cell or an index must not drop a pair silently.
TEST(PedigreeCrossTableReading, AMalformedTokenAnywhereNamesItsPlace)
{
    // The column is where the bad token begins, counted from 1. For nan in the matrix, the tail
    // starts at column 111 and ten characters precede the token, which gives 121. For the bad
    // escape it is the opening quote of the name, not the backslash. Even an ignored key is
    // checked for valid JSON, but its path stops at the key: "note", not "note.a[0]".
    const struct
    {
        const char *what;
        QByteArray json;
        std::string message;
    } cases[] = {
        {"nan in a matrix cell", v2(R"("f":[[0.1,nan,null],[0,0,0]])"),
         "pedigree_crosses.json.f[0][1]: malformed JSON (cannot read nan) at line 3, column 121"},
        {"nul in a matrix cell", v2(R"("f":[[0.1,null,nul],[0,0,0]])"),
         "pedigree_crosses.json.f[0][2]: malformed JSON (cannot read nul) at line 3, column 126"},
        {"tru in a pair index", v2(R"("pairs":[[0,tru,0.1]])"),
         "pedigree_crosses.json.pairs[0][1]: malformed JSON (cannot read tru) at line 3, column 123"},
        {"a bad escape in a mare's name", R"({"format":"pedigree_crosses/v2","mares":[{"id":"m0","name":"\q"}]})",
         "pedigree_crosses.json.mares[0].name: malformed JSON (cannot read \"\\q\") at line 1, column 60"},
        {"nul in a key the reader ignores", v2(R"("note":{"a":[nul]})"),
         "pedigree_crosses.json.note: malformed JSON (cannot read nul) at line 3, column 124"},
        {"older form: nan as F", R"([{"stallion":"S","mare":"M","F":nan}])",
         "pedigree_crosses.json[0].F: malformed JSON (cannot read nan) at line 1, column 33"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readError(c.json), c.message) << c.what;
}

TEST(PedigreeCrossTableReading, MatrixLookupsByIdentifier)
{
    // Mare 0 has a value only with stallion 2; stallion 1's column is empty.
    const auto table = PedigreeCrossTable::fromJson(v2(R"("layout":"matrix","f":[[null,null,0.0625],[0.03,null,0]])"));
    // Rows are mares and columns are stallions. Three of the six cells hold a number, and the zero
    // counts among them.
    EXPECT_TRUE(table.isDense());
    EXPECT_EQ(table.pairCount(), 3);
    // fById takes the mare first, whereas the name lookups take the stallion first; as all are
    // texts, a swap would compile and simply find nothing.
    EXPECT_EQ(table.fById("m0", "s2"), 0.0625);
    EXPECT_EQ(table.fById("m1", "s2"), 0.0) << "zero is a value";
    EXPECT_EQ(table.fById("m0", "s0"), std::nullopt);
    // An unknown identifier gives the same empty answer as a known pair without a value.
    EXPECT_EQ(table.fById("m9", "s2"), std::nullopt);
    EXPECT_EQ(table.fById("", ""), std::nullopt);
    EXPECT_TRUE(table.hasMareId("m0"));
    EXPECT_TRUE(table.hasStallionId("s0"));
    EXPECT_FALSE(table.hasStallionId("s1")) << "known, but without any pair";
    EXPECT_FALSE(table.hasStallionId("s9"));
    // Nulls are left out of these counts: mare 1 has 0.03 and 0, stallion 2 has 0.0625 and 0.
    EXPECT_EQ(table.marePairCount(1), 2u);
    EXPECT_EQ(table.stallionPairCount(2), 2u);
}

TEST(PedigreeCrossTableReading, LayoutFollowsTheKeysWhenNotGiven)
{
    // Without a "layout" key, the presence of "f" or "pairs" decides how the table is read.
    const auto fromF = PedigreeCrossTable::fromJson(v2(R"("f":[[0.1,null,null],[null,null,null]])"));
    EXPECT_TRUE(fromF.isDense());
    EXPECT_EQ(fromF.pairCount(), 1);

    // Four entries leave two pairs: the null is skipped, the two for [0,2] become one, and [1,1]
    // stands. Elements after the third are ignored, while fewer than three are an error.
    const auto pairs =
        PedigreeCrossTable::fromJson(v2(R"("pairs":[[1,0,null],[0,2,0.1],[0,2,0.2],[1,1,0.05,"extra"]])"));
    EXPECT_FALSE(pairs.isDense());
    EXPECT_EQ(pairs.pairCount(), 2) << "a null F is skipped and does not count";
    EXPECT_EQ(pairs.fById("m0", "s2"), 0.2) << "the later entry replaces the earlier";
    EXPECT_EQ(pairs.fById("m1", "s0"), std::nullopt);
    EXPECT_EQ(pairs.fById("m1", "s1"), 0.05);

    // Any layout other than "matrix" reads the pairs, even with an f present (and broken).
    const auto named = PedigreeCrossTable::fromJson(v2(R"("layout":"sparse","f":"ignored","pairs":[[1,1,0.3]])"));
    EXPECT_FALSE(named.isDense());
    EXPECT_EQ(named.fById("m1", "s1"), 0.3);

    // Only the format is required; absent lists count as empty.
    const auto nothing = PedigreeCrossTable::fromJson(R"({"format":"pedigree_crosses/v2"})");
    EXPECT_EQ(nothing.pairCount(), 0);
    EXPECT_EQ(nothing.mareCount(), 0);
}

TEST(PedigreeCrossTableReading, OlderFormBuildsPartiesFromIdAndName)
{
    // Several spellings of a key are accepted. stallion_id goes before stallionId, but a null one
    // gives way to the next, so the third object gets "s2". A number as identifier is turned into
    // text, 5 into "5".
    const auto table = PedigreeCrossTable::fromJson(R"([
      {"stallion_id":"s1","stallionId":"ignored","stallion":"Sol","mare_id":"m1","mare":"Luna","F":0.1},
      {"stallionId":"s1","stallion_name":"Sol","mareId":"m1","mare_name":"Luna","f":0.2},
      {"stallion_id":null,"stallionId":"s2","stallionName":"Viento","mare_id":"m1","mareName":"Luna Nueva","expectedF":0.3},
      {"stallion_id":5,"stallion":"Cinco","mare_id":"m2","mare":"Brisa"}
    ])");
    EXPECT_FALSE(table.isDense());
    // Parties are told apart by identifier and name together, and are listed in the order they
    // first appear.
    EXPECT_EQ(table.mareIds(), (QStringList{"m1", "m1", "m2"})) << "one id with two names is two mares";
    EXPECT_EQ(table.mareNames(), (QStringList{"Luna", "Luna Nueva", "Brisa"}));
    EXPECT_EQ(table.stallionIds(), (QStringList{"s1", "s2", "5"}));
    EXPECT_EQ(table.pairCount(), 3);
    // Indices are mare, then stallion, in the order of the lists above; the first two objects both
    // name Luna and Sol and share this cell.
    EXPECT_EQ(table.cell(0, 0), 0.2) << "the second object for the same pair wins";
    EXPECT_EQ(table.cell(1, 1), 0.3);
    EXPECT_EQ(table.cell(2, 2), 0.0) << "no F key gives 0";
    // Identifiers repeat across the two "Luna" mares: the later index wins.
    EXPECT_EQ(table.fById("m1", "s2"), 0.3);
}

TEST(PedigreeCrossTable, NameKeysFindPairs)
{
    // The lookups below expect keys already in this form, not names as typed.
    EXPECT_EQ(nameKey(u"  Pampa ALTA \t"), u"pampa alta");
    const auto table = PedigreeCrossTable::fromJson(R"({"format":"pedigree_crosses/v2",
      "mares":[{"id":"m0","name":"Luna"},{"id":"m1","name":" LUNA "},{"id":"m2","name":"  "}],
      "stallions":[{"id":"s0","name":"Sol"},{"id":"s1","name":"Viento"}],
      "f":[[0.1,null],[0.2,null],[0.3,0.4]]})");
    // Two mares share the key "luna": the last pair with a value wins.
    const auto cross = table.lookupByNameKeys("sol", "luna");
    // Asserted because the lines below read through the optional.
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->mareId, u"m1");
    // The cross gives the name as it stands in the file, blanks and capitals included; only the
    // key is normalised.
    EXPECT_EQ(cross->mareName, u" LUNA ");
    EXPECT_EQ(cross->stallionName, u"Sol");
    EXPECT_EQ(cross->expectedF, 0.2);
    // Both "luna" rows are null for Viento. His one value, 0.4, is with the mare whose name is
    // blank, yet hasStallionNk still finds him.
    EXPECT_FALSE(table.lookupByNameKeys("viento", "luna"));
    EXPECT_FALSE(table.hasPairNk("viento", "luna"));
    EXPECT_TRUE(table.hasPairNk("sol", "luna"));
    EXPECT_FALSE(table.lookupByNameKeys("sol", "")) << "blank names are not indexed";
    EXPECT_FALSE(table.hasMareNk(""));
    EXPECT_TRUE(table.hasStallionNk("viento"));
    EXPECT_FALSE(table.hasStallionNk("nobody"));
    EXPECT_TRUE(table.hasMareNk("luna"));
}

TEST(PedigreeCrossTable, RiskBands)
{
    // A value on a bound belongs to the higher band. The bounds 1/32, 1/16 and 1/8 are exact in
    // binary, so those rows test the very edge; each has a neighbour just below it.
    const struct
    {
        double f;
        const char *level;
    } cases[] = {
        {0.0, "low"},         {0.03124, "low"},          {0.03125, "moderate"},
        {0.0624, "moderate"}, {0.0625, "moderate-high"}, {0.0929, "moderate-high"},
        {0.093, "high"},      {0.1249, "high"},          {0.125, "very high"},
        {0.5, "very high"},
    };
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces. Only the last field, F, is filled in, since the band depends on nothing else.
    for (const auto &c : cases)
        EXPECT_EQ((PedigreeCross{{}, {}, {}, {}, c.f}.riskLevel()), QLatin1StringView(c.level)) << c.f;
}

TEST(PedigreeCrossTable, TheEmptyTableAnswersNothing)
{
    // Identifier and name lookups must work on a table that was never read from JSON, and find
    // nothing.
    const PedigreeCrossTable &empty = PedigreeCrossTable::empty();
    EXPECT_EQ(empty.pairCount(), 0);
    EXPECT_FALSE(empty.isDense());
    EXPECT_FALSE(empty.fById("m", "s"));
    EXPECT_FALSE(empty.hasMareId("m"));
    EXPECT_FALSE(empty.lookupByNameKeys("s", "m"));
}

} // namespace
} // namespace sorvane
