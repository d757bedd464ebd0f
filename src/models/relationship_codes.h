#pragma once

#include "l10n/language.h"

#include <QString>
#include <QStringView>

namespace sorvane {

// The label of the relationship code of a cross's close relatives
// ("full_sibs", "half_avuncular", …) in the language; a code the list does not
// hold (codes match exactly, letter case included) is shown as it is stored.
QString relationshipCodeLabel(QStringView code, Language language);

} // namespace sorvane
