#pragma once

#include "l10n/language.h"
#include "models/band.h"

#include <QString>

namespace sorvane {

// How the stored genomic test results read: the text of each value in the
// interface language and its colour. Speed gene, temperament and coat values
// match ignoring case; an unknown value is shown as stored, in white. The two
// disease markers compare exactly as stored; an unknown value reads as stored, in green.
class MarkerScale
{
public:
    static Reading mstn(const QString &stored, Language language);
    static Reading temperament(const QString &stored, Language language);
    static Reading coatExtension(const QString &stored, Language language);
    static Reading coatAgouti(const QString &stored, Language language);
    static Reading disease(const QString &stored, Language language);
    // The colour of a body size index value.
    static quint32 bsiColor();
};

} // namespace sorvane
