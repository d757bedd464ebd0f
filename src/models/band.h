#pragma once

#include "l10n/text.h"

#include <QtGlobal>

namespace sorvane {

// One band of a classifier: its label in both languages and its colour
// (0xAARRGGBB, from the colour table).
struct Band
{
    Text label;
    quint32 color = 0;
};

// A stored value read through a classifier: the text to show in the current
// language and its colour.
struct Reading
{
    QString text;
    quint32 color = 0;
};

} // namespace sorvane
