/*
 * Checks how career and breed records are read from JSON and what the career methods derive from
 * them, such as the class label, the span of years and the match count to show. Career tests pass
 * small objects through the career helper; breed tests start from one sample group, used whole,
 * altered in one spot, or joined with a second group. The failing reads compare the full message,
 * so they also fix the path by which a bad key is named.
 */
#include "data/data_file_readers.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using test::errorOf;

// Wraps the object as the only entry of a careers file, so each test goes through the real reader;
// the text given must be a complete JSON object.
CareerStats career(const char *json)
{
    return readCareers(QByteArray("{\"h\":") + json + "}").value(QStringLiteral("h"));
}

TEST(CareerStats, ClassRanksAndLabels)
{
    // Codes are matched with their case: "TC" has rank 5, but "tc" is treated like the unknown
    // "XX", with rank 0 and the code itself as label. Only a record without a code gets the dash.
    const struct
    {
        const char *code;
        int rank;
        const char16_t *label;
    } cases[] = {
        {"TC", 5, u"Triple Corona"},
        {"CL", 4, u"Clasificación"},
        {"EI", 4, u"Internacional"},
        {"AHG", 4, u"Argentine HG"},
        {"IHG", 3, u"Intern. HG"},
        {"MJ", 2, u"Medium Goal"},
        {"AMG", 2, u"Arg. Medium"},
        {"LG", 1, u"Low Goal"},
        {"tc", 0, u"tc"},
        {"XX", 0, u"XX"},
    };
    for (const auto &c : cases) {
        const CareerStats s = career((std::string(R"({"maxClassCode":")") + c.code + "\"}").c_str());
        EXPECT_EQ(s.maxClassRank(), c.rank) << c.code;
        EXPECT_EQ(s.maxClassLabel(), QString::fromUtf16(c.label)) << c.code;
    }
    EXPECT_EQ(career("{}").maxClassRank(), 0);
    EXPECT_EQ(career("{}").maxClassLabel(), u"—");
}

TEST(CareerStats, SpanAndShownMatches)
{
    // A career counts as estimated only when the mode is "season_level" and an expected number is
    // present; the last case has the mode alone and shows its plain count of 12. An expected 40.7
    // is cut to 40, not rounded. A span needs both years, and equal years are written once.
    const struct
    {
        const char *json;
        const char16_t *span;
        bool estimated;
        int matches, elite;
    } cases[] = {
        {"{}", u"—", false, 0, 0},
        {R"({"firstYear":2019,"lastYear":2019})", u"2019", false, 0, 0},
        {R"({"firstYear":2015,"lastYear":2019})", u"2015 – 2019", false, 0, 0},
        {R"({"firstYear":2015})", u"—", false, 0, 0},
        {R"({"obsMode":"season_level","nMatchesExpected":40.7,"nMatches":12,"nEliteMatchesExpected":9,"nEliteMatches":2})",
         u"—", true, 40, 9},
        {R"({"obsMode":"match_level","nMatchesExpected":40,"nMatches":12})", u"—", false, 12, 0},
        {R"({"nMatchesExpected":40,"nMatches":12})", u"—", false, 12, 0},
        {R"({"obsMode":"season_level","nMatches":12})", u"—", false, 12, 0},
    };
    for (const auto &c : cases) {
        const CareerStats s = career(c.json);
        EXPECT_EQ(s.careerSpan(), QString::fromUtf16(c.span)) << c.json;
        EXPECT_EQ(s.isEstimated(), c.estimated) << c.json;
        EXPECT_EQ(s.matchesShown(), c.matches) << c.json;
        EXPECT_EQ(s.eliteMatchesShown(), c.elite) << c.json;
    }
}

TEST(CareerStats, ReadsTypesAsDeclared)
{
    // Fractions are cut for ps (63.8 gives 63) and ageAtDebut (4.9 gives 4) but kept for tcs. An
    // absent clMatches reads as 0, while an absent nAwards stays empty.
    const CareerStats s = career(R"({"ps":63.8,"tcs":71.25,"tcEver":true,"tcsTop10":"true","tcsFewMatches":1,
                                     "tcMatches":4,"careerConsistency":0.5,"ageAtDebut":4.9,"yearsPlayed":"2015-2019"})");
    EXPECT_EQ(s.ps, 63);
    EXPECT_EQ(s.tcs, 71.25);
    EXPECT_TRUE(s.tcEver);
    EXPECT_FALSE(s.tcsTop10) << "only the JSON value true is a true flag";
    EXPECT_FALSE(s.tcsFewMatches);
    EXPECT_EQ(s.tcMatches, 4);
    EXPECT_EQ(s.clMatches, 0);
    EXPECT_EQ(s.ageAtDebut, 4);
    EXPECT_FALSE(s.nAwards.has_value());

    // Unlike ps, nMatches refuses a fraction instead of cutting it. A null tcMatches is accepted,
    // so the error in that case comes from clMatches. A key with a space is written in brackets
    // and quotes in the path, a plain one after a dot.
    const struct
    {
        const char *json;
        std::string message;
    } errors[] = {
        {R"({"h":{"nMatches":12.5}})", "careers.json.h.nMatches: expected an integer, got 12.5"},
        {R"({"h":{"ps":"60"}})", "careers.json.h.ps: expected a number, got text \"60\""},
        {R"({"h":{"maxClassCode":4}})", "careers.json.h.maxClassCode: expected text, got 4"},
        {R"({"h":{"tcMatches":null,"clMatches":1.5}})", "careers.json.h.clMatches: expected an integer, got 1.5"},
        {R"({"pampa alta":[]})", "careers.json[\"pampa alta\"]: expected an object, got an array"},
        {R"([])", "careers.json: expected an object, got an array"},
    };
    for (const auto &e : errors)
        EXPECT_EQ(errorOf([&] { readCareers(e.json); }), e.message) << e.json;
}

// Other tests replace exact fragments of this text and expect an error at a certain line of it, so
// its spelling, spacing and line breaks all matter. A fragment that no longer occurs would leave
// the text unchanged and the expected error would not arise.
constexpr char kGroup[] = R"([{"prefix":"LP","totalHorses":2,
  "horses":[{"id":"a","name":"A","sex":"M","birthYear":2010,"inbreedingPed":0.03},
            {"id":"b","name":"B","sex":"mare","career":null},
            {"id":"c","name":"C","sex":"X","career":{"ps":40}}],
  "sires":[{"name":"Sol","sraId":"S1","nOffspring":3,"offspringMeanPs":41.5,"nOffspringWithPs":2.9,
            "offspring":[{"name":"A","maxClassCode":"TC","tcEver":true,"nMatches":57,"ps":50.5,
                          "birthYear":2010.6,"nPlayers":3,"maxRiderHcp":9.5,"careerSeasons":5,
                          "tcs":70,"tcsMatches":12,"nMatchesShown":57,"obsMode":"match_level"}]}],
  "dams":[{"name":"Luna","offspring":[]}]}])";

TEST(BreedReading, ReadsGroupsHorsesAndCards)
{
    const auto groups = readBreed(kGroup);
    ASSERT_EQ(groups.size(), 1u);
    const BreedGroup &g = groups[0];
    ASSERT_EQ(g.horses.size(), 3u);
    EXPECT_TRUE(g.horses[0].isMale());
    EXPECT_TRUE(g.horses[1].isFemale());
    EXPECT_FALSE(g.horses[2].isMale());
    EXPECT_FALSE(g.horses[2].isFemale());
    EXPECT_EQ(g.horses[0].inbreedingPed, 0.03);
    EXPECT_FALSE(g.horses[1].career.ps.has_value()) << "a null career is an empty one";
    EXPECT_EQ(g.horses[1].career.maxClassLabel(), u"—");
    EXPECT_EQ(g.horses[1].career.careerSpan(), u"—");
    EXPECT_EQ(g.horses[1].career.matchesShown(), 0);
    EXPECT_EQ(g.horses[2].career.ps, 40);

    const ProgenitorCard &sol = g.sires.at(0);
    // The count comes from its own key and not from the list: Sol states 3 offspring but lists
    // one. Where the key is absent, as for tcOffspring here and nOffspring of Luna, the count is
    // 0.
    EXPECT_EQ(sol.nOffspring, 3);
    EXPECT_EQ(sol.tcOffspring, 0);
    EXPECT_EQ(sol.nOffspringWithPs, 2);
    EXPECT_EQ(sol.offspringMeanPs, 41.5);
    const OffspringSummary &row = sol.offspring.at(0);
    // An offspring row cuts 2010.6 to 2010, whereas the birth year of a horse in the group must be
    // a whole number; the next test expects 2010.5 to be refused there.
    EXPECT_EQ(row.birthYear, 2010);
    EXPECT_TRUE(row.tcEver);
    EXPECT_EQ(row.maxRiderHcp, 9.5);
    EXPECT_EQ(g.dams.at(0).nOffspring, 0);
    EXPECT_FALSE(g.dams.at(0).offspringMeanPs.has_value());
}

TEST(BreedReading, NamesTheBadKey)
{
    // QByteArray::replace changes every occurrence, so each fragment has to be long enough to hit
    // one place. The comma in "birthYear":2010, keeps the offspring's 2010.6 out of it.
    const auto replaced = [](const char *from, const char *to) {
        QByteArray json(kGroup);
        json.replace(from, to);
        return json;
    };
    // Even 57.0 is refused for nMatches, so the way the number is written counts, not only its
    // value. The tcsMatches message asks for a number rather than an integer.
    const struct
    {
        QByteArray json;
        std::string message;
    } cases[] = {
        {"{}", "breed.json: expected an array, got an object"},
        {replaced(R"("prefix":"LP")", R"("prefix":7)"), "breed.json[0].prefix: expected text, got 7"},
        {replaced(R"("totalHorses":2)", R"("totalHorses":2.5)"),
         "breed.json[0].totalHorses: expected an integer, got 2.5"},
        {replaced(R"("horses":[)", R"("horsez":[)"), "breed.json[0].horses: required key is missing"},
        {replaced(R"("dams":[{"name":"Luna","offspring":[]}])", R"("dams":{"x":1})"),
         "breed.json[0].dams: expected an array, got an object"},
        {replaced(R"("id":"b")", R"("id":["b"])"), "breed.json[0].horses[1].id: expected text, got an array"},
        {replaced(R"("career":null)", R"("career":[])"),
         "breed.json[0].horses[1].career: expected an object, got an array"},
        {replaced(R"("career":{"ps":40})", R"("career":{"ps":"40"})"),
         "breed.json[0].horses[2].career.ps: expected a number, got text \"40\""},
        {replaced(R"("birthYear":2010,)", R"("birthYear":2010.5,)"),
         "breed.json[0].horses[0].birthYear: expected an integer, got 2010.5"},
        {replaced(R"("nOffspring":3)", R"("nOffspring":3.5)"),
         "breed.json[0].sires[0].nOffspring: expected an integer, got 3.5"},
        {replaced(R"("sraId":"S1")", R"("sraId":1)"), "breed.json[0].sires[0].sraId: expected text, got 1"},
        {replaced(R"(,"offspring":[])", ""), "breed.json[0].dams[0].offspring: required key is missing"},
        {replaced(R"("nMatches":57)", R"("nMatches":57.0)"),
         "breed.json[0].sires[0].offspring[0].nMatches: expected an integer, got 57.0"},
        {replaced(R"("ps":50.5)", R"("ps":"50")"),
         "breed.json[0].sires[0].offspring[0].ps: expected a number, got text \"50\""},
        {replaced(R"("tcsMatches":12)", R"("tcsMatches":[])"),
         "breed.json[0].sires[0].offspring[0].tcsMatches: expected a number, got an array"},
        {replaced(R"({"name":"A","maxClassCode")", R"({"maxClassCode")"),
         "breed.json[0].sires[0].offspring[0].name: required key is missing"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { readBreed(c.json); }), c.message) << c.json.toStdString();
}

// Several groups, each read from its own text: the records of every group in
// file order, texts with brackets, quotes and escapes intact, and the messages
// of a reading of the whole document, whose layout problems come before any
// record's.
TEST(BreedReading, ReadsEveryGroupOfTheFile)
{
    // The bracket in the prefix, the brace in the id and the escaped quotes in the name would each
    // mislead a split that looked at brackets without following strings.
    const QByteArray second = R"({"prefix":"Q]","horses":[{"id":"q}","name":"Qu \"[ote\"\\","sex":"F"}],
                                  "sires":[],"dams":[]})";
    // Dropping the last character of the sample removes its closing bracket, so that a second
    // group can be appended to the same array.
    const QByteArray file = QByteArray(kGroup).chopped(1) + ",\n " + second + " ]\n";
    const auto groups = readBreed(file);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].horses.size(), 3u);
    EXPECT_EQ(groups[0].sires.at(0).name, u"Sol");
    ASSERT_EQ(groups[1].horses.size(), 1u);
    EXPECT_EQ(groups[1].horses[0].id, u"q}");
    EXPECT_EQ(groups[1].horses[0].name, uR"(Qu "[ote"\)");
    EXPECT_TRUE(readBreed(" [ ] ").empty());

    // Each of these has one record with a wrong type but is still well-formed JSON, which lets the
    // cases below tell record errors from layout errors.
    const QByteArray badSecond = QByteArray(second).replace(R"("sex":"F")", R"("sex":5)");
    const QByteArray badFirst = QByteArray(kGroup).replace(R"("prefix":"LP")", R"("prefix":7)").chopped(1);
    // Stray text after the array is reported although the first group also has a bad prefix, while
    // a 7 in place of a group is no layout problem, so there the bad prefix comes first. Column 58
    // depends on the indentation inside the second group's raw string: 34 spaces, 21 characters of
    // JSON, the bracket and a space come before the x.
    const struct
    {
        QByteArray json;
        std::string message;
    } cases[] = {
        {QByteArray(kGroup).chopped(1) + "," + badSecond + "]", "breed.json[1].horses[0].sex: expected text, got 5"},
        {badFirst + "," + second + "]", "breed.json[0].prefix: expected text, got 7"},
        {badFirst + "," + second + "] x",
         "breed.json: malformed JSON (The JSON document has an improper structure: missing or superfluous commas, "
         "braces, missing keys, etc.) at line 10, column 58"},
        {badFirst + "," + QByteArray(second).replace("\"Q]\"", "\"Q]") + "]",
         "breed.json: malformed JSON (A string is opened, but never closed.)"},
        {badFirst + ",7]", "breed.json[0].prefix: expected text, got 7"},
        {QByteArray(kGroup).chopped(1) + ",7]", "breed.json[1]: expected an object, got 7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { readBreed(c.json); }), c.message) << c.json.toStdString();
}

} // namespace
} // namespace sorvane
