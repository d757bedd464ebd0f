#pragma once

#include "l10n/language.h"

#include <QString>

#include <stdexcept>

namespace sorvane {

// The shared texts of one language, read from the shell's text table
// (texts/shell_texts.h): the navigation labels and the common controls' texts.
class AppLocalizations
{
public:
    virtual ~AppLocalizations() = default;

    virtual Language language() const = 0;
    virtual QString localeName() const = 0;
    bool isEnglish() const { return language() == Language::en; }

    // Labels of the main destinations, upper case as the navigation shows them.
    QString navOwnBreeding() const;
    QString navGenomicCrosses() const;
    QString navPedigreeCrosses() const;
    QString navRankings() const;
    QString navGeneticStructure() const;
    QString navGlossary() const;
    QString searchByName() const;
    QString sortTooltip() const;
    QString glossaryTooltip() const;
};

// The two kinds differ only in the language they read from the text tables.
class AppLocalizationsEn final : public AppLocalizations
{
public:
    Language language() const override { return Language::en; }
    QString localeName() const override { return QStringLiteral("en"); }
};

class AppLocalizationsEs final : public AppLocalizations
{
public:
    Language language() const override { return Language::es; }
    QString localeName() const override { return QStringLiteral("es"); }
};

// A language code the program has no texts for.
class UnsupportedLocaleError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The texts for "en" or "es"; any other code is an error.
const AppLocalizations &lookupAppLocalizations(const QString &code);
// The texts of a language.
const AppLocalizations &appLocalizations(Language language);

} // namespace sorvane
