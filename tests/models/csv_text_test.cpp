/*
 * Passes lists of fields through CsvText and compares the bytes of the finished row, covering
 * separators, quoting, line ends and spreadsheet formulas.
 */
#include "models/csv_text.h"
#include "support/gtest_qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

QByteArray lineOf(const QStringList &fields)
{
    CsvText csv;
    csv.appendLine(fields);
    return csv.bytes().mid(3); // without the byte-order mark
}

TEST(CsvText, QuotesWhatWouldSplitARowAndDisarmsFormulas)
{
    // A field that starts like a formula gets a leading apostrophe unless it is a plain number:
    // -A1 becomes '-A1, while -12.5 is left alone. The apostrophe goes inside the quotes when the
    // field also needs quoting.
    const struct
    {
        QStringList fields;
        QByteArray line;
    } cases[] = {
        {{"Luna", "2010", "3.0", ""}, "Luna;2010;3.0;\n"},
        {{"Dos\nlíneas", "x"}, "\"Dos\nl\xC3\xADneas\";x\n"},
        {{"a\r\nb"}, "\"a\r\nb\"\n"},
        {{"Sol; II", "y"}, "\"Sol; II\";y\n"},
        {{"El \"Tero\""}, "\"El \"\"Tero\"\"\"\n"},
        {{"=HYPERLINK(\"x\")"}, "\"'=HYPERLINK(\"\"x\"\")\"\n"},
        {{"+1", "-A1", "@SUM(A1)", "\tx"}, "'+1;'-A1;'@SUM(A1);'\tx\n"},
        {{"\rcmd"}, "\"'\rcmd\"\n"},
        {{"-3", "-12.5", "-1.5e-07", "a=b"}, "-3;-12.5;-1.5e-07;a=b\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineOf(c.fields), c.line) << c.fields.join(u'|').toStdString();
}

} // namespace
} // namespace sorvane
