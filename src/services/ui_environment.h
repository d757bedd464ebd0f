#pragma once

#include "l10n/text.h"
#include "services/locale_service.h"
#include "services/text_scale_service.h"

namespace sorvane {

// What every control reads to draw itself: the interface language and the text
// scale, both observable. Controls take this (a pair of references, cheap to
// copy) instead of the application context, so they depend on nothing else.
class UiEnvironment
{
public:
    UiEnvironment(LocaleService &locale, TextScaleService &textScale)
        : m_locale(&locale)
        , m_textScale(&textScale)
    {
    }

    LocaleService &locale() const { return *m_locale; }
    TextScaleService &textScale() const { return *m_textScale; }

    Language language() const { return m_locale->language(); }
    double scale() const { return m_textScale->value(); }
    // A size in logical pixels at the current text scale, rounded.
    int scaled(double size) const { return qRound(size * m_textScale->value()); }

    // The text in the current language, placeholders filled in order.
    template<typename... Args>
    QString text(const Text &text, const Args &...args) const
    {
        return text.in(language(), args...);
    }

private:
    LocaleService *m_locale;
    TextScaleService *m_textScale;
};

} // namespace sorvane
