#include "controls/language_toggle.h"

#include "services/locale_service.h"

namespace sorvane {

LanguageToggle::LanguageToggle(LocaleService &locale, QWidget *parent)
    : QPushButton(parent)
    , m_locale(locale)
{
    setObjectName(QStringLiteral("languageToggle"));
    setProperty("variant", QStringLiteral("toggle"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QPushButton::clicked, this, [this] { m_locale.toggle(); });
    connect(&m_locale, &LocaleService::changed, this, &LanguageToggle::refresh);
    refresh();
}

void LanguageToggle::refresh()
{
    setText(m_locale.code().toUpper());
}

} // namespace sorvane
