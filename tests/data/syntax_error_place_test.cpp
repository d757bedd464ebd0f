/*
 * Feeds broken JSON to five readers and compares the complete error text, from the file name to
 * the line and column. Each case wraps its reader call in a function that errorOf runs to obtain
 * the message, so what a reader returns plays no part.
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
    // Lines and columns count from 1. In the crosses text with the bad escape, column 24 is the
    // opening quote of the mare's value, not the backslash: the place is where the unreadable
    // value begins. The text "[{" is two characters long and fails at column 3, just past its end.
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
    // The whole message is compared, so a change to the wording inside the brackets fails these
    // cases as surely as a wrong place does.
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.read), c.message) << c.what;
}

} // namespace
} // namespace sorvane
