#pragma once

#include "l10n/language.h"

#include <QString>

#include <vector>

namespace sorvane {

struct Horse;

// One marker row of an animal's genomic section.
struct GenomicRow
{
    QString label;
    QString infoId;
    QString value;
    quint32 color = 0;
    bool asChip = false; // disease markers: the value in a tinted chip
};

// The rows for the markers the record holds, in display order, with values
// translated and coloured. Disease markers are compared exactly as stored.
std::vector<GenomicRow> genomicRows(const Horse &horse, Language language);

} // namespace sorvane
