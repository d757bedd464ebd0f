#include "data/replacing_file_writer.h"

#include "data/export_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace sorvane {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

[[noreturn]] void refuse(const QString &path, const QString &reason, ExportCause cause)
{
    throw ExportError(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason), cause);
}

// Refuses what must not be replaced: a folder (the rename could not replace
// it anyway) and a file its owner made read-only. A link is looked at itself,
// never at what it points to.
void checkTarget(const QString &path)
{
    const QFileInfo target(path);
    if (target.isSymLink())
        return;
    if (target.isDir())
        refuse(path, QStringLiteral("a folder has that name"), ExportCause::folderAtName);
    if (target.isFile() && !(target.permissions() & QFileDevice::WriteOwner))
        refuse(path, QStringLiteral("the existing file is read-only"), ExportCause::readOnlyFile);
}

// Creates the file only if no file of its name exists (so never through a
// link), with the permissions a new file gets; -1 and errno on failure. The
// C library's descriptor, on Windows too, so that every failure below sets
// errno, which names the cause.
int createExclusive(const QString &path)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(path);
    return ::_wopen(reinterpret_cast<const wchar_t *>(native.utf16()), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                    _S_IREAD | _S_IWRITE);
#else
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

// A new file beside the target, open for writing in file.
QString createTemporary(const QString &path, QFile &file)
{
    const QFileInfo target(path);
    const QString stem = target.dir().filePath(u'.' + target.fileName());
    for (int attempt = 0;; ++attempt) {
        const QString candidate = stem
            + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QChar(u'0'));
        const int fd = createExclusive(candidate);
        if (fd >= 0 && file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
            return candidate;
        const int systemError = errno; // before anything else can change it
        if (systemError != EEXIST || attempt >= 16)
            refuse(path, qt_error_string(systemError), exportCauseOf(systemError));
    }
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

void writeFileReplacing(const QString &path, const QByteArray &bytes)
{
    checkTarget(path);
    QFile file;
    const QString temporary = createTemporary(path, file);
    const auto fail = [&](const QString &reason, ExportCause cause) {
        file.close();
        QFile::remove(temporary);
        refuse(path, reason, cause);
    };

    // Unbuffered, so that a full disk fails the write that meets it with the
    // system's reason. A short write is retried; the retry reports why the
    // rest did not fit.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const int systemError = errno;
            fail(qt_error_string(systemError), exportCauseOf(systemError));
        }
        written += n;
    }
    if (!syncToDisk(file)) {
        const int systemError = errno;
        fail(qt_error_string(systemError), exportCauseOf(systemError));
    }
    file.close();
    const QFileInfo old(path);
    if (old.isFile() && !old.isSymLink())
        QFile::setPermissions(temporary, old.permissions());

    // rename() replaces the name itself: a link or a special file there is
    // replaced by the new regular file.
    std::error_code error;
    std::filesystem::rename(fsPath(temporary), fsPath(path), error);
    if (error)
        fail(QString::fromStdString(error.message()), exportCauseOf(error.default_error_condition().value()));
}

} // namespace sorvane
