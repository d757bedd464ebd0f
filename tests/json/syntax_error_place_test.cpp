/*
 * Compares the full error messages of the JSON readers for two kinds of trouble: syntax errors,
 * which must give their line and column, and characters that would be invisible in a message,
 * which must be spelled out. The cases are tables of a description, a call that is expected to
 * fail and the exact message; errorOf runs the call and returns the text.
 */
#include "data/data_file_readers.h"
#include "models/pedigree_cross_table.h"
#include "support/error_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace sorvane {
namespace {

using test::errorOf;

// Someone repairing a file of megabytes by hand needs the line and the column
// of a syntax error, whichever reader meets it. Columns count characters, so
// the "é" before an error counts once.
TEST(SyntaxErrorPlace, EveryReaderSaysLineAndColumn)
{
    const struct
    {
        const char *what;
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {"a missing comma in horses.json",
         [] { readHorses("[\n  {\"id\":\"a\",\"name\":\"Ré\",\"sex\":\"M\"}\n  {\"id\":\"b\"}\n]"); },
         "horses.json: malformed JSON (The JSON document has an improper structure: missing or "
         "superfluous commas, braces, missing keys, etc.) at line 3, column 3"},
        {"tru in config.json", [] { readAppConfig("{\n\"isDemo\": tru\n}"); },
         "app_config.json: malformed JSON (Problem while parsing an atom starting with the letter 't') "
         "at line 2, column 11"},
        {"a string that never closes in careers.json", [] { readCareers("{\"h1\":{\"context\":\"é}}\n"); },
         "careers.json: malformed JSON (A string is opened, but never closed.) at line 1, "
         "column 18"},
        {"a bad escape in crosses.json",
         [] { readCrosses("[\n{\"stallion\":\"S\",\"mare\":\"M\\q\",\"score\":1}\n]"); },
         "crosses.json[0].mare: malformed JSON (cannot read \"M\\q\") at line 2, column 24"},
        {"a missing comma between crosses",
         [] { readCrosses("[{\"stallion\":\"S\",\"mare\":\"M\",\"score\":1}\n {\"stallion\":\"T\"}]"); },
         "crosses.json: malformed JSON (The JSON document has an improper structure: missing or superfluous commas, "
         "braces, missing keys, etc.) at line 2, column 2"},
        {"an object that never closes in crosses.json", [] { readCrosses("[{"); },
         "crosses.json: malformed JSON (JSON document ended early in the middle of an object or array.) at line 1, "
         "column 3"},
        {"content after the value in pedigree_crosses.json", [] { PedigreeCrossTable::fromJson("[]\n\n  []"); },
         "pedigree_crosses.json: malformed JSON (content after the top-level value) at line 3, column 3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.read), c.message) << c.what;
}

// A mark or a control character the eye cannot see must be named, and a NUL
// must not end the message early, in the tree reader (horses.json) and the
// stream reader (crosses.json) alike.
TEST(SyntaxErrorPlace, InvisibleCharactersAreNamedNotHidden)
{
    // This message follows the file name directly and has no line or column, since the mark can
    // only be at the very start of the input.
    const std::string bom = ": starts with a byte-order mark (bytes EF BB BF); save it as UTF-8 without one";
    const struct
    {
        const char *what;
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {"a byte-order mark before horses.json", [] { readHorses("\xEF\xBB\xBF[]"); }, "horses.json" + bom},
        {"a byte-order mark before crosses.json", [] { readCrosses("\xEF\xBB\xBF[]"); }, "crosses.json" + bom},
        {"a NUL in a text where a year belongs",
         [] { readHorses(R"([{"id":"a","name":"R","sex":"M","birthYear":"19\u0000 99 and more"}])"); },
         "horses.json[0].birthYear: expected an integer, got text \"19\\u0000 99 and more\""},
        {"a NUL in a text where a score belongs",
         [] { readCrosses(R"([{"stallion":"S","mare":"M","score":"7\u0000x\u001f"}])"); },
         "crosses.json[0].score: expected a number, got text \"7\\u0000x\\u001F\""},
        {"a byte-order mark inside a text",
         [] { readHorses(R"([{"id":"a","name":"R","sex":"M","birthYear":"\ufeff1999"}])"); },
         "horses.json[0].birthYear: expected an integer, got text \"\\uFEFF1999\""},
    };
    // A message cut at the NUL would stop after "19 or "7, so comparing the complete text also
    // proves that the rest was kept.
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.read), c.message) << c.what;
}

} // namespace
} // namespace sorvane
