/*
 * Makes the lower-cased copies by which names are matched, trimmed or untrimmed.
 */
#include "models/name_key.h"

namespace sorvane {

QString nameKey(QStringView name)
{
    return name.trimmed().toString().toLower();
}

QString lowerCasedName(QStringView name)
{
    return name.toString().toLower();
}

} // namespace sorvane
