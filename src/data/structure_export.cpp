/*
 * Saves a block of bytes under a plain file name in the user's downloads folder, or in documents
 * when no downloads folder is known. deliver does the work and throws ExportError on failure;
 * deliverInBackground runs it on the global thread pool and reports the path or the error text
 * through a future.
 */
#include "data/structure_export.h"

#include <QDir>
#include <QPromise>
#include <QSaveFile>
#include <QThreadPool>

#include <memory>

namespace sorvane {

namespace {

// Names come from the screens, cleaned; still, a name must not reach outside
// the chosen folder.
bool isPlainFileName(const QString &name)
{
    // Both separators are refused on every platform: "../a" fails on its slash, while "..a"
    // passes.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(0));
}

QString exportFolder(const FolderLookup &folders)
{
    QString folder = folders(QStandardPaths::DownloadLocation);
    if (folder.isEmpty())
        folder = folders(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        throw ExportError(QStringLiteral("No downloads or documents folder is known."));
    // mkpath also succeeds when the folder already exists. If it fails, documents is not tried in
    // place of downloads.
    if (!QDir().mkpath(folder))
        throw ExportError(QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)));
    return folder;
}

} // namespace

FolderLookup StructureExport::platformFolders()
{
    return [](QStandardPaths::StandardLocation location) { return QStandardPaths::writableLocation(location); };
}

QString StructureExport::deliver(const QByteArray &bytes, const QString &fileName, const FolderLookup &folders)
{
    if (!isPlainFileName(fileName))
        throw ExportError(QStringLiteral("\"%1\" is not a plain file name.").arg(fileName));
    const QString path = QDir::toNativeSeparators(QDir(exportFolder(folders)).filePath(fileName));

    // QSaveFile writes beside the target and renames over it on commit, after
    // flushing to disk; until then the old file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        // Read before cancelWriting, so that the text is the failed write's own.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw ExportError(QStringLiteral("Cannot write %1: %2").arg(path, reason));
    }
    if (!file.commit())
        throw ExportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    return path;
}

QFuture<DeliveryOutcome> StructureExport::deliverInBackground(QByteArray bytes, QString fileName, FolderLookup folders)
{
    // Shared because QPromise can only be moved, while the pool's task is held in a copyable
    // std::function.
    auto promise = std::make_shared<QPromise<DeliveryOutcome>>();
    QFuture<DeliveryOutcome> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, bytes = std::move(bytes), fileName = std::move(fileName), folders = std::move(folders)]() {
            DeliveryOutcome outcome;
            try {
                outcome.path = deliver(bytes, fileName, folders);
            } catch (const std::exception &e) {
                // Caught here because an exception must not leave a pool task; the caller finds it
                // in the outcome, not as a throw from the future.
                outcome.error = QString::fromStdString(e.what());
            }
            // The result has to be added before finish, since a finished promise takes no more
            // results.
            promise->addResult(std::move(outcome));
            promise->finish();
        });
    return future;
}

} // namespace sorvane
