/*
 * A button that switches the interface language and shows the current language's code in capitals.
 */
#include "controls/language_toggle.h"

#include "controls/live.h"

namespace sorvane {

LanguageToggle::LanguageToggle(const UiEnvironment &env, QWidget *parent)
    : QPushButton(parent)
{
    setObjectName(QStringLiteral("languageToggle"));
    setProperty("variant", QStringLiteral("toggle"));
    setCursor(Qt::PointingHandCursor);
    live::setFont(this, env, typography::Role::toggle);
    LocaleService &locale = env.locale();
    connect(this, &QPushButton::clicked, this, [&locale] { locale.toggle(); });
    // The click does not touch the label. This hook sets it now and after each change, so it is
    // also right when the language is switched elsewhere.
    live::onLanguage(this, env, [this, &locale] { setText(locale.code().toUpper()); });
}

} // namespace sorvane
