#pragma once

#include "l10n/language.h"

#include <QString>

#include <stdexcept>

namespace sorvane {

// The shared texts of one language: the table the navigation and the common
// controls read. Screens choose their own inline texts with t(es, en).
class AppLocalizations
{
public:
    virtual ~AppLocalizations() = default;

    virtual Language language() const = 0;
    virtual QString localeName() const = 0;
    bool isEnglish() const { return language() == Language::en; }

    // Labels of the main destinations, upper case as the navigation shows them.
    virtual QString navOwnBreeding() const = 0;
    virtual QString navGenomicCrosses() const = 0;
    virtual QString navPedigreeCrosses() const = 0;
    virtual QString navRankings() const = 0;
    virtual QString navGeneticStructure() const = 0;
    virtual QString navGlossary() const = 0;
    virtual QString searchByName() const = 0;
    virtual QString sortTooltip() const = 0;
    virtual QString glossaryTooltip() const = 0;
};

class AppLocalizationsEn final : public AppLocalizations
{
public:
    Language language() const override { return Language::en; }
    QString localeName() const override { return QStringLiteral("en"); }
    QString navOwnBreeding() const override { return QStringLiteral("OWN BREEDING"); }
    QString navGenomicCrosses() const override { return QStringLiteral("GENOMIC CROSSES"); }
    QString navPedigreeCrosses() const override { return QStringLiteral("PEDIGREE CROSSES"); }
    QString navRankings() const override { return QStringLiteral("RANKINGS"); }
    QString navGeneticStructure() const override { return QStringLiteral("GENETIC STRUCTURE"); }
    QString navGlossary() const override { return QStringLiteral("GLOSSARY"); }
    QString searchByName() const override { return QStringLiteral("Search by name…"); }
    QString sortTooltip() const override { return QStringLiteral("Sort"); }
    QString glossaryTooltip() const override { return QStringLiteral("Glossary"); }
};

class AppLocalizationsEs final : public AppLocalizations
{
public:
    Language language() const override { return Language::es; }
    QString localeName() const override { return QStringLiteral("es"); }
    QString navOwnBreeding() const override { return QStringLiteral("CRIA PROPIA"); }
    QString navGenomicCrosses() const override { return QStringLiteral("CRUZAS GENOMICAS"); }
    QString navPedigreeCrosses() const override { return QStringLiteral("CRUZAS PEDIGRI"); }
    QString navRankings() const override { return QStringLiteral("RANKINGS"); }
    QString navGeneticStructure() const override { return QStringLiteral("ESTRUCTURA GENETICA"); }
    QString navGlossary() const override { return QStringLiteral("GLOSARIO"); }
    QString searchByName() const override { return QStringLiteral("Buscar por nombre…"); }
    QString sortTooltip() const override { return QStringLiteral("Ordenar"); }
    QString glossaryTooltip() const override { return QStringLiteral("Glosario"); }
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
