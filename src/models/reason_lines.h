#pragma once

#include "l10n/language.h"

#include <QStringList>

namespace sorvane {

struct CrossResult;

// The analysis lines of a cross: one per reason code in stored order, with
// the code's value in its place (an unknown code gives no line); the plain
// reasons as stored only when the cross has no codes at all.
QStringList reasonLines(const CrossResult &cross, Language language);

} // namespace sorvane
