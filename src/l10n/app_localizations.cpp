#include "l10n/app_localizations.h"

namespace sorvane {

const AppLocalizations &appLocalizations(Language language)
{
    static const AppLocalizationsEn english;
    static const AppLocalizationsEs spanish;
    if (language == Language::en)
        return english;
    return spanish;
}

const AppLocalizations &lookupAppLocalizations(const QString &code)
{
    if (code == u"en")
        return appLocalizations(Language::en);
    if (code == u"es")
        return appLocalizations(Language::es);
    throw UnsupportedLocaleError("AppLocalizations.delegate failed to load unsupported locale \"" + code.toStdString()
                                 + "\". This is likely an issue with the localizations generation tool: it should "
                                   "only list the supported locales \"en\" and \"es\".");
}

} // namespace sorvane
