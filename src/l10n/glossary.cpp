/*
 * Turns the bilingual glossary table into one ready-made list per language and finds entries in
 * them by id. Each list is filled by the same loop in table order, which lets a single index from
 * id to position serve both languages. A lookup goes from id to position, then to the entry at
 * that position in the chosen list. The lists and the index are built on first use and kept until
 * the program ends, so the table has to be complete and fixed before the first call.
 */
#include "l10n/glossary.h"

#include <QHash>

namespace sorvane {

namespace {

// English is used when it is asked for and the entry has it; otherwise the Spanish text is used,
// even if that is empty too. With es = "Pelaje" and an empty en, both languages give "Pelaje". The
// result is an owned QString, not a view into the table.
QString textIn(const Text &text, Language language)
{
    return (language == Language::en && !text.en.isEmpty() ? text.en : text.es).toString();
}

// Makes exactly one entry per table row, with no skipping or sorting. The index depends on this:
// leaving out one row would shift every later position and make lookups return the wrong entry.
std::vector<PhenotypeInfo> glossaryIn(Language language)
{
    std::vector<PhenotypeInfo> entries;
    // The final size is known, so one allocation is enough and the strings are not moved about
    // while the list grows.
    entries.reserve(glossaryTable().size());
    for (const GlossaryEntry &entry : glossaryTable())
        entries.push_back(phenotypeInfo(entry, language));
    return entries;
}

// Each id's position in the table, which is also its position in both
// language views.
const QHash<QString, std::size_t> &positionById()
{
    // The lambda runs once, on the first call, and its result is kept. Later lookups reuse the
    // finished index instead of scanning the table.
    static const QHash<QString, std::size_t> positions = [] {
        QHash<QString, std::size_t> byId;
        const std::span<const GlossaryEntry> table = glossaryTable();
        // Ids are expected to be unique. QHash::insert replaces the value of an existing key, so
        // if rows 3 and 40 had the same id, lookups would reach row 40, while row 3 would still
        // appear in the lists.
        for (std::size_t i = 0; i < table.size(); ++i)
            byId.insert(table[i].id.toString(), i);
        return byId;
    }();
    return positions;
}

} // namespace

PhenotypeInfo phenotypeInfo(const GlossaryEntry &entry, Language language)
{
    // Values are matched to the members of PhenotypeInfo by position. The first five are all
    // QString, so swapping two of them here or in the struct would still compile and put texts
    // under the wrong heading. The stars and the coming-soon flag do not depend on the language.
    return {entry.id.toString(),
            textIn(entry.title, language),
            textIn(entry.whatItIs, language),
            textIn(entry.whatItMeasures, language),
            textIn(entry.reliability, language),
            entry.stars,
            entry.comingSoon};
}

const std::vector<PhenotypeInfo> &englishGlossary()
{
    // Built on the first call, with thread-safe initialisation, and never changed afterwards.
    // Because the vector does not grow again, pointers to its elements stay valid, which
    // glossaryEntry relies on.
    static const std::vector<PhenotypeInfo> entries = glossaryIn(Language::en);
    return entries;
}

const std::vector<PhenotypeInfo> &spanishGlossary()
{
    // Kept apart from the English list, so each language is built when it is first needed.
    static const std::vector<PhenotypeInfo> entries = glossaryIn(Language::es);
    return entries;
}

// The returned pointer refers to an element of a shared list: the caller does not own it and may
// keep it for the life of the program. It must be checked for null, since an unknown id is a
// normal result and not an error.
const PhenotypeInfo *glossaryEntry(Language language, QStringView id)
{
    const QHash<QString, std::size_t> &positions = positionById();
    // The index is keyed by QString, so the view is copied into one for the search. The comparison
    // is case-sensitive: "mstn" does not find "MSTN".
    const auto it = positions.constFind(id.toString());
    if (it == positions.cend())
        return nullptr;
    // Just the list that is needed gets built. As in textIn, any language other than English means
    // Spanish.
    const std::vector<PhenotypeInfo> &entries = language == Language::en ? englishGlossary() : spanishGlossary();
    // The iterator yields the stored position, not an entry. It is within range because the index
    // and the list both come from the same table.
    return &entries[*it];
}

const PhenotypeInfo *spanishGlossaryEntry(QStringView id)
{
    return glossaryEntry(Language::es, id);
}

} // namespace sorvane
