/*
 * Turns exceptions into text; one held by pointer is rethrown to reach its message, and a null
 * pointer gives an empty string.
 */
#include "json/data_error.h"

namespace sorvane {

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

QString errorText(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace sorvane
