/*
 * Feeds JSON text to readHorses and checks both the resulting Horse values and the messages of
 * rejected input. The id, name and sex keys are required; the other keys tested may be missing,
 * and the derived labels and flags must cope with that. A bad value is reported with its file,
 * array index and key, so the messages are compared as text.
 */
#include "data/data_file_readers.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using test::errorOf;

TEST(HorseReading, ReadsEveryKeyAndKeepsAbsentValuesAbsent)
{
    // The first horse fills in the optional keys and adds an unknown one, which must not cause an
    // error. The second mixes null values with missing keys, and both must end up as empty
    // optionals.
    const auto horses = readHorses(R"([
      {"id":"pampa_alta","name":"Pampa Alta","sex":"mare","birthYear":2012,"sire":"Sol","dam":"Luna",
       "mstn":"sprinter","temperament":"curioso","inbreeding":0.12,"inbreedingPed":0.0625,"bsi":3,
       "coatAlazan":"zaino puro","coatZaino":"claro","hepaticFibrosis":"Libre","wffs":"Portador",
       "cs":72.9,"genotypeSource":"array","unknownKey":[1,2]},
      {"id":"b","name":"B","sex":"stallion","birthYear":null,"sire":null}
    ])");
    ASSERT_EQ(horses.size(), 2u);
    const Horse &a = horses[0];
    EXPECT_EQ(a.name, u"Pampa Alta");
    EXPECT_EQ(a.birthYear, 2012);
    EXPECT_EQ(a.inbreedingPed, 0.0625);
    EXPECT_EQ(a.bsi, 3.0);
    EXPECT_EQ(a.cs, 72) << "a real score is truncated toward zero";
    // The JSON holds the integer 3, but the label is written with one decimal.
    EXPECT_EQ(a.bsiLabel(), u"3.0");
    EXPECT_TRUE(a.isMare());
    EXPECT_TRUE(a.hasArrayGenomics());

    const Horse &b = horses[1];
    EXPECT_TRUE(b.isStallion());
    EXPECT_FALSE(b.birthYear.has_value());
    EXPECT_FALSE(b.sire.has_value());
    EXPECT_FALSE(b.inbreeding.has_value());
    EXPECT_FALSE(b.cs.has_value());
    EXPECT_EQ(b.bsiLabel(), u"—");
    // Without an mstn result neither genotype flag is set, whatever the source.
    EXPECT_FALSE(b.hasArrayGenomics());
    EXPECT_FALSE(b.isPcrMstnOnly());
}

TEST(HorseReading, DerivesSexAndGenotypeSourceFlags)
{
    // A horse with an mstn result counts as PCR-only when its source is mstn_pcr, and as
    // array-genotyped for the other sources here, including a missing one. The third case has the
    // PCR source but no result, so both flags stay false. Sex is matched exactly: "Stallion" and
    // "M" are read without error but make the horse neither stallion nor mare.
    const struct
    {
        const char *json;
        bool stallion, mare, pcrOnly, array;
    } cases[] = {
        {R"({"id":"a","name":"A","sex":"stallion","mstn":"sprinter"})", true, false, false, true},
        {R"({"id":"a","name":"A","sex":"mare","mstn":"sprinter","genotypeSource":"mstn_pcr"})", false, true, true,
         false},
        {R"({"id":"a","name":"A","sex":"Stallion","genotypeSource":"mstn_pcr"})", false, false, false, false},
        {R"({"id":"a","name":"A","sex":"M","mstn":"fondista","genotypeSource":"chip"})", false, false, false, true},
    };
    for (const auto &c : cases) {
        // readHorses expects an array, so the single object is wrapped in brackets.
        const Horse h = readHorses(QByteArray("[") + c.json + "]").at(0);
        EXPECT_EQ(h.isStallion(), c.stallion) << c.json;
        EXPECT_EQ(h.isMare(), c.mare) << c.json;
        EXPECT_EQ(h.isPcrMstnOnly(), c.pcrOnly) << c.json;
        EXPECT_EQ(h.hasArrayGenomics(), c.array) << c.json;
    }
}

TEST(HorseReading, NamesFileElementAndKeyOfEveryBadValue)
{
    // A valid first element, ending in a comma. The faulty element that follows it sits at index
    // 1, which shows that the reported index is the real position and not a fixed 0.
    const std::string ok = R"({"id":"x","name":"X","sex":"mare"},)";
    // A birth year must be written as an integer, so 2000.0 is refused although it is whole, and
    // one that is too large gets a message of its own. Both inbreeding values must lie within 0 to
    // 1. A null id is a wrong type and not a missing key, unlike a null in an optional key, which
    // reads as absent.
    const struct
    {
        std::string json;
        std::string message;
    } cases[] = {
        {"{}", "horses.json: expected an array, got an object"},
        {"[1]", "horses.json[0]: expected an object, got 1"},
        {"[" + ok + "[]]", "horses.json[1]: expected an object, got an array"},
        {"[{\"name\":\"X\",\"sex\":\"mare\"}]", "horses.json[0].id: required key is missing"},
        {"[" + ok + R"({"id":"x","sex":"mare"}])", "horses.json[1].name: required key is missing"},
        {R"([{"id":"x","name":"X"}])", "horses.json[0].sex: required key is missing"},
        {R"([{"id":5,"name":"X","sex":"mare"}])", "horses.json[0].id: expected text, got 5"},
        {R"([{"id":null,"name":"X","sex":"mare"}])", "horses.json[0].id: expected text, got null"},
        {R"([{"id":"x","name":"X","sex":"mare","birthYear":1999.5}])",
         "horses.json[0].birthYear: expected an integer, got 1999.5"},
        {R"([{"id":"x","name":"X","sex":"mare","birthYear":2000.0}])",
         "horses.json[0].birthYear: expected an integer, got 2000.0"},
        {R"([{"id":"x","name":"X","sex":"mare","birthYear":"1999"}])",
         "horses.json[0].birthYear: expected an integer, got text \"1999\""},
        {R"([{"id":"x","name":"X","sex":"mare","inbreeding":"0.1"}])",
         "horses.json[0].inbreeding: expected a number, got text \"0.1\""},
        {R"([{"id":"x","name":"X","sex":"mare","inbreeding":1e308}])",
         "horses.json[0].inbreeding: proportion 1e+308 is outside 0 to 1"},
        {R"([{"id":"x","name":"X","sex":"mare","inbreedingPed":-5}])",
         "horses.json[0].inbreedingPed: proportion -5 is outside 0 to 1"},
        {R"([{"id":"x","name":"X","sex":"mare","cs":true}])", "horses.json[0].cs: expected a number, got true"},
        {R"([{"id":"x","name":"X","sex":"mare","sire":3}])", "horses.json[0].sire: expected text, got 3"},
        {R"([{"id":"x","name":"X","sex":"mare","mstn":{}}])", "horses.json[0].mstn: expected text, got an object"},
        {R"([{"id":"x","name":"X","sex":"mare","wffs":[]}])", "horses.json[0].wffs: expected text, got an array"},
        {R"([{"id":"x","name":"X","sex":"mare","birthYear":99999999999}])",
         "horses.json[0].birthYear: integer 99999999999 is out of range"},
        {"[{\"id\":\"x\",", "horses.json: malformed JSON"},
        {"", "horses.json: the file is empty, expected a JSON document"},
    };
    for (const auto &c : cases) {
        const std::string message = errorOf([&] { readHorses(QByteArray::fromStdString(c.json)); });
        // Only the beginning is compared, so a message may carry further detail after the expected
        // text. A message that is too short still fails, because substr then returns all of it.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.json;
    }
}

TEST(HorseReading, AnEmptyArrayIsAnEmptyHerd)
{
    // An empty array is valid input, whereas an empty file is an error in the cases above.
    EXPECT_TRUE(readHorses("[]").empty());
}

} // namespace
} // namespace sorvane
