#pragma once

#include <QByteArray>
#include <QString>

namespace sorvane {

// Writes bytes under a path by writing a new file beside it and renaming it
// over the name once every byte is on disk. The existing name is never opened
// for writing, so a link there is replaced by the new file, not followed, and
// a failed write leaves the old file, or none, never a partial one. A folder
// at the name and a read-only file are refused. Throws ExportError.
void writeFileReplacing(const QString &path, const QByteArray &bytes);

} // namespace sorvane
