/*
 * Checks how an export reaches the user's disk: which folder it lands in, under which name, and
 * what is left behind when writing fails. The deliver tests work in temporary folders, passed in
 * through a lookup function in place of the system's own locations. Helpers make a folder refuse
 * new files or cap the size of written files, and undo that when they go out of scope. Errors are
 * compared as text and as an ExportCause. The last tests cover the naming rules and delivery in
 * the background.
 */
#include "data/export_file_name.h"
#include "data/export_writer.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>

namespace sorvane {
namespace {

QByteArray contentOf(const QString &path)
{
    // A file that cannot be opened gives a marker text instead of empty bytes, so a missing file
    // cannot pass for an empty one in a comparison.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The cause an export error carries, or "none" when the call succeeds.
template<class F>
std::optional<ExportCause> causeOf(F &&call)
{
    try {
        call();
    } catch (const ExportError &e) {
        return e.cause();
    }
    return std::nullopt;
}

// A lookup that knows only the given folders.
FolderLookup folders(const QString &downloads, const QString &documents)
{
    // The paths are captured by value, since the lambda outlives the call and may be used by a
    // background delivery. A location other than these two gives an empty string, which stands for
    // an unknown folder.
    return [=](QStandardPaths::StandardLocation location) {
        return location == QStandardPaths::DownloadLocation ? downloads
            : location == QStandardPaths::DocumentsLocation ? documents
                                                            : QString();
    };
}

// A folder in which no file can be created, also for root: read-only
// permissions, and the immutable attribute where the file system allows it.
class RefusingFolder
{
public:
    explicit RefusingFolder(const QString &path)
        : m_path(path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Root may write despite the permissions, so the probe decides whether the immutable
        // attribute is needed as well.
        if (canCreateFiles())
            setImmutable(true);
    }
    ~RefusingFolder()
    {
        // The attribute must go first, because the permissions of an immutable folder cannot be
        // changed. Both must be undone before the QTemporaryDir around it is destroyed, or its
        // content could not be removed.
        setImmutable(false);
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Tries it out instead of reading the permission bits, as these do not bind root. The probe
    // file is removed again, so the folder listings in the tests stay exact.
    bool canCreateFiles() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        const bool created = probe.open(QIODevice::WriteOnly);
        if (created)
            probe.remove();
        return created;
    }

private:
    void setImmutable(bool on)
    {
        // Opening the folder for reading still works here, because the constructor leaves the
        // owner the read permission.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        // The flags are read first so that only the immutable bit changes. Failures are not
        // reported: without the privilege or the file system's support nothing happens, and a test
        // has to ask canCreateFiles() whether the folder really refuses.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    QString m_path;
};

TEST(ExportWriter, WritesIntoDownloadsElseDocuments)
{
    QTemporaryDir home;
    const QString downloads = home.filePath(QStringLiteral("Downloads"));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir().mkdir(downloads);
    QDir().mkdir(documents);

    const QString first =
        ExportWriter::deliver("png bytes", QStringLiteral("Estructura_x.png"), folders(downloads, documents));
    EXPECT_EQ(first, QDir::toNativeSeparators(downloads + QStringLiteral("/Estructura_x.png")));
    EXPECT_EQ(contentOf(first), "png bytes");

    const QString fallback =
        ExportWriter::deliver("csv", QStringLiteral("A_genotipar_.csv"), folders({}, documents));
    EXPECT_EQ(fallback, QDir::toNativeSeparators(documents + QStringLiteral("/A_genotipar_.csv")))
        << "with no downloads folder the returned path names the documents folder";
    EXPECT_EQ(contentOf(fallback), "csv");

    // With both paths empty there is no folder to name, so the message differs from the one for
    // folders that are known but unusable.
    EXPECT_EQ(test::errorOf([&] { ExportWriter::deliver("x", QStringLiteral("a.csv"), folders({}, {})); }),
              "No downloads or documents folder is known.");
}

// The downloads folder serves when it exists and takes files; else the
// documents folder; no folder is ever created.
TEST(ExportWriter, AMissingOrBrokenDownloadsFolderFallsBackToDocuments)
{
    enum Downloads { missing, danglingLink, plainFile, linkToFolder };
    const struct
    {
        Downloads downloads;
        bool documentsExist;
        const char *landsIn; // "Downloads", "Documents" or "" for an error
    } cases[] = {
        {missing, true, "Documents"},   {danglingLink, true, "Documents"},
        {plainFile, true, "Documents"}, {linkToFolder, true, "Downloads"},
        {missing, false, ""},
    };
    for (const auto &c : cases) {
        QTemporaryDir home;
        const QString downloads = home.filePath(QStringLiteral("Downloads"));
        const QString documents = home.filePath(QStringLiteral("Documents"));
        if (c.documentsExist)
            QDir().mkdir(documents);
        // The link points to a name that is never created, so the downloads path is present as an
        // entry but leads nowhere.
        if (c.downloads == danglingLink)
            QFile::link(home.filePath(QStringLiteral("gone")), downloads);
        if (c.downloads == plainFile) {
            // Opening for writing is enough to create an empty file where a folder is expected.
            QFile file(downloads);
            file.open(QIODevice::WriteOnly);
        }
        if (c.downloads == linkToFolder) {
            QDir().mkdir(home.filePath(QStringLiteral("elsewhere")));
            QFile::link(home.filePath(QStringLiteral("elsewhere")), downloads);
        }
        // QDir::System is needed to list the dangling link as well. The delivered file lies one
        // level deeper, so it does not change this listing.
        const QStringList before = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        QString path;
        const std::string error = test::errorOf(
            [&] { path = ExportWriter::deliver("x", QStringLiteral("a.csv"), folders(downloads, documents)); });
        // c is a reference into the array, so the pointer difference is the index of the case.
        const std::string context = "case " + std::to_string(&c - cases);
        if (*c.landsIn) {
            EXPECT_EQ(error, "<no error>") << context;
            // For a linked downloads folder the returned path keeps the link's own name,
            // Downloads/a.csv, and does not name the folder behind it.
            EXPECT_EQ(path, QDir::toNativeSeparators(home.filePath(QString::fromUtf8(c.landsIn) + "/a.csv")))
                << context;
        } else {
            EXPECT_EQ(error,
                      "No usable downloads or documents folder: " + QDir::toNativeSeparators(downloads).toStdString()
                          + ", " + QDir::toNativeSeparators(documents).toStdString())
                << context;
        }
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before)
            << context << ": no folder is created";
    }
}

TEST(ExportWriter, ASecondDeliveryReplacesTheFirst)
{
    QTemporaryDir home;
    const auto lookup = folders(home.path(), {});
    // The first content is the longer one, so a file overwritten without being cut would still end
    // in old bytes. The listing below also rules out a numbered second copy.
    const QString first = ExportWriter::deliver(QByteArray(4096, 'a'), QStringLiteral("same.png"), lookup);
    const QString second = ExportWriter::deliver("short", QStringLiteral("same.png"), lookup);
    EXPECT_EQ(second, first);
    EXPECT_EQ(contentOf(second), "short");
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{QStringLiteral("same.png")});
}

TEST(ExportWriter, AFolderThatRefusesWritesReportsAndLeavesNoPartialFile)
{
    QTemporaryDir home;
    // The old file has to be written before the folder starts to refuse.
    const QString path = ExportWriter::deliver("old content", QStringLiteral("list.csv"), folders(home.path(), {}));
    {
        // The inner block ends the refusal before the content and the listing are checked, and
        // before home is removed.
        RefusingFolder refusing(home.path());
        if (refusing.canCreateFiles())
            GTEST_SKIP() << "this file system lets the process write anywhere";
        // No documents folder is given, so there is nothing to fall back to and the message lists
        // the downloads path alone.
        const std::string error = test::errorOf([&] {
            ExportWriter::deliver(QByteArray(1 << 20, 'n'), QStringLiteral("list.csv"), folders(home.path(), {}));
        });
        EXPECT_EQ(error,
                  "No usable downloads or documents folder: " + QDir::toNativeSeparators(home.path()).toStdString())
            << "a downloads folder that takes no files is not used";
    }
    EXPECT_EQ(contentOf(path), "old content") << "the old file is untouched";
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("list.csv")})
        << "no temporary or partial file is left";
}

// What already has the target's name is replaced by the new regular file,
// never followed or written through, or refused with the reason; nothing else
// in the folder changes.
TEST(ExportWriter, WhatHasTheTargetsNameIsReplacedOrRefusedNeverFollowed)
{
    enum class Expect { replaced, refused };
    // One thing that already has the target's name. make creates it and also gets a file outside
    // the folder to link to; reason is the end of the error message and stays empty where the
    // delivery succeeds.
    struct Case
    {
        const char *what;
        std::function<void(const QString &target, const QString &elsewhere)> make;
        Expect expect;
        const char *reason;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const QString &target, const QString &elsewhere) { QFile::link(elsewhere, target); }, Expect::replaced, ""},
        {"a dangling link",
         [](const QString &target, const QString &) { QFile::link(QStringLiteral("/nonexistent/x"), target); },
         Expect::replaced, ""},
        {"a named pipe",
         [](const QString &target, const QString &) { ::mkfifo(QFile::encodeName(target).constData(), 0644); },
         Expect::replaced, ""},
        {"a folder", [](const QString &target, const QString &) { QDir().mkdir(target); }, Expect::refused,
         "a folder has that name"},
        {"a read-only file",
         [](const QString &target, const QString &) {
             // The file is closed before its permissions change. Its folder stays writable, so the
             // refusal has to come from the file's own permissions.
             QFile file(target);
             file.open(QIODevice::WriteOnly);
             file.write("kept");
             file.close();
             QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
         },
         Expect::refused, "the existing file is read-only"},
    };
    for (const Case &c : cases) {
        QTemporaryDir home, other;
        const QString elsewhere = other.filePath(QStringLiteral("precious.png"));
        {
            // The block closes the file, so its content is on disk before the delivery starts.
            QFile file(elsewhere);
            file.open(QIODevice::WriteOnly);
            file.write("precious");
        }
        const QString target = QDir::toNativeSeparators(home.filePath(QStringLiteral("Estructura_x.png")));
        c.make(target, elsewhere);
        const std::string error = test::errorOf([&] {
            ExportWriter::deliver("new image", QStringLiteral("Estructura_x.png"), folders(home.path(), {}));
        });
        EXPECT_EQ(contentOf(elsewhere), "precious") << c.what << ": the file a link points to is never written";
        // Created after the delivery, so it describes what has the name now and not what make put
        // there.
        const QFileInfo written(target);
        if (c.expect == Expect::replaced) {
            EXPECT_EQ(error, "<no error>") << c.what;
            // isFile() follows links and is true for a link to a regular file as well, so
            // isSymLink() has to be ruled out separately.
            EXPECT_TRUE(written.isFile() && !written.isSymLink()) << c.what << ": a regular file now has the name";
            EXPECT_EQ(contentOf(target), "new image") << c.what;
        } else {
            EXPECT_EQ(error, "Cannot write " + target.toStdString() + ": " + c.reason) << c.what;
            // The two refused cases are told apart by what still has the name: a folder, or else
            // the read-only file.
            const ExportCause expected = written.isDir() ? ExportCause::folderAtName : ExportCause::readOnlyFile;
            // errorOf gives only the text, so the delivery is repeated to read the cause. The
            // repeat also shows that the first refusal left the obstacle in place.
            EXPECT_EQ(causeOf([&] {
                          ExportWriter::deliver("again", QStringLiteral("Estructura_x.png"),
                                                   folders(home.path(), {}));
                      }),
                      expected)
                << c.what;
            if (written.isFile()) {
                EXPECT_EQ(contentOf(target), "kept") << c.what;
            }
        }
        // Hidden and system entries are listed too, so a temporary file with a leading dot or a
        // leftover pipe would show up.
        EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{QStringLiteral("Estructura_x.png")})
            << c.what << ": no temporary file is left";
    }
}

// A disk that fills up while writing. The process may write files of at most
// `bytes` bytes while this lives, so every write past it fails as on a full
// disk (with EFBIG instead of ENOSPC, through the same error path).
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so anything else that writes a file meanwhile is cut
    // off too. Keep the lifetime to the one call under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal handler returns; in the other order, a write in
    // between could end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler = SIG_DFL;
};

// The user must learn why the file could not be written: the system's
// reason, not "Unknown error", whether the write itself or the final flush
// meets the full disk.
TEST(ExportWriter, AFullDiskReportsTheSystemsReasonAndLeavesTheOldFile)
{
    // The expected text comes from the system for the error this limit causes, EFBIG, so it need
    // not be spelled out here.
    const std::string reason = std::strerror(EFBIG);
    // Both sizes exceed the limit of 1000 bytes. 3000 bytes can wait in a write buffer of common
    // size until the final flush, while 1 << 20 = 1048576 bytes do not fit and fail during the
    // write.
    for (const qsizetype size : {qsizetype(3000), qsizetype(1 << 20)}) {
        QTemporaryDir home;
        const QString path =
            ExportWriter::deliver("old content", QStringLiteral("list.csv"), folders(home.path(), {}));
        // Declared outside the block so that the comparison runs after the limit is lifted, when a
        // failure report can be written in full.
        std::string error;
        {
            const FileSizeLimit limit(1000);
            error = test::errorOf([&] {
                ExportWriter::deliver(QByteArray(size, 'n'), QStringLiteral("list.csv"), folders(home.path(), {}));
            });
        }
        EXPECT_EQ(error, "Cannot write " + path.toStdString() + ": " + reason) << size << " bytes";
        {
            const FileSizeLimit limit(1000);
            EXPECT_EQ(causeOf([&] {
                          ExportWriter::deliver(QByteArray(size, 'n'), QStringLiteral("list.csv"),
                                                   folders(home.path(), {}));
                      }),
                      ExportCause::diskFull)
                << size << " bytes: the user reads the cause in their language";
        }
        EXPECT_EQ(contentOf(path), "old content") << size << " bytes";
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("list.csv")})
            << size << " bytes: no temporary or partial file is left";
    }
}

TEST(ExportWriter, OnlyPlainFileNames)
{
    QTemporaryDir home;
    // The backslash is an ordinary character in Linux file names but separates folders on Windows,
    // so it is refused here as well.
    for (const QString &name : {QStringLiteral("../escape.csv"), QStringLiteral("a/b.csv"), QStringLiteral("a\\b.csv"),
                                QStringLiteral(""), QStringLiteral("..")}) {
        // Only the end of the message is compared, because the part before it depends on the name.
        EXPECT_TRUE(test::errorOf([&] {
                        ExportWriter::deliver("x", name, folders(home.path(), {}));
                    }).ends_with("is not a plain file name."))
            << name.toStdString();
    }
    EXPECT_TRUE(QDir(home.path()).isEmpty());
}

// Long cohort and axis names must not make a name no file system takes: the
// cohort is cut first, so the axes that tell two images apart stay.
TEST(ExportWriter, LongNamesAreCutKeepingTheAxes)
{
    const QString longCohort(500, u'C');
    const QString name = ExportWriter::fileName(longCohort, QStringLiteral("PC1"), QStringLiteral("PC2"));
    // The limit counts UTF-8 bytes, not characters, hence the conversion before size().
    EXPECT_LE(name.toUtf8().size(), kMaxExportFileNameBytes);
    EXPECT_TRUE(name.startsWith(u"Estructura_CCCCCCCC")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(u"_PC1-PC2.png")) << name.toStdString();

    // The axes alone have 600 letters, so cutting the cohort cannot be enough. Each of the three
    // parts must keep its beginning, and the extension must survive.
    const QString longAxes = ExportWriter::fileName(longCohort, QString(300, u'X'), QString(300, u'Y'));
    EXPECT_LE(longAxes.toUtf8().size(), kMaxExportFileNameBytes);
    EXPECT_TRUE(longAxes.contains(u"_XXXX") && longAxes.contains(u"-YYYY") && longAxes.endsWith(u".png"))
        << longAxes.toStdString();
    EXPECT_TRUE(longAxes.startsWith(u"Estructura_CCCCCCCC")) << "some of the cohort stays: " << longAxes.toStdString();
}

TEST(ExportWriter, FileNamesFollowTheRulesOfEverySystem)
{
    // Device names are matched without regard to case and up to the first dot, as Com1.tar.gz
    // shows, and a space before that dot does not hide them. CONSOLA merely begins with CON and
    // stays. Each forbidden character becomes one underscore, so three in a row give three, while
    // dots and spaces at the end are dropped.
    const struct
    {
        QString name;
        QString safe;
    } cases[] = {
        {QStringLiteral("Estructura_a_PC1-PC2.png"), QStringLiteral("Estructura_a_PC1-PC2.png")},
        {QStringLiteral("CON.csv"), QStringLiteral("_CON.csv")},
        {QStringLiteral("nul"), QStringLiteral("_nul")},
        {QStringLiteral("Com1.tar.gz"), QStringLiteral("_Com1.tar.gz")},
        {QStringLiteral("lpt9 .pdf"), QStringLiteral("_lpt9 .pdf")},
        {QStringLiteral("CONSOLA.csv"), QStringLiteral("CONSOLA.csv")},
        {QStringLiteral("trailing. . "), QStringLiteral("trailing")},
        {QStringLiteral("a:b?c*<d>|\"e\x01.csv"), QStringLiteral("a_b_c__d___e_.csv")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(safeExportFileName(c.name), c.safe) << c.name.toStdString();

    // ñ takes two bytes in UTF-8, which makes 300 * 2 + 4 = 604 bytes. The other character takes
    // four, which makes 100 * 4 + 4 = 404, and it is a surrogate pair in a QString.
    for (const QString &longName :
         {QString(300, u'ñ') + QStringLiteral(".csv"),
          QString::fromUtf8(QByteArray("\xF0\x9F\x90\x8E").repeated(100)) + QStringLiteral(".pdf")}) {
        const QString safe = safeExportFileName(longName);
        EXPECT_LE(safe.toUtf8().size(), kMaxExportFileNameBytes);
        // A character has at most four bytes, so dropping one that does not fit wastes at most
        // three. A result of the limit minus 3 passes, the limit minus 4 does not.
        EXPECT_GT(safe.toUtf8().size(), kMaxExportFileNameBytes - 4) << "cut, not emptied";
        EXPECT_EQ(safe.right(4), longName.right(4)) << "the extension stays";
        // Half of a surrogate pair would not survive the way to UTF-8 and back, so the two strings
        // would differ.
        EXPECT_EQ(QString::fromUtf8(safe.toUtf8()), safe) << "no half character is left";
    }
}

// deliver shortens the name itself, and the path it returns has the shortened name, so a caller
// must use that path and not the name it passed in.
TEST(ExportWriter, ALongNameIsWrittenUnderItsShortenedForm)
{
    QTemporaryDir home;
    const QString name = QString(600, u'x') + QStringLiteral(".png");
    const QString path = ExportWriter::deliver("png", name, folders(home.path(), {}));
    EXPECT_EQ(contentOf(path), "png");
    EXPECT_EQ(path, QDir::toNativeSeparators(home.filePath(safeExportFileName(name))));
}

TEST(ExportWriter, InTheBackgroundTheOutcomeCarriesPathOrError)
{
    QTemporaryDir home;
    auto ok = ExportWriter::deliverInBackground("bytes", QStringLiteral("bg.png"), folders(home.path(), {}));
    // The result is read only after the background work has finished.
    ok.waitForFinished();
    // An ASSERT, because the next line dereferences the path, which is there only on success.
    ASSERT_TRUE(ok.result().ok());
    EXPECT_EQ(contentOf(*ok.result().path), "bytes");

    // The failure arrives inside the result and not as an exception, with the same text as from
    // deliver and with its cause.
    auto failed = ExportWriter::deliverInBackground("bytes", QStringLiteral("bg.png"), folders({}, {}));
    failed.waitForFinished();
    EXPECT_FALSE(failed.result().ok());
    EXPECT_EQ(failed.result().error, u"No downloads or documents folder is known.");
    EXPECT_EQ(failed.result().cause, ExportCause::noUsableFolder);
}

} // namespace
} // namespace sorvane
