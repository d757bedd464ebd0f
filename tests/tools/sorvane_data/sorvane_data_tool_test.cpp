/*
 * Runs the built data tool as a child process and judges it by its exit code and its two output
 * streams, so the command line, the key lookup and the wording of messages are tested together.
 * The data comes from a herd fixture whose repository() is called before the tool reads its assets
 * folder; the key arrives through a settings file or an environment variable. Small helpers start
 * the process, write the settings file and pick one file's line out of the report. The last test
 * starts nothing: it searches the built binaries for the build's key text.
 */
#include "data/asset_cipher.h"
#include "support/gtest_qt_printers.h"
#include "support/herd_fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// What is left of a finished run. The streams stay apart because the tests read the report of
// check from standard output but the refusals of seal from standard error.
struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList &arguments, const QMap<QString, QString> &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A key exported in the developer's own shell would reach the child and break the tests that
    // expect none. It has to go before the test's own entries are inserted, or a key set on
    // purpose would be lost too.
    env.remove(QStringLiteral("SORVANE_ENCRYPTION_KEY"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    // The arguments go to the process as a list, without a shell, so temporary paths with spaces
    // need no quoting.
    process.start(QStringLiteral(SORVANE_DATA_TOOL), arguments);
    // Exit code and output are read only after this wait, which gives the tool up to 60 seconds to
    // finish.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The file lives in the caller's temporary directory, which must therefore outlast each run that
// reads it. The name is fixed, so a second call with the same directory replaces the first file.
// Its contents reach the disk when the local QFile is destroyed on return, before the tool starts.
QString writeKeyFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("build_settings.env"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

// Finds a file's report line by its beginning, so a name mentioned in the middle of another line
// does not match. Without a match the result is empty, and the caller's contains() or startsWith()
// check then fails.
QString lineOf(const QString &out, const QString &file)
{
    for (const QString &line : out.split(u'\n')) {
        if (line.startsWith(file))
            return line;
    }
    return {};
}

TEST(SorvaneDataCheck, SummarisesAGoodDataSet)
{
    test::HerdFixture herd;
    herd.repository();
    QTemporaryDir keyDir;
    const QString keyFile = writeKeyFile(keyDir, "# settings\nENCRYPTION_KEY=" + test::testKey().base64 + "\n");
    const ToolRun run =
        runTool({QStringLiteral("check"), herd.assets.assetsFolder(), QStringLiteral("--key-file"), keyFile});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    // These counts describe the fixture's herd and change with it. Stallions and mares make 5 of
    // the 6 horses; the pattern stops before the closing bracket, so the rest of the summary is
    // left open.
    EXPECT_TRUE(lineOf(run.out, QStringLiteral("horses.json")).contains(u"ok      6 horses (3 stallions, 2 mares"));
    EXPECT_TRUE(lineOf(run.out, QStringLiteral("crosses.json")).contains(u"3 crosses"));
    EXPECT_TRUE(lineOf(run.out, QStringLiteral("breed.json")).contains(u"2 groups"));
    EXPECT_TRUE(lineOf(run.out, QStringLiteral("careers.json")).contains(u"5 careers"));
    EXPECT_TRUE(lineOf(run.out, QStringLiteral("app_config.json")).contains(u"demo on"));
    EXPECT_TRUE(lineOf(run.out, QStringLiteral("horses.json")).contains(u"enciphered"));
    EXPECT_TRUE(run.out.contains(u"start-up would succeed"));
    EXPECT_FALSE(run.out.contains(QString::fromLatin1(test::testKey().base64))) << "the key is never printed";
}

TEST(SorvaneDataCheck, ReportsEachBrokenVariantAndFails)
{
    const struct
    {
        const char *what;
        QString file;
        QByteArray content; // empty: remove the file
        // Compared as a prefix of the report line, so the padding between file name and status
        // counts as well.
        QString expected;
    } cases[] = {
        {"missing file",
         "careers.json",
         {},
         "careers.json              FAILED  asset \"careers.json\" is not in the bundle"},
        {"type error", "horses.json", R"([{"id":"a","name":"A","sex":"mare","birthYear":1999.5}])",
         "horses.json               FAILED  horses.json[0].birthYear: expected an integer, got 1999.5"},
        {"missing key", "crosses.json", R"([{"stallion":"S","mare":"M"}])",
         "crosses.json              FAILED  crosses.json[0].score: required key is missing"},
        {"malformed JSON", "breed.json", "[{]", "breed.json                FAILED  breed.json: malformed JSON"},
    };
    for (const auto &c : cases) {
        // A new fixture for each case keeps one case's broken file out of the next.
        test::HerdFixture herd;
        // Replacement text must be in place before repository() is called, while a file can only
        // be taken out of the assets folder after it.
        if (!c.content.isEmpty())
            herd.files[c.file] = c.content;
        herd.repository();
        if (c.content.isEmpty())
            herd.assets.remove(c.file);
        const ToolRun run =
            runTool({QStringLiteral("check"), herd.assets.assetsFolder()},
                    {{QStringLiteral("SORVANE_ENCRYPTION_KEY"), QString::fromLatin1(test::testKey().base64)}});
        // One broken file among good ones is enough to fail the whole check.
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(lineOf(run.out, c.file).startsWith(c.expected)) << c.what << "\n" << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(u"start-up would fail")) << c.what;
    }
}

TEST(SorvaneDataCheck, WrongOrMissingKeyFailsEveryEncipheredFile)
{
    test::HerdFixture herd;
    herd.repository();
    // 32 bytes is the right length, so this key passes the length check and fails only when the
    // data is deciphered.
    const ToolRun wrong =
        runTool({QStringLiteral("check"), herd.assets.assetsFolder()},
                {{QStringLiteral("SORVANE_ENCRYPTION_KEY"), QString::fromLatin1(QByteArray(32, 'k').toBase64())}});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(lineOf(wrong.out, QStringLiteral("horses.json")).contains(u"invalid or corrupted padding"));

    // 16 bytes would be a valid AES-128 key; it is turned down for its length, with a message of
    // its own, instead of being tried on the data.
    const ToolRun shortKey =
        runTool({QStringLiteral("check"), herd.assets.assetsFolder()},
                {{QStringLiteral("SORVANE_ENCRYPTION_KEY"), QString::fromLatin1(QByteArray(16, 'k').toBase64())}});
    EXPECT_TRUE(
        lineOf(shortKey.out, QStringLiteral("horses.json")).contains(u"must decode to 32 bytes (AES-256); got 16"));

    // Neither a key file nor the variable is given, and runTool removes an inherited one.
    const ToolRun none = runTool({QStringLiteral("check"), herd.assets.assetsFolder()});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(lineOf(none.out, QStringLiteral("horses.json")).contains(u"no key"));
}

// The key takes a different route each way: sealing reads it from a file holding the bare base64
// text without a name, unsealing from the environment. The round trip succeeds only if both routes
// give the same key.
TEST(SorvaneDataTool, SealAndUnsealRoundTrip)
{
    QTemporaryDir dir;
    const QString keyFile = writeKeyFile(dir, test::testKey().base64 + "\n");
    const QString plain = dir.filePath(QStringLiteral("horses.json"));
    const QString sealed = dir.filePath(QStringLiteral("sealed.json"));
    const QString back = dir.filePath(QStringLiteral("back.json"));
    const QByteArray content = "[{\"id\":\"rio\",\"name\":\"Río\",\"sex\":\"mare\"}]";
    {
        QFile f(plain);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    EXPECT_EQ(runTool({QStringLiteral("seal"), plain, sealed, QStringLiteral("--key-file"), keyFile}).exitCode, 0);
    QFile sealedFile(sealed);
    ASSERT_TRUE(sealedFile.open(QIODevice::ReadOnly));
    const QByteArray sealedBytes = sealedFile.readAll();
    EXPECT_TRUE(hasMagic(sealedBytes));
    // Decoding with the library's own function checks the sealed format independently of the
    // tool's unseal command.
    EXPECT_EQ(decodeAssetBytes(sealedBytes, test::testKey()), content);

    EXPECT_EQ(runTool({QStringLiteral("unseal"), sealed, back},
                      {{QStringLiteral("SORVANE_ENCRYPTION_KEY"), QString::fromLatin1(test::testKey().base64)}})
                  .exitCode,
              0);
    QFile backFile(back);
    ASSERT_TRUE(backFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(backFile.readAll(), content);

    // Sealing a sealed file must be refused, since it would otherwise be enciphered twice and one
    // unseal would not bring the text back.
    const ToolRun again = runTool({QStringLiteral("seal"), sealed, back, QStringLiteral("--key-file"), keyFile});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.err.contains(u"already enciphered"));
}

// Exit code 2 marks a command that could not be started as given, unlike the 1 that check returns
// for bad data.
TEST(SorvaneDataTool, RefusesKeysOnTheCommandLineAndBadUsage)
{
    EXPECT_EQ(runTool({}).exitCode, 2);
    EXPECT_EQ(runTool({QStringLiteral("seal"), QStringLiteral("a")}).exitCode, 2);
    // The key itself is valid, so the refusal concerns the option: arguments can show up in
    // process lists and shell histories.
    EXPECT_EQ(runTool({QStringLiteral("seal"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--key"),
                       QString::fromLatin1(test::testKey().base64)})
                  .exitCode,
              2);
    // The missing key is what gets reported, although the input name is only a placeholder too.
    const ToolRun noKey = runTool({QStringLiteral("seal"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(noKey.exitCode, 2);
    EXPECT_TRUE(noKey.err.contains(u"no key"));
}

TEST(SorvaneDataTool, NeverRepeatsTheKeyFileArgument)
{
    // A user may paste the key itself where the path belongs; whatever the
    // argument is, no message may show it.
    test::HerdFixture herd;
    herd.repository();
    QTemporaryDir dir;
    // The odd file names make the search below meaningful: such text would not turn up in a
    // message by chance.
    const QString garbage = dir.filePath(QStringLiteral("not-a-key-RQ7Jv2.txt"));
    {
        QFile f(garbage);
        f.open(QIODevice::WriteOnly);
        f.write("this is no key\n");
    }
    const QString shortKey = dir.filePath(QStringLiteral("short-key-Zp4Wm9.env"));
    {
        QFile f(shortKey);
        f.open(QIODevice::WriteOnly);
        f.write("ENCRYPTION_KEY=" + QByteArray(16, 'k').toBase64() + "\n");
    }
    const struct
    {
        const char *what;
        QString argument;
        const char *expected; // a part of the message that names the problem
    } cases[] = {
        {"the key pasted instead of a path", QString::fromLatin1(test::testKey().base64), "cannot read the key file"},
        {"a key without slashes", QString::fromLatin1(QByteArray(32, 'q').toBase64()), "cannot read the key file"},
        {"a file that holds no key", garbage, "holds neither an ENCRYPTION_KEY= line"},
        {"a key of the wrong length", shortKey, "must decode to 32 bytes"},
    };
    // Both commands get the same argument and both streams are searched, because check and seal
    // report problems in different places.
    for (const auto &c : cases) {
        const ToolRun check =
            runTool({QStringLiteral("check"), herd.assets.assetsFolder(), QStringLiteral("--key-file"), c.argument});
        const ToolRun seal =
            runTool({QStringLiteral("seal"), herd.assets.assetsFolder() + QStringLiteral("/x.json"),
                     dir.filePath(QStringLiteral("out.json")), QStringLiteral("--key-file"), c.argument});
        for (const ToolRun *run : {&check, &seal}) {
            const QString all = run->out + run->err;
            EXPECT_FALSE(all.contains(c.argument)) << c.what << "\n" << all.toStdString();
            EXPECT_NE(run->exitCode, 0) << c.what;
        }
        EXPECT_TRUE(check.out.contains(QLatin1StringView(c.expected))) << c.what << "\n" << check.out.toStdString();
        // The message names the option in place of its value, so the user still learns which input
        // was wrong.
        EXPECT_TRUE(check.out.contains(u"the key file given with --key-file")) << c.what;
    }
}

// The key given where a folder belongs, a settings file the build would
// refuse, and key text that is no base64: each named for what it is.
TEST(SorvaneDataTool, NamesKeyMistakesWithoutShowingTheKey)
{
    test::HerdFixture herd;
    herd.repository();
    const QString key = QString::fromLatin1(test::testKey().base64);
    // A well-formed key in the folder's place is described by its kind, while the ordinary path in
    // the next check is repeated in full.
    const ToolRun pasted = runTool({QStringLiteral("check"), key});
    EXPECT_EQ(pasted.exitCode, 1);
    EXPECT_FALSE((pasted.out + pasted.err).contains(key)) << pasted.out.toStdString();
    EXPECT_TRUE(pasted.out.startsWith(u"not a folder: the argument, which looks like a data key"))
        << pasted.out.toStdString();
    EXPECT_EQ(runTool({QStringLiteral("check"), QStringLiteral("/no/such/folder")}).out,
              u"not a folder: /no/such/folder\n")
        << "a path is named";

    QTemporaryDir dir;
    // Both keys have the right length and the first one fits the data, so only the repeated name
    // can cause the failure. Quietly taking the first would make this check pass.
    const QString twice = writeKeyFile(
        dir, "ENCRYPTION_KEY=" + test::testKey().base64 + "\nENCRYPTION_KEY=" + QByteArray(32, 'k').toBase64() + "\n");
    const ToolRun duplicate =
        runTool({QStringLiteral("check"), herd.assets.assetsFolder(), QStringLiteral("--key-file"), twice});
    EXPECT_EQ(duplicate.exitCode, 1);
    EXPECT_TRUE(lineOf(duplicate.out, QStringLiteral("horses.json"))
                    .contains(u"the key file given with --key-file sets ENCRYPTION_KEY more than once"))
        << duplicate.out.toStdString();

    // The asterisk is outside the base64 alphabet. Comparing the whole line also proves that the
    // rejected text is not quoted.
    const ToolRun notBase64 = runTool({QStringLiteral("check"), herd.assets.assetsFolder()},
                                      {{QStringLiteral("SORVANE_ENCRYPTION_KEY"), QStringLiteral("abc*def")}});
    EXPECT_EQ(lineOf(notBase64.out, QStringLiteral("horses.json")),
              u"horses.json               FAILED  ENCRYPTION_KEY from the environment variable SORVANE_ENCRYPTION_KEY "
              u"is not valid base64.")
        << notBase64.out.toStdString();
}

// The build's key text as its flavour's settings file gives it.
QByteArray buildKeyText()
{
    QFile settings(QStringLiteral(SORVANE_FLAVOUR_SETTINGS));
    if (!settings.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : settings.readAll().split('\n')) {
        if (line.trimmed().startsWith("ENCRYPTION_KEY"))
            return line.mid(line.indexOf('=') + 1).trimmed();
    }
    return {};
}

// An unreadable file gives empty bytes, so callers must assert that there is content before they
// search it; a missing binary would otherwise pass as one without the key.
QByteArray contentOf(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BuildKey, OnlyTheProgramCarriesIt)
{
    const QByteArray key = buildKeyText();
    // Guards the searches below: an unreadable settings file or a missing line gives an empty key,
    // which contains() would find in any binary.
    ASSERT_EQ(QByteArray::fromBase64(key).size(), 32);
    const QByteArray program = contentOf(SORVANE_PROGRAM);
    ASSERT_FALSE(program.isEmpty());
    // Finding the text here shows that a compiled-in key is visible to a plain byte search, which
    // gives the negative results for the two tools their meaning.
    EXPECT_TRUE(program.contains(key)) << "the check finds the key where it belongs";
    for (const char *tool : {SORVANE_DATA_TOOL, SORVANE_DEMO_GENERATOR}) {
        const QByteArray binary = contentOf(tool);
        ASSERT_FALSE(binary.isEmpty()) << tool;
        EXPECT_FALSE(binary.contains(key)) << tool << " carries the build's key";
    }
}

} // namespace
} // namespace sorvane
