/*
 * Serves the interface's shared texts in the language of the object they are asked of. The
 * accessors are not virtual: each passes the result of the virtual language() to one entry of the
 * shell text table, so a single body works for both subclasses. Callers get an object by enum
 * value or by locale code, and the code route ends in the enum route, so both hand out the same
 * two shared instances. Nothing is cached, and the objects hold no text of their own.
 */
#include "l10n/app_localizations.h"

#include "l10n/texts/shell_texts.h"

namespace sorvane {

// The language is asked for on every call through the virtual language(), and the text comes back
// by value. The other accessors follow the same path, so a new text needs a table entry and an
// accessor here, but no change in the subclasses.
QString AppLocalizations::navOwnBreeding() const
{
    return texts::shell::ownBreeding.in(language());
}

QString AppLocalizations::navGenomicCrosses() const
{
    return texts::shell::genomicCrosses.in(language());
}

QString AppLocalizations::navPedigreeCrosses() const
{
    return texts::shell::pedigreeCrosses.in(language());
}

QString AppLocalizations::navRankings() const
{
    return texts::shell::rankings.in(language());
}

QString AppLocalizations::navGeneticStructure() const
{
    return texts::shell::geneticStructure.in(language());
}

QString AppLocalizations::navGlossary() const
{
    return texts::shell::glossary.in(language());
}

// The control texts from here on sit in the same table as the navigation labels and are resolved
// the same way.
QString AppLocalizations::searchByName() const
{
    return texts::shell::searchByName.in(language());
}

QString AppLocalizations::sortTooltip() const
{
    return texts::shell::sortTooltip.in(language());
}

QString AppLocalizations::glossaryTooltip() const
{
    return texts::shell::glossaryTooltip.in(language());
}

// Returns a reference to an object that lives until the program ends, so callers may keep it but
// must not delete it. Repeated calls with the same language give the same object.
const AppLocalizations &appLocalizations(Language language)
{
    // Both objects are created together on the first call, whichever language is asked for.
    // Initialisation of local statics is thread-safe, and being const they can be shared by all
    // callers.
    static const AppLocalizationsEn english;
    static const AppLocalizationsEs spanish;
    // Spanish is the answer for every value other than Language::en. A language added to the enum
    // would therefore read as Spanish until it gets its own branch here.
    if (language == Language::en)
        return english;
    return spanish;
}

// Unlike the enum version, this one has no default language: a code it does not know throws
// UnsupportedLocaleError. Callers that pass a code from outside the program need to handle that or
// check the code first.
const AppLocalizations &lookupAppLocalizations(const QString &code)
{
    // The match is exact and case-sensitive, with no trimming of region parts. "en" is accepted,
    // while "EN", "en_US" and an empty string all go on to the throw.
    if (code == u"en")
        return appLocalizations(Language::en);
    if (code == u"es")
        return appLocalizations(Language::es);
    // The rejected code is quoted in the message so that it shows up in logs. It is converted to a
    // UTF-8 std::string because the pieces are joined as std::string and std::runtime_error takes
    // no QString.
    throw UnsupportedLocaleError("AppLocalizations.delegate failed to load unsupported locale \"" + code.toStdString()
                                 + "\". This is likely an issue with the localizations generation tool: it should "
                                   "only list the supported locales \"en\" and \"es\".");
}

} // namespace sorvane
