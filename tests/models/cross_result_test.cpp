/*
 * Checks how readCrosses turns the text of crosses.json into CrossResult values, and which message
 * a bad file gives. Most tests splice members into a single valid cross through cross(), then look
 * at the fields or pass the call to errorOf and compare the whole message, with its path and, for
 * malformed tokens, its column. The later tests read several crosses at once, or use the text pool
 * directly, because names and member lists are shared between crosses and sharing must not change
 * what is read.
 */
#include "data/data_file_readers.h"
#include "models/cross_result_stream.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using test::errorOf;

// The extra text goes straight after the score, so it must be empty or start with a comma. The
// fixed part before it is 45 characters long, and the columns expected in the malformed token test
// count from there: changing a name or the score here shifts them all.
CrossResult cross(const std::string &extra)
{
    return readCrosses(QByteArray::fromStdString(R"([{"stallion":"Sol","mare":"Luna","score":72.9)" + extra + "}]"))
        .at(0);
}

// An absent part gives 50 for raw components and the sibling score, 0 for the penalty and total,
// and an empty optional, map or list elsewhere.
TEST(CrossReading, MissingPartsTakeTheirDefaults)
{
    const CrossResult c = cross("");
    // The fraction is cut off, not rounded: 72.9 reads as 72, not 73.
    EXPECT_EQ(c.score, 72);
    EXPECT_EQ(c.scoreComponents.tcRaw, 50);
    EXPECT_EQ(c.scoreComponents.mstnRaw, 50);
    EXPECT_EQ(c.scoreComponents.diversityRaw, 50);
    EXPECT_EQ(c.scoreComponents.bsiRaw, 50);
    EXPECT_EQ(c.scoreComponents.drd3Raw, 50);
    EXPECT_EQ(c.scoreComponents.diseasePenalty, 0);
    EXPECT_EQ(c.siblings.total, 0);
    EXPECT_EQ(c.siblings.tcScore, 50);
    EXPECT_FALSE(c.inbreedingDelta.has_value());
    EXPECT_FALSE(c.expectedMean.has_value());
    EXPECT_FALSE(c.relationship.has_value());
    EXPECT_TRUE(c.mstn.isEmpty());
    EXPECT_TRUE(c.reasons.isEmpty());
    EXPECT_TRUE(c.reasonCodes.empty());

    // A null part must read like an absent one, without a type error.
    const CrossResult nulls = cross(R"(,"scoreComponents":null,"siblings":null,"mstn":null,"bsi":null)");
    EXPECT_EQ(nulls.scoreComponents.tcRaw, 50);
    EXPECT_EQ(nulls.siblings.tcScore, 50);
    EXPECT_TRUE(nulls.mstn.isEmpty());
}

TEST(CrossReading, ReadsEveryPart)
{
    // The four reason codes cover the accepted forms: a number and a text as value, an entry
    // without a code, and a number as code.
    const CrossResult c = cross(R"(,
      "bsi":{"distribution":{"1":0.1,"5":0.9},"expectedMean":4.6},
      "scoreComponents":{"tc_raw":70,"mstn_raw":80.5,"diversity_raw":60,"bsi_raw":55,"drd3_raw":40,
                         "diseasePenalty":-5,"uncappedScore":61.5},
      "mstn":{"sprinter":null,"intermedio":0.5,"fondista":0.5},
      "inbreedingDelta":-1.25,"expectedInbreeding":0.1,"expectedPedigreeF":0.0625,
      "riskLevel":"low","diversityImpact":"good",
      "coat":{"alazan":0.25,"zainoPuro":0.75,"claro":1},
      "dw20":{"libre":1},"sabiano":{"x":0},"fibrosis":{"portador":0.5},"wffs":{"portador++":0.25},
      "reasons":["line one"],
      "reasonCodes":[{"code":"deltaReduces","v":1.5},{"code":"sibTc","v":"3"},{"v":null},{"code":7}],
      "siblings":{"reliable":[{"name":"A","class":"TC","cs":60,"nMatches":40,"tcEver":true,"ghost":false}],
                  "fewResults":[],"neverPlayed":["B"],"ghostCount":1,"tcScore":80,"total":4.8},
      "relationship":{"code":"full_sibs","pedigreeNotation":"1x1","equivalent":null,"phi":0.25,
                      "source":"pedigree","gate":"cap","closeRelative":true})");
    EXPECT_EQ(c.bsiDistribution.value(u"5"), 0.9);
    EXPECT_EQ(c.expectedMean, 4.6);
    EXPECT_EQ(c.scoreComponents.mstnRaw, 80.5);
    EXPECT_EQ(c.scoreComponents.diseasePenalty, -5);
    // contains() and value() answer different questions: a null member is there but has no value,
    // while a name that was not written is not there at all.
    EXPECT_TRUE(c.mstn.contains(u"sprinter"));
    EXPECT_FALSE(c.mstn.value(u"sprinter").has_value()) << "a null member is present with no value";
    EXPECT_EQ(c.mstn.value(u"intermedio"), 0.5);
    EXPECT_FALSE(c.mstn.contains(u"other"));
    EXPECT_EQ(c.inbreedingDelta, -1.25);
    EXPECT_EQ(c.expectedPedigreeF, 0.0625);
    EXPECT_EQ(c.coat.value(u"claro"), 1.0);
    EXPECT_EQ(c.wffs.value(u"portador++"), 0.25);
    EXPECT_EQ(c.reasons, QStringList{QStringLiteral("line one")});
    // This must stop the test on a wrong size, because the lines below index the list up to 3.
    ASSERT_EQ(c.reasonCodes.size(), 4u);
    EXPECT_EQ(c.reasonCodes[0].code, u"deltaReduces");
    EXPECT_EQ(c.reasonCodes[0].v, u"1.5");
    EXPECT_EQ(c.reasonCodes[1].v, u"3");
    // An entry without a code is kept with an empty code, so the later entries do not move up.
    EXPECT_EQ(c.reasonCodes[2].code, u"");
    EXPECT_FALSE(c.reasonCodes[2].v.has_value());
    EXPECT_EQ(c.reasonCodes[3].code, u"7");
    // Cut off like the score: 4.8 siblings read as 4.
    EXPECT_EQ(c.siblings.total, 4);
    EXPECT_EQ(c.siblings.tcScore, 80);
    ASSERT_TRUE(c.relationship.has_value());
    EXPECT_EQ(c.relationship->code, u"full_sibs");
    EXPECT_EQ(c.relationship->pedigreeNotation, u"1x1");
    EXPECT_FALSE(c.relationship->equivalent.has_value());
    EXPECT_EQ(c.relationship->phi, 0.25);
    EXPECT_EQ(c.relationship->gate, u"cap");
    // This value is written under scoreComponents in the JSON but ends up in the relationship.
    EXPECT_EQ(c.relationship->uncappedScore, 61.5);
}

// Unlike bsi or siblings, which report a type error for a wrong kind of value, a relationship that
// is a text or an array is dropped without an error.
TEST(CrossReading, RelationshipTakesTextFormsAndIgnoresNonObjects)
{
    EXPECT_FALSE(cross(R"(,"relationship":"full_sibs")").relationship.has_value());
    EXPECT_FALSE(cross(R"(,"relationship":[1])").relationship.has_value());
    // The text members also accept numbers and booleans and keep them as written: 2, 2.5 and true
    // become texts. The number phi is not as lenient; the type check test refuses "0.25" for it.
    const CrossResult c = cross(R"(,"relationship":{"code":2,"pedigreeNotation":2.5,"gate":true})");
    EXPECT_EQ(c.relationship->code, u"2");
    EXPECT_EQ(c.relationship->pedigreeNotation, u"2.5");
    EXPECT_EQ(c.relationship->gate, u"true");
    EXPECT_FALSE(c.relationship->phi.has_value());
    EXPECT_FALSE(c.relationship->uncappedScore.has_value());
}

// Only the gate "cap", exactly as written, caps the score; any other gate is
// a relatedness to watch and a relationship without a gate is neither.
TEST(CrossRelationshipGate, OnlyTheExactCapGateCaps)
{
    // Case, a leading space, an empty text and a null all lead away from the cap, so a reader or a
    // comparison that trimmed or folded case would fail here.
    const struct
    {
        const char *relationship;
        bool capped;
    } cases[] = {
        {R"({"code":"full_sibs","gate":"cap"})", true},
        {R"({"gate":"watch"})", false},
        {R"({"gate":"Cap"})", false},
        {R"({"gate":" cap"})", false},
        {R"({"gate":""})", false},
        {R"({"gate":null})", false},
        {R"({"code":"full_sibs"})", false},
    };
    for (const auto &c : cases) {
        const CrossResult read = cross(std::string(R"(,"relationship":)") + c.relationship);
        // A gate alone is enough for a relationship to exist. The check has to come before
        // isCapped(), since reading through an empty optional is undefined.
        ASSERT_TRUE(read.relationship.has_value()) << c.relationship;
        EXPECT_EQ(read.relationship->isCapped(), c.capped) << c.relationship;
    }
}

// Each wrong value must be reported with its full path, what was expected and what was found.
// Found texts are quoted, while numbers and booleans stand bare, so "50" and 50 can be told apart
// in the message.
TEST(CrossReading, EveryTypedKeyIsChecked)
{
    const struct
    {
        std::string extra;
        // The path form depends on the member name: the class 3 appears as ["3"], while names such
        // as curioso follow a dot. Map members accept a number or null, and their messages say so.
        std::string message;
    } cases[] = {
        {R"(,"bsi":[])", "crosses.json[0].bsi: expected an object, got an array"},
        {R"(,"bsi":{"expectedMean":"4"})", "crosses.json[0].bsi.expectedMean: expected a number, got text \"4\""},
        {R"(,"bsi":{"distribution":{"3":"x"}})",
         "crosses.json[0].bsi.distribution[\"3\"]: expected a number or null, got text \"x\""},
        {R"(,"scoreComponents":{"tc_raw":"50"})",
         "crosses.json[0].scoreComponents.tc_raw: expected a number, got text \"50\""},
        {R"(,"scoreComponents":{"uncappedScore":[]})",
         "crosses.json[0].scoreComponents.uncappedScore: expected a number, got an array"},
        {R"(,"scoreComponents":5)", "crosses.json[0].scoreComponents: expected an object, got 5"},
        {R"(,"mstn":[0.5])", "crosses.json[0].mstn: expected an object, got an array"},
        {R"(,"temperament":{"curioso":true})",
         "crosses.json[0].temperament.curioso: expected a number or null, got true"},
        {R"(,"inbreedingDelta":"1")", "crosses.json[0].inbreedingDelta: expected a number, got text \"1\""},
        {R"(,"expectedInbreeding":"1")", "crosses.json[0].expectedInbreeding: expected a number, got text \"1\""},
        {R"(,"riskLevel":3)", "crosses.json[0].riskLevel: expected text, got 3"},
        {R"(,"diversityImpact":{})", "crosses.json[0].diversityImpact: expected text, got an object"},
        {R"(,"sabiano":{"a":"b"})", "crosses.json[0].sabiano.a: expected a number or null, got text \"b\""},
        {R"(,"reasons":[1])", "crosses.json[0].reasons[0]: expected text, got 1"},
        {R"(,"reasons":"x")", "crosses.json[0].reasons: expected an array, got text \"x\""},
        {R"(,"reasonCodes":["deltaHigh"])",
         "crosses.json[0].reasonCodes[0]: expected an object, got text \"deltaHigh\""},
        {R"(,"siblings":{"total":"3"})", "crosses.json[0].siblings.total: expected a number, got text \"3\""},
        {R"(,"siblings":{"reliable":[{"tcEver":1}]})",
         "crosses.json[0].siblings.reliable[0].tcEver: expected true or false, got 1"},
        {R"(,"siblings":{"neverPlayed":[null]})", "crosses.json[0].siblings.neverPlayed[0]: expected text, got null"},
        {R"(,"siblings":{"ghostCount":"2"})", "crosses.json[0].siblings.ghostCount: expected a number, got text \"2\""},
        {R"(,"relationship":{"phi":"0.25"})", "crosses.json[0].relationship.phi: expected a number, got text \"0.25\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { cross(c.extra); }), c.message) << c.extra;

    // These cases are whole documents because cross() already supplies stallion, mare and score,
    // the three keys that must be there. An object at the top level is reported without an index,
    // as there is no array to count in.
    const struct
    {
        const char *json;
        std::string message;
    } required[] = {
        {R"([{"mare":"L","score":1}])", "crosses.json[0].stallion: required key is missing"},
        {R"([{"stallion":"S","score":1}])", "crosses.json[0].mare: required key is missing"},
        {R"([{"stallion":"S","mare":"L"}])", "crosses.json[0].score: required key is missing"},
        {R"([{"stallion":"S","mare":"L","score":"high"}])",
         "crosses.json[0].score: expected a number, got text \"high\""},
        {R"([{"stallion":"S","mare":7,"score":1}])", "crosses.json[0].mare: expected text, got 7"},
        {R"({"stallion":"S"})", "crosses.json: expected an array, got an object"},
    };
    for (const auto &c : required)
        EXPECT_EQ(errorOf([&] { readCrosses(c.json); }), c.message) << c.json;
}

// The stream reader meets every token once; a malformed one, also in a key it
// does not keep, makes the file unavailable instead of reading as absent.
TEST(CrossReading, AMalformedTokenAnywhereNamesItsPlace)
{
    // Columns count from 1 and point at the first character of the bad token. In the first case
    // the extra text starts at column 46, the brace is at 54, "sprinter" fills 55 to 64, the colon
    // is at 65 and nan starts at 66.
    const struct
    {
        std::string extra;
        // For a key that is not kept the path stops at that key: the bad token in notKept lies
        // inside a[1], but the message names notKept alone. In the last case the first
        // relationship is merely ignored, and the malformed repeat still fails the read.
        std::string message;
    } cases[] = {
        {R"(,"mstn":{"sprinter":nan})",
         "crosses.json[0].mstn.sprinter: malformed JSON (cannot read nan) at line 1, column 66"},
        {R"(,"coat":{"alazan":nul})",
         "crosses.json[0].coat.alazan: malformed JSON (cannot read nul) at line 1, column 64"},
        {R"(,"reasons":["\q"])",
         "crosses.json[0].reasons[0]: malformed JSON (cannot read \"\\q\") at line 1, column 58"},
        {R"(,"siblings":{"reliable":[{"ghost":tru}]})",
         "crosses.json[0].siblings.reliable[0].ghost: malformed JSON (cannot read tru) at line 1, column 80"},
        {R"(,"notKept":{"a":[1,-]})", "crosses.json[0].notKept: malformed JSON (cannot read -) at line 1, column 65"},
        {R"(,"relationship":7,"relationship":nul)",
         "crosses.json[0].relationship: malformed JSON (cannot read nul) at line 1, column 79"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { cross(c.extra); }), c.message) << c.extra;

    // A type problem in an early cross does not hide a malformed token after it.
    EXPECT_EQ(errorOf([] { readCrosses(R"([{"stallion":1},{"stallion":"S","mare":"M","score":nul}])"); }),
              "crosses.json[1].score: malformed JSON (cannot read nul) at line 1, column 52");
}

// Members may come in any order; the problem reported is the first in the
// order the keys are checked, as if the reader looked them up one by one.
TEST(CrossReading, TheFirstProblemInCheckOrderWinsWhateverTheKeyOrder)
{
    // All three values have the wrong type and stand in reverse of the check order; stallion is
    // checked first, so it is the one reported.
    EXPECT_EQ(errorOf([] { readCrosses(R"([{"score":"x","mare":7,"stallion":5}])"); }),
              "crosses.json[0].stallion: expected text, got 5");
    EXPECT_EQ(errorOf([] { readCrosses(R"([{"coat":1,"stallion":"S","mare":"M","score":1,"bsi":2}])"); }),
              "crosses.json[0].bsi: expected an object, got 2");
    // A problem nested inside bsi also comes before one in coat, although coat stands earlier in
    // the text.
    EXPECT_EQ(
        errorOf([] { readCrosses(R"([{"stallion":"S","mare":"M","score":1,"coat":1,"bsi":{"expectedMean":"m"}}])"); }),
        "crosses.json[0].bsi.expectedMean: expected a number, got text \"m\"");
}

// A large map goes through a hash index; its answers must equal the short
// list's: file order, and a repeated class keeps its last value at its first place.
TEST(CrossReading, ALargeMapKeepsOrderAndTheLastOfARepeatedClass)
{
    // The loop writes c0 to c39 with their own numbers as values. Then c3 and c7 are repeated with
    // new values and c40 is new, so 43 written members make 41 entries.
    std::string members;
    for (int i = 0; i < 40; ++i)
        members += "\"c" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    members += R"("c3":null,"c7":0.5,"c40":1)";
    const ProbabilityMap map = cross(R"(,"coat":{)" + members + "}").coat;
    ASSERT_EQ(map.size(), 41);
    // The repeat leaves c3 at index 3, and its null replaces the 3 read before, so the name stays
    // present with no value. In the same way index 7 now holds 0.5.
    EXPECT_EQ(map.keyAt(3), u"c3");
    EXPECT_TRUE(map.contains(u"c3"));
    EXPECT_FALSE(map.value(u"c3").has_value());
    EXPECT_EQ(map.valueAt(7), 0.5);
    // The new class lands at index 40, which shows that the two repeats took no place of their
    // own.
    EXPECT_EQ(map.keyAt(40), u"c40");
}

// Each cross is parsed on its own, and a text with escapes is unescaped in
// the parser's buffer, which the next cross reuses: names met again must
// still read as written.
TEST(CrossReading, EscapedNamesRepeatedAcrossCrossesReadAsWritten)
{
    const std::vector<CrossResult> all = readCrosses(
        R"([{"stallion":"Aguar\u00e1 I","mare":"Luna","score":1},)"
        R"({"stallion":"Bravo\u00e9 I","mare":"Luna","score":1},)"
        R"({"stallion":"Aguar\u00e1 I","mare":"Bravo\u00e9 I","score":1}])");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].stallion, u"Aguará I");
    EXPECT_EQ(all[1].stallion, u"Bravoé I");
    EXPECT_EQ(all[2].stallion, u"Aguará I");
    EXPECT_EQ(all[2].mare, u"Bravoé I");
}

// The pool keys a text by its bytes; a text that viewed a buffer now gone
// (a parser's, moved on to the next cross) must still be found by its bytes.
TEST(CrossReading, TheTextPoolOutlivesTheBuffersItWasGivenTextsIn)
{
    // The document holds no names, so the texts given to the pool below cannot be found inside it.
    // It is declared before the pool and therefore outlives it.
    const QByteArray document = "[]";
    crosses_stream::TextPool pool(document);
    {
        // This string ends with the inner block, before the second lookup. If the pool kept a view
        // of it as its key, that lookup would compare against freed memory.
        const std::string unescaped = "Aguar\xc3\xa1 de los Campos I";
        EXPECT_EQ(pool.text(unescaped), u"Aguará de los Campos I");
    }
    const std::string again = "Aguar\xc3\xa1 de los Campos I";
    EXPECT_EQ(pool.text(again), u"Aguará de los Campos I");
}

// Maps with the same members share one list of names; a map with other
// members, another order or a null must still read as its own text says.
TEST(CrossReading, MapsWithSharedMemberListsKeepTheirOwnMembersAndValues)
{
    // Crosses A and C have the same members in the same order but other values, B has them
    // reversed, D has one of them and E has none.
    const std::vector<CrossResult> all = readCrosses(
        R"([{"stallion":"S","mare":"A","score":1,"dw20":{"libre":1,"portador":null}},)"
        R"({"stallion":"S","mare":"B","score":1,"dw20":{"portador":0.5,"libre":0}},)"
        R"({"stallion":"S","mare":"C","score":1,"dw20":{"libre":0.25,"portador":null}},)"
        R"({"stallion":"S","mare":"D","score":1,"dw20":{"libre":0.75}},)"
        R"({"stallion":"S","mare":"E","score":1,"dw20":{}}])");
    ASSERT_EQ(all.size(), 5u);
    struct Expected
    {
        // Keys and values are parallel lists and must have equal length: the size check below
        // looks at the keys, and the same index is then used for both.
        std::vector<const char16_t *> keys;
        std::vector<std::optional<double>> values;
    };
    const std::vector<Expected> expected = {
        {{u"libre", u"portador"}, {1.0, std::nullopt}},
        {{u"portador", u"libre"}, {0.5, 0.0}},
        {{u"libre", u"portador"}, {0.25, std::nullopt}},
        {{u"libre"}, {0.75}},
        {{}, {}},
    };
    for (std::size_t c = 0; c < expected.size(); ++c) {
        const ProbabilityMap &map = all[c].dw20;
        // A wrong size has to end the test here, since the inner loop indexes the expected lists
        // by the size of the map.
        ASSERT_EQ(map.size(), qsizetype(expected[c].keys.size())) << "cross " << c;
        for (qsizetype i = 0; i < map.size(); ++i) {
            EXPECT_EQ(map.keyAt(i), QStringView(expected[c].keys[std::size_t(i)])) << "cross " << c;
            EXPECT_EQ(map.valueAt(i), expected[c].values[std::size_t(i)]) << "cross " << c;
        }
    }
    EXPECT_FALSE(all[0].dw20.value(u"portador").has_value());
    EXPECT_TRUE(all[0].dw20.contains(u"portador"));
    // A written zero is a value and must not be taken for a null or an absent member.
    EXPECT_EQ(all[1].dw20.value(u"libre"), 0.0);
    EXPECT_FALSE(all[3].dw20.contains(u"portador"));
}

// Texts without escapes are read where they stand in the file; texts and
// member names with escapes must read exactly the same as written plainly.
TEST(CrossReading, EscapedTextsAndMemberNamesReadAsWrittenPlainly)
{
    const CrossResult c = readCrosses(R"([{"st\u0061llion":"Aguar\u00e1 \"II\"","mare":"Luna\\Sol","score":1,)"
                                      R"("coat":{"al\u0061zan":0.5,"claro":0.25},"reasons":["l\u00ednea","plain"]}])")
                              .at(0);
    EXPECT_EQ(c.stallion, u"Aguará \"II\"");
    // The JSON holds an escaped backslash and so does this literal; both stand for a single one.
    EXPECT_EQ(c.mare, u"Luna\\Sol");
    EXPECT_EQ(c.coat.value(u"alazan"), 0.5);
    EXPECT_EQ(c.coat.value(u"claro"), 0.25);
    EXPECT_EQ(c.reasons, (QStringList{QStringLiteral("línea"), QStringLiteral("plain")}));
}

} // namespace
} // namespace sorvane
