#pragma once

#include "l10n/text.h"
#include "models/band.h"

#include <QString>

#include <functional>
#include <vector>

namespace sorvane {

struct Horse;

// One marker row of an animal's genomic section.
struct GenomicRow
{
    Text label;
    QString infoId;
    std::function<Reading(Language)> read; // the value's text in a language, and its colour
    bool asChip = false; // disease markers: the value in a tinted chip
};

// The rows for the markers the record holds, in display order. Values are
// translated and coloured by the marker scale; disease markers are compared
// exactly as stored.
std::vector<GenomicRow> genomicRows(const Horse &horse);

} // namespace sorvane
