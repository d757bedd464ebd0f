#pragma once

#include "l10n/glossary/glossary_entry.h"
#include "l10n/language.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

namespace sorvane {

// Every glossary entry once, in a fixed order: the glossary screen's sections
// in turn, then the short ids that belong to no section.
std::span<const GlossaryEntry> glossaryTable();

// One glossary entry in one language.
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

// An entry in one language. A text not written in English is shown in
// Spanish, as it is the interface's first language.
PhenotypeInfo phenotypeInfo(const GlossaryEntry &entry, Language language);

// The table in one language, in the table's order.
const std::vector<PhenotypeInfo> &englishGlossary();
const std::vector<PhenotypeInfo> &spanishGlossary();

// The entry in the given language, or none. Every entry exists in both
// languages.
const PhenotypeInfo *glossaryEntry(Language language, QStringView id);
// The Spanish entry, or none.
const PhenotypeInfo *spanishGlossaryEntry(QStringView id);

} // namespace sorvane
