#pragma once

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
    // "es" or "en".
    QString code() const;
    void setLanguage(Language language);
    // Spanish becomes English and anything else Spanish; returns the new language.
    Language toggle();

signals:
    void changed(sorvane::Language language);

private:
    Language m_language = Language::es;
};

} // namespace sorvane
