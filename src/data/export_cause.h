#pragma once

namespace sorvane {

// The common reasons an export fails, each with a text in both languages
// (export_texts.h); the system's own text, in English, follows it.
enum class ExportCause {
    other, // only the system's text
    noPermission,
    diskFull,
    folderMissing,
    nameTooLong,
    noUsableFolder, // neither the downloads nor the documents folder can take files
    folderAtName, // a folder has the file's name
    readOnlyFile, // the file to replace is read-only
};

// The cause of a failed file operation from its system error number (errno).
ExportCause exportCauseOf(int systemError);

} // namespace sorvane
