#include "data/export_writer.h"

#include "data/export_file_name.h"
#include "data/replacing_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace sorvane {

namespace {

// Names come from the screens, cleaned; still, a name must not reach outside
// the chosen folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(0));
}

// A folder that exists (a link to one counts) and takes new files. A
// missing one is not created: the documents folder serves instead.
bool isUsableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isWritable();
}

QString exportFolder(const FolderLookup &folders)
{
    if (const std::optional<QString> folder = ExportWriter::deliveryFolder(folders))
        return *folder;
    const QString downloads = folders(QStandardPaths::DownloadLocation);
    const QString documents = folders(QStandardPaths::DocumentsLocation);
    if (downloads.isEmpty() && documents.isEmpty())
        throw ExportError(QStringLiteral("No downloads or documents folder is known."), ExportCause::noUsableFolder);
    QStringList tried;
    for (const QString &folder : {downloads, documents}) {
        if (!folder.isEmpty())
            tried << QDir::toNativeSeparators(folder);
    }
    throw ExportError(QStringLiteral("No usable downloads or documents folder: %1").arg(tried.join(u", ")),
                      ExportCause::noUsableFolder);
}

// Keeps the characters a file name can carry on every platform.
QString cleaned(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u' '
            || u == u'_' || u == u'-';
        if (plain)
            kept.append(c);
    }
    // Only spaces are left as white space: trim them and join the words with "_".
    return kept.split(u' ', Qt::SkipEmptyParts).join(u'_');
}

} // namespace

std::optional<QString> ExportWriter::deliveryFolder(const FolderLookup &folders)
{
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = folders(location);
        if (isUsableFolder(folder))
            return folder;
    }
    return std::nullopt;
}

QString ExportWriter::fileName(const QString &cohortValue, const QString &xAxisName, const QString &yAxisName)
{
    QString cohort = cleaned(cohortValue);
    if (cohort.isEmpty())
        cohort = QStringLiteral("cohorte");
    QString xAxis = cleaned(xAxisName);
    QString yAxis = cleaned(yAxisName);

    // The cleaned parts are ASCII, one byte a character. A long name is cut
    // in the cohort first, so the axes that tell two images apart stay; only
    // axes too long by themselves are cut too, evenly.
    constexpr qsizetype kFixed = sizeof("Estructura__-.png") - 1;
    constexpr qsizetype kMinCohort = 8;
    const qsizetype room = kMaxExportFileNameBytes - kFixed;
    if (xAxis.size() + yAxis.size() > room - kMinCohort) {
        const qsizetype axisRoom = (room - kMinCohort) / 2;
        xAxis.truncate(axisRoom);
        yAxis.truncate(axisRoom);
    }
    cohort.truncate(room - xAxis.size() - yAxis.size());
    return QStringLiteral("Estructura_%1_%2-%3.png").arg(cohort, xAxis, yAxis);
}

QString ExportWriter::cleanedNamePart(const QString &text)
{
    return cleaned(text);
}

FolderLookup ExportWriter::platformFolders()
{
    return [](QStandardPaths::StandardLocation location) { return QStandardPaths::writableLocation(location); };
}

QString ExportWriter::deliver(const QByteArray &bytes, const QString &fileName, const FolderLookup &folders)
{
    if (!isPlainFileName(fileName))
        throw ExportError(QStringLiteral("\"%1\" is not a plain file name.").arg(fileName));
    const QString path = QDir::toNativeSeparators(QDir(exportFolder(folders)).filePath(safeExportFileName(fileName)));

    writeFileReplacing(path, bytes);
    return path;
}

QFuture<DeliveryOutcome> ExportWriter::deliverInBackground(QByteArray bytes, QString fileName, FolderLookup folders)
{
    auto promise = std::make_shared<QPromise<DeliveryOutcome>>();
    QFuture<DeliveryOutcome> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start(
        [promise, bytes = std::move(bytes), fileName = std::move(fileName), folders = std::move(folders)]() {
            DeliveryOutcome outcome;
            try {
                outcome.path = deliver(bytes, fileName, folders);
            } catch (const ExportError &e) {
                outcome.error = QString::fromStdString(e.what());
                outcome.cause = e.cause();
            } catch (const std::exception &e) {
                outcome.error = QString::fromStdString(e.what());
            }
            promise->addResult(std::move(outcome));
            promise->finish();
        });
    return future;
}

} // namespace sorvane
