#pragma once

#include "l10n/language.h"

#include <QString>
#include <QtGlobal>

namespace sorvane {

// Tiers of a Performance Score (0–100): 0 Base below 14, 1 Mid below 25,
// 2 High below 60, 3 Elite from 60. NaN is tier 0.
class PsTier
{
public:
    static int band(double score);
    static QString label(double score, Language language);
    static quint32 color(double score);
};

} // namespace sorvane
