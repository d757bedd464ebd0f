#pragma once

#include "data/export_cause.h"

#include <QByteArray>
#include <QFuture>
#include <QStandardPaths>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace sorvane {

// An export that could not be written: the system's text (in English) and,
// when it is a common one, the cause, which the user reads in their language.
class ExportError : public std::runtime_error
{
public:
    explicit ExportError(const QString &message, ExportCause cause = ExportCause::other)
        : std::runtime_error(message.toStdString())
        , m_cause(cause)
    {
    }
    ExportCause cause() const { return m_cause; }

private:
    ExportCause m_cause;
};

// The outcome of a delivery run in the background: the full path of the
// written file, or the error's text.
struct DeliveryOutcome
{
    std::optional<QString> path;
    QString error;
    ExportCause cause = ExportCause::other;

    bool ok() const { return path.has_value(); }
};

// The folder of a standard location, or an empty text when the platform knows none.
using FolderLookup = std::function<QString(QStandardPaths::StandardLocation)>;

// Writes the two exports (the structure image, the genotyping priority CSV)
// into the user's downloads folder when it exists and takes files, else the
// documents folder; a missing folder is never created.
class ExportWriter
{
public:
    // QStandardPaths' writable locations.
    static FolderLookup platformFolders();
    // The folder an export goes to: downloads when it exists and takes
    // files, else documents; none when neither can be used.
    static std::optional<QString> deliveryFolder(const FolderLookup &folders = platformFolders());

    // The file name of the structure image: "Estructura_" + cohort + "_" +
    // X axis + "-" + Y axis + ".png", each part keeping only ASCII letters,
    // digits, spaces, "_" and "-", trimmed, with runs of spaces as "_"; a
    // cohort that cleans to nothing reads "cohorte". A name longer than
    // kMaxExportFileNameBytes is cut in the cohort, and in the axes only when
    // they alone do not fit.
    static QString fileName(const QString &cohortValue, const QString &xAxisName, const QString &yAxisName);
    // One part of an export's file name cleaned by that rule: only ASCII
    // letters, digits, spaces, "_" and "-" kept, trimmed, runs of spaces as
    // "_". May be empty.
    static QString cleanedNamePart(const QString &text);

    // Writes the bytes unchanged under fileName (a plain name, no folders,
    // made safe by safeExportFileName) and returns the full path with the
    // platform's separators. What has that name is replaced by the new file
    // once every byte is written and flushed, never written through (see
    // writeFileReplacing), so a failed write leaves the old file, or none,
    // never a partial one. Throws ExportError when neither folder can be used or the
    // write fails.
    static QString deliver(const QByteArray &bytes, const QString &fileName,
                           const FolderLookup &folders = platformFolders());

    // The same on a pool thread, so the interface stays responsive while a
    // large file is written; the future never holds an exception.
    static QFuture<DeliveryOutcome> deliverInBackground(QByteArray bytes, QString fileName,
                                                        FolderLookup folders = platformFolders());
};

} // namespace sorvane
