#pragma once

#include "l10n/language.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace sorvane {

// One explained score, trait or marker: what it is, what it really measures
// and how reliable it is, with a reliability rating of up to five stars.
struct PhenotypeInfo
{
    QString id;
    QString title;
    QString whatItIs;
    QString whatItMeasures;
    QString reliability;
    int stars = 0;
    bool comingSoon = false;
};

// The entries of one language, in a fixed order; both languages hold the same
// ids with the same stars and coming-soon marks.
const std::vector<PhenotypeInfo> &englishGlossary();
const std::vector<PhenotypeInfo> &spanishGlossary();

// The entry of the given language, else the Spanish one, else none.
const PhenotypeInfo *glossaryEntry(Language language, QStringView id);
// The Spanish table's entry, or none.
const PhenotypeInfo *spanishGlossaryEntry(QStringView id);

} // namespace sorvane
