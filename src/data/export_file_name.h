#pragma once

#include <QString>

namespace sorvane {

// The longest export file name, in UTF-8 bytes: well under the 255 of the
// common file systems, with room for the temporary name written beside it.
inline constexpr qsizetype kMaxExportFileNameBytes = 140;

// A file name that every supported system accepts as a plain file in a
// folder: characters Windows refuses and control characters become "_",
// trailing dots and spaces go, a reserved device name (CON, NUL, COM1, …)
// gets a leading "_", and a name longer than kMaxExportFileNameBytes is cut
// before its extension, on a character boundary.
QString safeExportFileName(const QString &name);

} // namespace sorvane
