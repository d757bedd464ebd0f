/*
 * Holds the language switch: changed() is emitted only when the value differs, and toggle() goes
 * through setLanguage() to keep that rule.
 */
#include "services/locale_service.h"

namespace sorvane {

QString LocaleService::code() const
{
    return m_language == Language::en ? QStringLiteral("en") : QStringLiteral("es");
}

void LocaleService::setLanguage(Language language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit changed(m_language);
}

Language LocaleService::toggle()
{
    setLanguage(isSpanish() ? Language::en : Language::es);
    return m_language;
}

} // namespace sorvane
