/*
 * Checks the limits on the length of texts in the data files: a text exactly at its limit loads,
 * and one character more makes the load fail with a message that gives the place, a shortened
 * excerpt, the length found and the limit. Small helpers build documents that are valid apart from
 * the long text, and errorOf collects the message of each failing read.
 */
#include "data/data_file_readers.h"
#include "models/pedigree_graph.h"
#include "json/text_limits.h"
#include "support/error_capture.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using test::errorOf;

// The piece is counted whole, however many bytes it has: "ñ" repeated 200 times gives 400 bytes of
// UTF-8.
std::string repeated(std::string_view piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The name goes into the JSON as it is, so it must not contain quotes or backslashes.
QByteArray horsesWithName(const std::string &name)
{
    return QByteArray::fromStdString(R"([{"id":"h1","name":")" + name + R"(","sex":"M"}])");
}

// The members are pasted straight after the score, so a text that isn't empty has to begin with a
// comma.
QByteArray crossesWith(const std::string &members)
{
    return QByteArray::fromStdString(R"([{"stallion":"Sol","mare":"Luna","score":70)" + members + "}]");
}

// A text of megabytes is a fault of whatever wrote the file; it must fail the
// load with its place, not reach a screen that measures it. The limit counts
// characters, so a name in a script of two-byte characters gets as many.
TEST(TextLimits, ATextPastItsLimitFailsTheLoadWithItsPlace)
{
    const std::string a200 = repeated("a", limits::kShortText);
    const std::string enye200 = repeated("ñ", limits::kShortText);
    EXPECT_EQ(readHorses(horsesWithName(a200)).at(0).name.size(), 200);
    EXPECT_EQ(readHorses(horsesWithName(enye200)).at(0).name.size(), 200) << "400 bytes, 200 characters";

    // The excerpt is 40 letters "a" but only 20 "ñ", which is 40 bytes of UTF-8 in both cases,
    // while the length reported counts characters. A key that is too long is shortened twice, once
    // in the place and once as the text at fault.
    const struct
    {
        const char *what;
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {"a horse name of 201 characters", [&] { readHorses(horsesWithName(a200 + "b")); },
         "horses.json[0].name: text \"" + repeated("a", 40) + "…\" has 201 characters, more than the 200 allowed"},
        {"a horse name of ten megabytes", [&] { readHorses(horsesWithName(repeated("x", 10 << 20))); },
         "horses.json[0].name: text \"" + repeated("x", 40) + "…\" has 10485760 characters, more than the 200 allowed"},
        {"a cut inside a character keeps the character whole", [&] { readHorses(horsesWithName(enye200 + "ñ")); },
         "horses.json[0].name: text \"" + repeated("ñ", 20) + "…\" has 201 characters, more than the 200 allowed"},
        {"a career id kept as a key", [&] { readCareers(QByteArray::fromStdString("{\"" + a200 + "b\":{}}")); },
         "careers.json[\"" + repeated("a", 40) + "…\"]: member name text \"" + repeated("a", 40)
             + "…\" has 201 characters, more than the 200 allowed"},
        {"a stallion name in crosses.json",
         [&] { readCrosses(QByteArray::fromStdString(R"([{"stallion":")" + a200 + R"(b","mare":"M","score":1}])")); },
         "crosses.json[0].stallion: text \"" + repeated("a", 40) + "…\" has 201 characters, more than the 200 allowed"},
        {"an analysis line past the long limit",
         [&] { readCrosses(crossesWith(R"(,"reasons":["ok",")" + repeated("r", limits::kLongText + 1) + "\"]")); },
         "crosses.json[0].reasons[1]: text \"" + repeated("r", 40)
             + "…\" has 2001 characters, more than the 2000 allowed"},
        {"a probability class kept as a key", [&] { readCrosses(crossesWith(R"(,"coat":{")" + a200 + "b\":0.5}")); },
         "crosses.json[0].coat[\"" + repeated("a", 40) + "…\"]: member name text \"" + repeated("a", 40)
             + "…\" has 201 characters, more than the 200 allowed"},
        {"a name in the pedigree graph",
         [&] {
             // Every column has one entry to agree with "n":1, which leaves the name of 201
             // characters as the thing to report.
             PedigreeGraph::fromJson(
                 QByteArray::fromStdString(R"({"format":"pedigree_graph/1","n":1,"id":["a"],"name":[")" + a200
                                           + R"(b"],"born":[1],"sire":[null],"dam":[null],"flags":[0],"sex":"M"})"));
         },
         "pedigree_graph.json.name[0]: text \"" + repeated("a", 40)
             + "…\" has 201 characters, more than the 200 allowed"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.read), c.message) << c.what;

    // The long limit is inclusive too: 2000 characters load, while the case above with 2001 fails.
    const std::string line2000 = repeated("r", limits::kLongText);
    EXPECT_EQ(readCrosses(crossesWith(R"(,"reasons":[")" + line2000 + "\"]")).at(0).reasons.at(0).size(), 2000);
}

} // namespace
} // namespace sorvane
