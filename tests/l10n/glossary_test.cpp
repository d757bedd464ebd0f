/*
 * Checks the glossary at two levels: the table of entries that carry both languages, and the
 * English and Spanish lists made from it. The difference matters, because an English text that is
 * missing is filled in from the Spanish one on the way to a list, so a gap can be seen only in the
 * table. Other tests pin down facts that a wording change could lose, such as figures, names and
 * the words a search relies on, and the last ones check the lookup by id. Adding, removing or
 * rewording an entry can therefore need a change here as well.
 */
#include "l10n/glossary.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <QRegularExpression>

#include <array>
#include <initializer_list>
#include <span>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

constexpr Language bothLanguages[] = {Language::en, Language::es};

// Returns the list itself and not a copy, so that pointers taken from it stay usable and can be
// compared with what the lookup returns.
const std::vector<PhenotypeInfo> &tableOf(Language language)
{
    return language == Language::en ? englishGlossary() : spanishGlossary();
}

const char *nameOf(Language language)
{
    return language == Language::en ? "en" : "es";
}

// The entry of exactly this language's table (no fallback), or none.
const PhenotypeInfo *entryIn(Language language, QStringView id)
{
    // A plain scan for an exact id, independent of the lookup under test, so the two can be
    // checked against each other.
    for (const PhenotypeInfo &entry : tableOf(language)) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

// The pointers lead into the given entry and are valid only as long as it is.
std::array<const Text *, 4> textsOf(const GlossaryEntry &entry)
{
    return {&entry.title, &entry.whatItIs, &entry.whatItMeasures, &entry.reliability};
}

// How many more common Spanish words than common English ones a text uses.
int spanishLean(QStringView text)
{
    // The two sets share no word, so a word moves the count by one at most. The entries must be in
    // lower case, as the text is lowered before the search.
    static const QSet<QString> spanish{u"el"_s,  u"la"_s,  u"de"_s,   u"y"_s,    u"es"_s,   u"los"_s,
                                       u"las"_s, u"con"_s, u"que"_s,  u"en"_s,   u"un"_s,   u"una"_s,
                                       u"del"_s, u"se"_s,  u"por"_s,  u"al"_s,   u"lo"_s,   u"su"_s,
                                       u"sus"_s, u"más"_s, u"como"_s, u"para"_s, u"cada"_s, u"qué"_s};
    static const QSet<QString> english{u"the"_s,  u"of"_s,   u"and"_s,   u"is"_s,  u"it"_s,   u"with"_s, u"to"_s,
                                       u"not"_s,  u"in"_s,   u"for"_s,   u"its"_s, u"are"_s,  u"be"_s,   u"by"_s,
                                       u"from"_s, u"has"_s,  u"on"_s,    u"or"_s,  u"that"_s, u"this"_s, u"than"_s,
                                       u"an"_s,   u"over"_s, u"which"_s, u"how"_s};
    // Matches runs of letters, without digits or underscores. The Unicode option makes accented
    // letters count as letters; without it "más" would be split into "m" and "s" and never be
    // found in the set.
    static const QRegularExpression word(u"[^\\W\\d_]+"_s, QRegularExpression::UseUnicodePropertiesOption);
    int lean = 0;
    for (const QRegularExpressionMatch &match : word.globalMatch(text.toString().toLower())) {
        const QString w = match.captured();
        // Each occurrence counts, so a word used three times weighs three.
        lean += int(spanish.contains(w)) - int(english.contains(w));
    }
    return lean;
}

TEST(Glossary, TableHoldsEachIdOnceAndBothLanguagesFollowIt)
{
    // A repeated id would hide one of the two entries from every lookup.
    const std::span<const GlossaryEntry> table = glossaryTable();
    // The size is fixed here, so adding or removing an entry means changing this number too.
    ASSERT_EQ(table.size(), 41u);
    QSet<QString> seen;
    for (const GlossaryEntry &entry : table) {
        const QString id = entry.id.toString();
        EXPECT_FALSE(id.isEmpty());
        EXPECT_FALSE(seen.contains(id)) << "repeated " << id.toStdString();
        seen.insert(id);
    }
    for (Language language : bothLanguages) {
        const std::vector<PhenotypeInfo> &entries = tableOf(language);
        // Has to stop the test when it fails, because the loop below uses the table's positions as
        // indexes into this list.
        ASSERT_EQ(entries.size(), table.size()) << nameOf(language);
        for (std::size_t i = 0; i < table.size(); ++i) {
            SCOPED_TRACE(std::string(nameOf(language)) + " position " + std::to_string(i));
            // Compared position by position: both languages must keep the order of the table, not
            // just the same ids.
            EXPECT_EQ(entries[i].id, table[i].id);
            EXPECT_EQ(entries[i].stars, table[i].stars);
            EXPECT_EQ(entries[i].comingSoon, table[i].comingSoon);
        }
    }
}

TEST(Glossary, OnlyTheAnnouncedProgenyMeasuresAreComingSoon)
{
    QStringList soon;
    for (const GlossaryEntry &entry : glossaryTable()) {
        if (entry.comingSoon)
            soon << entry.id.toString();
    }
    const QStringList expected{QStringLiteral("avg_hcp"), QStringLiteral("breeding_idx"), QStringLiteral("prepotency")};
    // The lists are compared in order, so moving one of these entries past another in the table
    // fails as well.
    EXPECT_EQ(soon, expected);
}

TEST(Glossary, EveryEntryHasATitleAndThreeParagraphsInBothLanguagesAndAStarRating)
{
    // An entry may leave out a text, one language of it or its rating without
    // any complaint from the compiler; the English view would then quietly
    // show the Spanish text, and a left-out rating would be 0.
    for (const GlossaryEntry &entry : glossaryTable()) {
        SCOPED_TRACE(entry.id.toString().toStdString());
        for (const Text *text : textsOf(entry)) {
            // Trimmed, so a text made of blanks counts as missing. The table is read directly
            // because the fallback would hide an English gap in the finished list.
            EXPECT_FALSE(text->es.trimmed().isEmpty());
            EXPECT_FALSE(text->en.trimmed().isEmpty());
        }
        EXPECT_GE(entry.stars, 1);
        EXPECT_LE(entry.stars, 5);
    }
}

TEST(Glossary, SpanishParagraphsAreTranslationsNotCopies)
{
    // Some titles are the same in both languages (REI, Big-Game Ratio); the
    // paragraphs never are.
    for (const GlossaryEntry &entry : glossaryTable()) {
        SCOPED_TRACE(entry.id.toString().toStdString());
        for (const Text *paragraph : {&entry.whatItIs, &entry.whatItMeasures, &entry.reliability})
            EXPECT_NE(paragraph->es, paragraph->en);
    }
}

TEST(Glossary, EachParagraphIsWrittenInItsOwnLanguage)
{
    // Catches a pair given in the wrong order or a paragraph pasted into the
    // other language: each side must use more of its own language's common
    // words than of the other's.
    for (const GlossaryEntry &entry : glossaryTable()) {
        SCOPED_TRACE(entry.id.toString().toStdString());
        for (const Text *paragraph : {&entry.whatItIs, &entry.whatItMeasures, &entry.reliability}) {
            // Both limits are strict, so a paragraph without common words fails in either
            // language: "Poca." counts 0. A very short paragraph may need rewording to pass.
            EXPECT_GT(spanishLean(paragraph->es), 0) << paragraph->es.toString().toStdString();
            EXPECT_LT(spanishLean(paragraph->en), 0) << paragraph->en.toString().toStdString();
        }
    }
}

TEST(Glossary, AnEnglishTextLeftOutFallsBackToSpanish)
{
    // One text, whatItIs, has no English. It is a constant made here, so the fallback is tested
    // without a gap in the real table.
    constexpr GlossaryEntry halfTranslated{
        .id = u"half",
        .title = {.es = u"Medio", .en = u"Half"},
        .whatItIs = {.es = u"Solo en castellano.", .en = {}},
        .whatItMeasures = {.es = u"Mide algo.", .en = u"Measures something."},
        .reliability = {.es = u"Poca.", .en = u"Little."},
        .stars = 2,
        .comingSoon = true,
    };
    const PhenotypeInfo english = phenotypeInfo(halfTranslated, Language::en);
    EXPECT_EQ(english.id, u"half");
    EXPECT_EQ(english.title, u"Half");
    // The fallback works text by text: this one comes out in Spanish while the title and the other
    // paragraphs stay English.
    EXPECT_EQ(english.whatItIs, u"Solo en castellano.");
    EXPECT_EQ(english.whatItMeasures, u"Measures something.");
    EXPECT_EQ(english.reliability, u"Little.");
    EXPECT_EQ(english.stars, 2);
    EXPECT_TRUE(english.comingSoon);
    const PhenotypeInfo spanish = phenotypeInfo(halfTranslated, Language::es);
    EXPECT_EQ(spanish.title, u"Medio");
    EXPECT_EQ(spanish.whatItIs, u"Solo en castellano.");
    EXPECT_EQ(spanish.whatItMeasures, u"Mide algo.");
    EXPECT_EQ(spanish.reliability, u"Poca.");
}

TEST(Glossary, ShortHcpIdCarriesTheMaximumRiderHandicapEntry)
{
    for (Language language : bothLanguages) {
        SCOPED_TRACE(nameOf(language));
        // Two separate entries with different ids and the same content. An edit to one has to be
        // repeated in the other, in both languages.
        const PhenotypeInfo *hcp = entryIn(language, u"HCP");
        const PhenotypeInfo *hcpMax = entryIn(language, u"HCP_max");
        ASSERT_NE(hcp, nullptr);
        ASSERT_NE(hcpMax, nullptr);
        EXPECT_EQ(hcp->title, hcpMax->title);
        EXPECT_EQ(hcp->whatItIs, hcpMax->whatItIs);
        EXPECT_EQ(hcp->whatItMeasures, hcpMax->whatItMeasures);
        EXPECT_EQ(hcp->reliability, hcpMax->reliability);
        EXPECT_EQ(hcp->stars, hcpMax->stars);
        EXPECT_EQ(hcp->comingSoon, hcpMax->comingSoon);
    }
}

TEST(Glossary, KeyFiguresAndNamesAreKeptInBothLanguages)
{
    // Figures the paragraphs must carry unchanged into both languages, with the
    // decimal point "." in Spanish too.
    const struct
    {
        const char16_t *id;
        // A figure must appear exactly as written, with the same character between the number and
        // the percent sign. It may stand in any of the three paragraphs.
        std::initializer_list<const char16_t *> figures;
    } cases[] = {
        {u"CS", {u"35 %", u"30 %", u"25 %", u"10 %", u"1 %", u"2026-09-05"}},
        {u"PS", {u"85", u"2018"}},
        {u"TCS", {u"85 %", u"15 %", u"60"}},
        {u"PLI", {u"2026-09-01", u"2018"}},
        {u"HCP_mean", {u"93 %"}},
        {u"matches", {u"Abierto Argentino 3.4", u"Hurlingham 3.1", u"Tortugas 1.8", u"34"}},
        {u"rei", {u"60 %", u"40 %", u"REI 70+", u"7–8"}},
        {u"tc_siblings", {u"10 %", u"1 %", u"50"}},
        {u"inb_g", {u"2026-09-05"}},
        {u"diversity", {u"30 %", u"+6.25 %", u"80", u"+25 %"}},
        {u"kinship", {u"12.5 %", u"6.25 %"}},
        {u"MSTN", {u"35 %", u"898", u"95", u"70", u"50 %"}},
        {u"BSI", {u"LCORL 60 %", u"ZFAT 30 %", u"LASP1 10 %", u"3.5"}},
        {u"disease", {u"2026-09-05"}},
        {u"hepatic_fibrosis", {u"25 %", u"Freiberger"}},
    };
    for (Language language : bothLanguages) {
        for (const auto &c : cases) {
            const QString id = QString::fromUtf16(c.id);
            SCOPED_TRACE(std::string(nameOf(language)) + " " + id.toStdString());
            const PhenotypeInfo *entry = entryIn(language, id);
            ASSERT_NE(entry, nullptr);
            // The title is left out. The line breaks keep a figure from being matched across the
            // end of one paragraph and the start of the next.
            const QString texts = entry->whatItIs + u'\n' + entry->whatItMeasures + u'\n' + entry->reliability;
            for (const char16_t *figure : c.figures) {
                const QString expected = QString::fromUtf16(figure);
                EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
            }
        }
    }
}

TEST(Glossary, FrohIsNamedOnlyWhereTheGlossarySearchShouldFindIt)
{
    // The glossary search looks in the id, title, whatItIs and whatItMeasures.
    // A search for "froh" must bring up the two inbreeding entries and the data
    // source, not every entry that contrasts itself with FROH in its reliability.
    for (Language language : bothLanguages) {
        QStringList found;
        for (const PhenotypeInfo &entry : tableOf(language)) {
            // The fields are written out here and not taken from the search, so this list has to
            // follow if the search ever looks elsewhere.
            const QString searched =
                entry.id + u'\n' + entry.title + u'\n' + entry.whatItIs + u'\n' + entry.whatItMeasures;
            if (searched.contains(u"froh", Qt::CaseInsensitive))
                found << entry.id;
        }
        // In table order. A new mention of FROH in another entry's title or first two paragraphs
        // fails this test; in the reliability text it does not.
        const QStringList expected{QStringLiteral("inb_g"), QStringLiteral("inb_compare"),
                                   QStringLiteral("confidence")};
        EXPECT_EQ(found, expected) << nameOf(language);
    }
}

TEST(GlossaryLookup, FollowsTheInterfaceLanguage)
{
    const PhenotypeInfo *english = glossaryEntry(Language::en, u"TCS");
    const PhenotypeInfo *spanish = glossaryEntry(Language::es, u"TCS");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(spanish, nullptr);
    EXPECT_EQ(english->title, u"Triple Crown Score (TCS)");
    EXPECT_EQ(spanish->title, u"Score Triple Corona (TCS)");
    // Each paragraph in its own place.
    EXPECT_TRUE(english->whatItIs.startsWith(u"A 0–100 score that exists only"));
    // Two paragraphs of one language given in each other's place would still pass the checks for
    // gaps and for language, so their openings are compared one by one.
    EXPECT_TRUE(english->whatItMeasures.startsWith(u"The horse's campaign at the very top level."));
    EXPECT_TRUE(english->reliability.startsWith(u"Reliable with many Triple Crown matches"));
    EXPECT_TRUE(spanish->whatItIs.startsWith(u"Un puntaje de 0–100 que existe solo"));
    EXPECT_TRUE(spanish->whatItMeasures.startsWith(u"La campaña del caballo en el máximo nivel."));
    EXPECT_TRUE(spanish->reliability.startsWith(u"Confiable con muchos partidos de Triple Corona"));
    // Compares addresses, not content: the lookup must return the entry inside the language's
    // list, and that list must be the same object on each call.
    EXPECT_EQ(english, entryIn(Language::en, u"TCS"));
    EXPECT_EQ(spanish, entryIn(Language::es, u"TCS"));
    EXPECT_EQ(spanishGlossaryEntry(u"TCS"), spanish);
}

TEST(GlossaryLookup, UnknownIdFindsNothing)
{
    // HCP_min resembles the real ids HCP and HCP_max, so a lookup that accepted a partial match
    // would be caught. An unknown id gives null in both languages.
    for (const char16_t *id : {u"", u"no_such_entry", u"HCP_min"}) {
        SCOPED_TRACE(QString::fromUtf16(id).toStdString());
        EXPECT_EQ(glossaryEntry(Language::en, id), nullptr);
        EXPECT_EQ(glossaryEntry(Language::es, id), nullptr);
        EXPECT_EQ(spanishGlossaryEntry(id), nullptr);
    }
}

} // namespace
} // namespace sorvane
