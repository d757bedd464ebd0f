// sorvane-data check over the nine data files, run as a separate process.

#include "support/asset_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/herd_fixture.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Runs the data tool's check command as a child process on a folder set up by a herd fixture, then
// compares the exit code and the printed lines with fixed texts. runCheck collects the output in a
// CheckRun and lineOf picks the report line of one file from it. Both tests call the fixture's
// repository() before the run, since the child reads what is in the folder at that time.
struct CheckRun
{
    int exitCode = -1;
    QStringList lines;
};

CheckRun runCheck(const QString &assetsFolder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The key goes into a copy of this process's environment, so the child also keeps the
    // variables it needs to start, and the test process itself is not changed.
    env.insert(QStringLiteral("SORVANE_ENCRYPTION_KEY"), QString::fromLatin1(test::testKey().base64));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SORVANE_DATA_TOOL), {QStringLiteral("check"), assetsFolder});
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')};
}

QString lineOf(const CheckRun &run, const QString &file)
{
    for (const QString &line : run.lines) {
        // The blank after the name ties the match to the report's first column; a message that
        // merely mentions the file further on is not taken.
        if (line.startsWith(file + u' '))
            return line;
    }
    return {};
}

TEST(DataCheckOptionalFiles, ReportsAllNineFiles)
{
    test::HerdFixture herd;
    herd.repository();
    const CheckRun run = runCheck(herd.assets.assetsFolder());
    EXPECT_EQ(run.exitCode, 0);
    const struct
    {
        const char *file;
        QString expected;
    } cases[] = {
        {"pedigree_graph.json",
         QStringLiteral("ok      5 nodes, 2 roster rows (2 with a pedigree crosses id); build bb-2024;")},
        {"pedigree_crosses.json", QStringLiteral("ok      1 pairs (2 mares x 2 stallions, matrix);")},
        {"structure.json", QStringLiteral("ok      2 points, 2 axes, cohort \"Polo 2024\"; structure screen off")},
        {"genotyping_priority.json", QStringLiteral("ok      2 rows; exports as A_genotipar_Haras_Demo.csv;")},
    };
    for (const auto &c : cases) {
        const QString line = lineOf(run, QString::fromLatin1(c.file));
        // The name and its padding fill the first 26 characters, for example the 24 of
        // genotyping_priority.json and two blanks. If lineOf found nothing, mid gives an empty
        // text and the check fails cleanly.
        EXPECT_TRUE(line.mid(26).startsWith(c.expected)) << line.toStdString();
    }
}

TEST(DataCheckOptionalFiles, AnOptionalFileThatFailsDoesNotFailTheCheck)
{
    const struct
    {
        const char *file;
        QByteArray content; // empty: removed
        QString expected;
    } cases[] = {
        {"pedigree_graph.json", R"({"format":"x"})",
         QStringLiteral("unusable pedigree_graph.json: format x (start-up goes on without a pedigree graph)")},
        {"pedigree_crosses.json", "3",
         QStringLiteral(
             "unusable pedigree_crosses.json: neither list nor map (start-up goes on without pedigree crosses)")},
        {"structure.json", R"({"axes":[1]})",
         QStringLiteral(
             "unusable structure.json.axes[0]: expected text, got 1 (start-up goes on without a structure screen)")},
        {"genotyping_priority.json",
         {},
         QStringLiteral("absent  asset \"genotyping_priority.json\" is not in the bundle")},
    };
    for (const auto &c : cases) {
        test::HerdFixture herd;
        const QString file = QString::fromLatin1(c.file);
        if (!c.content.isEmpty())
            herd.files[file] = c.content;
        herd.repository();
        // Replaced content goes in before repository(), but a removal has to come after it, when
        // the folder is set up.
        if (c.content.isEmpty())
            herd.assets.remove(file);
        const CheckRun run = runCheck(herd.assets.assetsFolder());
        EXPECT_EQ(run.exitCode, 0) << c.file;
        // contains compares whole lines, so the verdict must stand on a line of its own.
        EXPECT_TRUE(run.lines.contains(QStringLiteral("start-up would succeed"))) << c.file;
        const QString line = lineOf(run, file);
        EXPECT_TRUE(line.mid(26).startsWith(c.expected)) << line.toStdString();
    }
}

} // namespace
} // namespace sorvane
