#pragma once

#include <QString>
#include <QStringView>

namespace sorvane {

// The identifier form of a name, as the breeder's pipeline forms animal ids:
// lower-cased, accents folded, every run of other characters one "_", no
// leading or trailing "_". "Río Ñandú (II)" → "rio_nandu_ii".
QString slug(QStringView text);

// The slug of a printed name without its breeder's prefix: with three or more
// words the last two, with two the last one. "Estancia Pampa Alta" → "pampa_alta".
QString shortSlug(QStringView text);

} // namespace sorvane
