#pragma once

#include "l10n/language.h"

#include <QString>
#include <QStringView>

namespace sorvane {

// One user-visible text in both interface languages. Every text of the program
// is written once, as a constant of this type in the table of its area
// (l10n/texts/), and chosen for the current language where it is shown.
// Texts that carry values hold numbered placeholders (%1, %2, …) and are whole
// sentences in each language, so that word order can differ between them.
struct Text
{
    QStringView es;
    QStringView en;

    // The same text in both languages.
    static constexpr Text same(QStringView text) { return Text{text, text}; }

    QString in(Language language) const { return pick(language, es, en); }
    // The text with its placeholders filled in, in order.
    template<typename... Args>
    QString in(Language language, const Args &...args) const
    {
        return in(language).arg(args...);
    }
};

} // namespace sorvane
