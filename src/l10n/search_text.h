#pragma once

#include <QString>
#include <QStringView>

namespace sorvane {

// Lower-cases the text and folds the Spanish accented vowels and ñ (á é í ó ú ü
// ñ) to plain letters; every other character, spaces included, stays as it is.
QString normalizeForSearch(QStringView text);

} // namespace sorvane
