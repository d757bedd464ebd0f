/*
 * Checks how a foal's expected PS is worked out from its parents and how a card shows it.
 * expectedOffspringFor() looks up a career for each of two names in the repository, and the
 * resulting ExpectedOffspring takes means over the values that are known. The card tests skip the
 * lookup and hand the card two parents built by hand. They then read its labels and colours by
 * object name, also after a change of language.
 */
#include "controls/expected_offspring_card.h"
#include "data/horse_repository.h"
#include "data/parent_career.h"
#include "models/career_stats.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "support/widget_probe.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Colours are 0xAARRGGBB and opaque. The grey is the one expected for a parent whose PS is not
// known.
constexpr quint32 kGrey = 0xFF98A39C;
constexpr quint32 kTierMid = 0xFFFFB74D;
constexpr quint32 kTierHigh = 0xFF66BB6A;

// An empty optional means that the value is not known, which differs from 0. The defaults are
// empty, so a case names only the values it is about.
OffspringParent parent(const char *name, std::optional<double> ps, std::optional<double> debut = {},
                       std::optional<double> retirement = {}, std::optional<double> consistency = {})
{
    return {QString::fromUtf8(name), ps, debut, retirement, consistency};
}

// The fixture herd: "Pampa Alta" and "Sol" have genotyped records with
// careers (PS 0 and 55); "Tordillo" has no record but a career under its
// slug; "Río Ñandú" has a record whose career holds no PS.
TEST(ExpectedOffspring, ParentsCareersComeByTheirRecordElseByTheSlugOfTheName)
{
    // The callback edits the herd's JSON by replacing exact text. A replace that finds no match
    // changes nothing, so the keys searched for here must follow the fixture's spelling.
    test::UiFixture ui([](test::HerdFixture &herd) {
        // A record named like a careers.json key but filed under another id: its own id decides.
        herd.files["horses.json"].replace("{\"id\":\"other\"", R"({"id":"z9","name":"Zorro","sex":"stallion"},
                                                                 {"id":"other")");
        herd.files["careers.json"].replace("\"tordillo\"", R"("zorro":{"ps":90},"tordillo")");
    });
    const HorseRepository &repo = *ui.repository;
    // The mean is taken over the parents whose PS is known: 0 and 55 give 27.5. With one known PS
    // the result is that PS and counts as partial, as with 33 for "Tordillo" alone. With none
    // there is no value, and the result is not partial either. Were Zorro's career found by slug,
    // his case would give (0 + 90) / 2 = 45 instead of 0.
    const struct
    {
        const char *mare;
        const char *stallion;
        std::optional<double> expected;
        bool partial;
    } cases[] = {
        {"Pampa Alta", "Sol", 27.5, false}, // a PS of 0 is a real PS
        {"Nadie", "Tordillo", 33, true}, // by slug
        {"Nadie", "Nadie Tampoco", std::nullopt, false},
        {"Pampa Alta", "Río Ñandú", 0, true},
        {"Pampa Alta", "Zorro", 0, true}, // the record's id has no career; the slug is not tried
    };
    for (const auto &c : cases) {
        const ExpectedOffspring o =
            expectedOffspringFor(repo, QString::fromUtf8(c.mare), QString::fromUtf8(c.stallion));
        EXPECT_EQ(o.expectedPs(), c.expected) << c.mare << " × " << c.stallion;
        EXPECT_EQ(o.isPartial(), c.partial) << c.mare << " × " << c.stallion;
        // The name asked for is kept even when no record or career matches it, as with "Nadie".
        EXPECT_EQ(o.mare.name, QString::fromUtf8(c.mare));
    }
    EXPECT_EQ(parentCareer(repo, QStringLiteral("Tordillo"))->ps, 33);
}

TEST(ExpectedOffspring, IndicesAreMeansOverTheParentsThatHaveThem)
{
    // PS is (13 + 16) / 2 = 14.5 and the age at debut (4 + 7) / 2 = 5.5. Consistency is known for
    // the second parent only, so its 0.5 is the mean; counting the gap as 0 would give 0.25.
    const ExpectedOffspring o{parent("M", 13, 4, 12, std::nullopt), parent("S", 16, 7, 12, 0.5)};
    EXPECT_EQ(o.expectedPs(), 14.5);
    EXPECT_EQ(o.meanAgeAtDebut(), 5.5);
    EXPECT_EQ(o.meanAgeAtRetirement(), 12.0);
    EXPECT_EQ(o.meanConsistency(), 0.5);
    EXPECT_TRUE(o.hasIndices());
    // A PS alone is not an index: only the ages and the consistency count here.
    EXPECT_FALSE((ExpectedOffspring{parent("M", 10), parent("S", {})}.hasIndices()));
}

TEST(ExpectedOffspringCard, ShowsTheMeanInTheTierOfTheUnroundedValue)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    const ExpectedOffspringCard card(ui.context.env(),
                                     {parent("Mare Thirteen", 13, 4, 12, 0.8), parent("Stallion Sixteen", 16, 7, 12)});
    // The mean of 13 and 16 is 14.5, shown as a whole number with the half rounded up.
    EXPECT_EQ(test::shownText(card, "expectedPs"), u"15");
    EXPECT_EQ(test::shownColor(card, "expectedPs"), kTierMid) << "tier of 14.5, not of 15";
    EXPECT_EQ(test::shownText(card, "expectedPsTier"), u"Mid");
    EXPECT_EQ(test::shownText(card, "expectedPsCaption"), u"Expected PS (parental mean)");
    const auto *mare = card.findChild<QWidget *>(QStringLiteral("offspringMare"));
    const auto *stallion = card.findChild<QWidget *>(QStringLiteral("offspringStallion"));
    ASSERT_TRUE(mare && stallion);
    EXPECT_EQ(test::shownText(*mare, "parentPs"), u"PS 13");
    EXPECT_EQ(test::shownText(*stallion, "parentPs"), u"PS 16");
    EXPECT_EQ(test::shownColor(*stallion, "parentPs"), kTierMid);
    // Both parents have a PS, so nothing marks the estimate as partial.
    EXPECT_FALSE(card.findChild<QWidget *>(QStringLiteral("partialEstimate")));

    // The ages keep one decimal even when whole, so 12 reads "12.0 a". Consistency comes from the
    // mare's 0.8 alone and is shown as a whole percentage.
    const struct
    {
        const char *column;
        const char16_t *value;
        const char16_t *reading;
        quint32 color;
    } indices[] = {
        {"debutIndex", u"5.5 a", u"Normal", 0xFFFFB74D},
        {"retirementIndex", u"12.0 a", u"Long career", 0xFF66BB6A},
        {"consistencyIndex", u"80%", u"Consistency", 0xFF66BB6A},
    };
    for (const auto &i : indices) {
        const auto *column = card.findChild<QWidget *>(QLatin1StringView(i.column));
        ASSERT_TRUE(column) << i.column;
        EXPECT_EQ(test::shownText(*column, "indexValue"), QStringView(i.value));
        EXPECT_EQ(test::shownText(*column, "indexReading"), QStringView(i.reading));
        EXPECT_EQ(test::shownColor(*column, "indexValue"), i.color) << i.column;
    }

    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(test::shownText(card, "expectedPsTier"), u"Medio");
    // The column is looked up again after the language change, so the check holds whether the card
    // rewrites its labels or replaces them.
    EXPECT_EQ(test::shownText(*card.findChild<QWidget *>(QStringLiteral("retirementIndex")), "indexReading"),
              u"Longevo");
}

TEST(ExpectedOffspringCard, OneParentGivesAPartialEstimateAndNoneGivesOnlyANote)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // One known PS is the whole mean, so 30 is shown as it is and not halved, with a mark that it
    // is partial.
    const ExpectedOffspringCard partial(ui.context.env(), {parent("Mare Thirty", 30), parent("Unknown Sire", {})});
    EXPECT_EQ(test::shownText(partial, "expectedPs"), u"30");
    EXPECT_EQ(test::shownColor(partial, "expectedPs"), kTierHigh);
    EXPECT_EQ(test::shownText(partial, "expectedPsTier"), u"High");
    const auto *stallion = partial.findChild<QWidget *>(QStringLiteral("offspringStallion"));
    EXPECT_EQ(test::shownText(*stallion, "parentPs"), u"PS —");
    EXPECT_EQ(test::shownColor(*stallion, "parentPs"), kGrey);
    EXPECT_TRUE(partial.findChild<QWidget *>(QStringLiteral("partialEstimate")));
    EXPECT_FALSE(partial.findChild<QWidget *>(QStringLiteral("careerIndices"))) << "no index known";

    // Both parents have an age at debut here, so there is an index to show. Without a PS on either
    // side the card still leaves the indices out and shows the note alone.
    const ExpectedOffspringCard none(ui.context.env(), {parent("A", {}, 4), parent("B", {}, 5)});
    EXPECT_EQ(test::shownText(none, "offspringNoPsText"), u"No PS recorded for either parent");
    EXPECT_FALSE(none.findChild<QWidget *>(QStringLiteral("expectedPs")));
    EXPECT_FALSE(none.findChild<QWidget *>(QStringLiteral("careerIndices"))) << "nothing else";
    ui.locale.setLanguage(Language::es);
    EXPECT_EQ(test::shownText(none, "offspringNoPsText"), u"Sin PS registrado en ninguno de los padres");
}

} // namespace
} // namespace sorvane
