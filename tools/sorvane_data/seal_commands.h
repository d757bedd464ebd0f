#pragma once

#include "data/data_key.h"

#include <QString>
#include <QTextStream>

namespace sorvane::tool {

// Enciphers one file into the container format (fresh random initialisation vector).
int runSeal(const QString &input, const QString &output, const DataKey &key, QTextStream &err);
// Deciphers one container (or passes a plain file through) and checks its UTF-8.
int runUnseal(const QString &input, const QString &output, const DataKey &key, QTextStream &err);

} // namespace sorvane::tool
