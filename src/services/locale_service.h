#pragma once

#include "l10n/app_localizations.h"
#include "l10n/language.h"

#include <QObject>

namespace sorvane {

// The current interface language. Every start begins in Spanish; nothing is stored.
class LocaleService : public QObject
{
    Q_OBJECT
public:
    explicit LocaleService(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    Language language() const { return m_language; }
    bool isSpanish() const { return m_language == Language::es; }
    bool isEnglish() const { return m_language == Language::en; }
    // "es" or "en".
    QString code() const;
    void setLanguage(Language language);
    // Spanish becomes English and anything else Spanish; returns the new language.
    Language toggle();

    // The shared texts of the current language.
    const AppLocalizations &texts() const { return appLocalizations(m_language); }
    // The English text in English, the Spanish one otherwise (Spanish first).
    QString t(QStringView es, QStringView en) const { return pick(m_language, es, en); }

signals:
    void changed(sorvane::Language language);

private:
    Language m_language = Language::es;
};

} // namespace sorvane
