#pragma once

#include "l10n/language.h"

#include <QString>

#include <vector>

namespace sorvane {

struct GenotypingPriorityRow;

// What one card of the genotyping priority list shows, in one language.
struct PriorityRowData
{
    struct Chip
    {
        QString text;
        quint32 color = 0;
    };

    QString rank;
    QString name;
    QString facts; // sex and birth year, joined by " · "; empty when neither is known
    std::vector<Chip> chips;
    QString score;

    static PriorityRowData make(const GenotypingPriorityRow &row, Language language);
};

} // namespace sorvane
