#include "l10n/glossary.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <initializer_list>

namespace sorvane {
namespace {

constexpr Language bothLanguages[] = {Language::en, Language::es};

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
    for (const PhenotypeInfo &entry : tableOf(language)) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

TEST(Glossary, BothLanguagesHoldTheSameIdsStarsAndMarksInTheSameOrder)
{
    const auto &en = englishGlossary();
    const auto &es = spanishGlossary();
    ASSERT_EQ(en.size(), 41u);
    ASSERT_EQ(es.size(), en.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
        SCOPED_TRACE(en[i].id.toStdString());
        EXPECT_EQ(es[i].id, en[i].id) << "position " << i;
        EXPECT_EQ(es[i].stars, en[i].stars);
        EXPECT_EQ(es[i].comingSoon, en[i].comingSoon);
    }
}

TEST(Glossary, IdsAreUnique)
{
    // A repeated id would hide one of the two entries from every lookup.
    for (Language language : bothLanguages) {
        QSet<QString> seen;
        for (const PhenotypeInfo &entry : tableOf(language)) {
            EXPECT_FALSE(seen.contains(entry.id)) << nameOf(language) << " repeats " << entry.id.toStdString();
            seen.insert(entry.id);
        }
    }
}

TEST(Glossary, OnlyTheAnnouncedProgenyMeasuresAreComingSoon)
{
    for (Language language : bothLanguages) {
        QStringList soon;
        for (const PhenotypeInfo &entry : tableOf(language)) {
            if (entry.comingSoon)
                soon << entry.id;
        }
        const QStringList expected{QStringLiteral("avg_hcp"), QStringLiteral("breeding_idx"),
                                   QStringLiteral("prepotency")};
        EXPECT_EQ(soon, expected) << nameOf(language);
    }
}

TEST(Glossary, EveryEntryHasATitleThreeParagraphsAndAStarRating)
{
    for (Language language : bothLanguages) {
        for (const PhenotypeInfo &entry : tableOf(language)) {
            SCOPED_TRACE(std::string(nameOf(language)) + " " + entry.id.toStdString());
            EXPECT_FALSE(entry.title.trimmed().isEmpty());
            EXPECT_FALSE(entry.whatItIs.trimmed().isEmpty());
            EXPECT_FALSE(entry.whatItMeasures.trimmed().isEmpty());
            EXPECT_FALSE(entry.reliability.trimmed().isEmpty());
            EXPECT_GE(entry.stars, 0);
            EXPECT_LE(entry.stars, 5);
        }
    }
}

TEST(Glossary, SpanishParagraphsAreTranslationsNotCopies)
{
    // Some titles are the same in both languages (REI, Big-Game Ratio); the
    // paragraphs never are.
    const auto &en = englishGlossary();
    const auto &es = spanishGlossary();
    ASSERT_EQ(es.size(), en.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
        SCOPED_TRACE(en[i].id.toStdString());
        EXPECT_NE(es[i].whatItIs, en[i].whatItIs);
        EXPECT_NE(es[i].whatItMeasures, en[i].whatItMeasures);
        EXPECT_NE(es[i].reliability, en[i].reliability);
    }
}

TEST(Glossary, ShortHcpIdCarriesTheMaximumRiderHandicapEntry)
{
    for (Language language : bothLanguages) {
        SCOPED_TRACE(nameOf(language));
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
            const QString searched =
                entry.id + u'\n' + entry.title + u'\n' + entry.whatItIs + u'\n' + entry.whatItMeasures;
            if (searched.contains(u"froh", Qt::CaseInsensitive))
                found << entry.id;
        }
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
    EXPECT_EQ(english, entryIn(Language::en, u"TCS"));
    EXPECT_EQ(spanish, entryIn(Language::es, u"TCS"));
    EXPECT_EQ(spanishGlossaryEntry(u"TCS"), spanish);
}

TEST(GlossaryLookup, UnknownIdFindsNothing)
{
    for (const char16_t *id : {u"", u"no_such_entry", u"HCP_min"}) {
        SCOPED_TRACE(QString::fromUtf16(id).toStdString());
        EXPECT_EQ(glossaryEntry(Language::en, id), nullptr);
        EXPECT_EQ(glossaryEntry(Language::es, id), nullptr);
        EXPECT_EQ(spanishGlossaryEntry(id), nullptr);
    }
}

} // namespace
} // namespace sorvane
