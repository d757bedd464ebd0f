/*
 * Folds case with QString's Unicode lower-casing, independent of the user's locale.
 */
#include "data/name_index.h"

namespace sorvane {

QString caseFoldedName(QStringView name)
{
    return name.toString().toLower();
}

} // namespace sorvane
