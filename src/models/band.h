#pragma once

#include "l10n/text.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <span>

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

// A scale's bands as one line of text, each label with its range in percent:
// "Low <5%, Medium 5–10%, …, Very high ≥15%". bounds are the lower edges of
// the bands after the first, in percent; there is one band more than bounds.
inline QString bandsLegend(std::span<const Band> bands, std::span<const double> bounds, Language language)
{
    QStringList parts;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        QString range;
        if (i == 0)
            range = u'<' + QString::number(bounds[0]) + u'%';
        else if (i == bounds.size())
            range = u'≥' + QString::number(bounds[i - 1]) + u'%';
        else
            range = QString::number(bounds[i - 1]) + u'–' + QString::number(bounds[i]) + u'%';
        parts << bands[i].label.in(language) + u' ' + range;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace sorvane
