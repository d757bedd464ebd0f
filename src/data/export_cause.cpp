/*
 * Sorts errno values into the few causes an export failure is reported by; any value not listed
 * becomes "other".
 */
#include "data/export_cause.h"

#include <cerrno>

namespace sorvane {

ExportCause exportCauseOf(int systemError)
{
    switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS:
        return ExportCause::noPermission;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    // Not every platform defines this code, hence the guard.
    case EDQUOT:
#endif
        return ExportCause::diskFull;
    case ENOENT:
    case ENOTDIR:
        return ExportCause::folderMissing;
    case ENAMETOOLONG:
        return ExportCause::nameTooLong;
    default:
        return ExportCause::other;
    }
}

} // namespace sorvane
