#pragma once

#include "l10n/text.h"

#include <QStringList>

#include <vector>

namespace sorvane {

// The glossary screen's sections, in order, with their entries in display order.
struct GlossarySection
{
    QString key;
    Text title;
    QStringList ids;
};

const std::vector<GlossarySection> &glossarySections();

} // namespace sorvane
