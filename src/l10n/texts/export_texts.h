#pragma once

// The texts of the file exports: their button, their outcome and the common
// reasons a write fails.

#include "data/export_cause.h"
#include "l10n/text.h"

namespace sorvane::texts::exports {

// The CSV exports' button, and its text while the file is written.
inline constexpr Text exportCsv{u"Exportar CSV", u"Export CSV"};
inline constexpr Text exporting{u"Exportando…", u"Exporting…"};
// %1 the full path of the written file.
inline constexpr Text saved{u"Guardado: %1", u"Saved: %1"};
// %1 why the file could not be written.
inline constexpr Text exportFailed{u"No se pudo exportar: %1", u"Export failed: %1"};

// These phrases start in lower case and have no full stop, so they fit inside a longer sentence.
inline constexpr Text noPermission{u"no hay permiso para escribir ahí", u"no permission to write there"};
inline constexpr Text diskFull{u"el disco está lleno", u"the disk is full"};
inline constexpr Text folderMissing{u"la carpeta no existe", u"the folder does not exist"};
inline constexpr Text nameTooLong{u"el nombre del archivo es demasiado largo", u"the file name is too long"};
inline constexpr Text noUsableFolder{u"no hay una carpeta de descargas ni de documentos donde escribir",
                                     u"there is no downloads or documents folder to write to"};
inline constexpr Text folderAtName{u"ya hay una carpeta con ese nombre", u"a folder already has that name"};
inline constexpr Text readOnlyFile{u"el archivo existente es de solo lectura", u"the existing file is read-only"};
// %1 the reason above, %2 the system's own text.
inline constexpr Text reasonWithDetail = Text::same(u"%1 (%2)");

// The text of a cause; none for ExportCause::other.
inline const Text *causeText(ExportCause cause)
{
    // With no default label, compilers that check enum switches can warn when a new cause has no
    // case here.
    switch (cause) {
    case ExportCause::noPermission:
        return &noPermission;
    case ExportCause::diskFull:
        return &diskFull;
    case ExportCause::folderMissing:
        return &folderMissing;
    case ExportCause::nameTooLong:
        return &nameTooLong;
    case ExportCause::noUsableFolder:
        return &noUsableFolder;
    case ExportCause::folderAtName:
        return &folderAtName;
    case ExportCause::readOnlyFile:
        return &readOnlyFile;
    case ExportCause::other:
        break;
    }
    // Null means there is no specific phrase; the other pointers refer to constants that last for
    // the whole program, so nobody frees them.
    return nullptr;
}

} // namespace sorvane::texts::exports
