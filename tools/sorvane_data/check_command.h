#pragma once

#include "data/data_key.h"

#include <QString>
#include <QTextStream>

#include <optional>

namespace sorvane::tool {

// Reads every data file of a flavour's assets folder with the readers and
// rules of start-up and prints one line per file. Returns the exit status:
// 0 when start-up would succeed, 1 when it would fail.
int runCheck(const QString &assetsFolder, const std::optional<DataKey> &key, const QString &keyError, QTextStream &out);

} // namespace sorvane::tool
