#pragma once

#include "l10n/text.h"

#include <QStringView>

namespace sorvane {

// One explained score, trait or marker, written once in both languages: what
// it is, what it really measures and how reliable it is, with a reliability
// rating of up to five stars. Entries are constants in the topic tables of
// l10n/glossary/ and are looked up by id.
struct GlossaryEntry
{
    QStringView id;
    Text title;
    Text whatItIs;
    Text whatItMeasures;
    Text reliability;
    int stars = 0;
    bool comingSoon = false;
};

} // namespace sorvane
