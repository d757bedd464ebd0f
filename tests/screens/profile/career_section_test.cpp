/*
 * Checks what the career section shows for given CareerStats: which blocks appear, their words and
 * numbers, and the colours of the values. The tests are mostly tables that pair a few statistics
 * with the expected texts, and a new section is built for each entry. Helpers find the child
 * widgets by object name, so renaming one in the section breaks these tests even if the screen
 * looks the same. Expected words depend on the language set on the fixture, and the last test also
 * switches it while a section is alive.
 */
#include "controls/badges.h"
#include "controls/chips.h"
#include "models/ps_tier.h"
#include "screens/profile/career_section.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace sorvane {
namespace {

QLabel *labelOf(const QWidget &root, const char *name)
{
    return root.findChild<QLabel *>(QLatin1StringView(name));
}

// The label's text, or "-" when the section does not show it.
// The text as it reads on screen: word joiners (which only steer line breaks) left out.
QString text(const QWidget &root, const char *name)
{
    const QLabel *label = labelOf(root, name);
    // The plain "-" stands for a label that is not there, while the section itself writes "—" for
    // a value it does not know. The two must stay different, or a hidden block could pass for an
    // empty one.
    return label ? QString(label->text()).remove(QChar(0x2060)) : QStringLiteral("-");
}

// Gives the colour the label's text is drawn in. The sections here are never shown, so
// ensurePolished() is needed to have the style applied before the palette is read. A missing label
// gives an invalid colour, which equals none of the expected ones.
QColor shownColor(const QWidget &root, const char *name)
{
    QLabel *label = labelOf(root, name);
    if (!label)
        return {};
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

bool has(const QWidget &root, const char *name)
{
    return root.findChild<QWidget *>(QLatin1StringView(name)) != nullptr;
}

// Lets a table entry set just the fields it is about; all others keep the defaults of CareerStats.
CareerStats career(const std::function<void(CareerStats &)> &fill)
{
    CareerStats c;
    fill(c);
    return c;
}

TEST(CareerSection, BlocksAppearOnlyWithTheirData)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // In the last column "-" means that the notice is absent, which happens only for the entry
    // with a match count. Years, class, scores or ages alone leave the notice in place.
    const struct
    {
        const char *what;
        CareerStats career;
        QString span;
        bool classBadge;
        bool scores;
        bool ages;
        QString noData;
    } cases[] = {
        {"empty", {}, "—", false, false, false, "No data available"},
        {"tcs alone is not shown", career([](CareerStats &c) { c.tcs = 80; }), "—", false, false, false,
         "No data available"},
        {"single year, class", career([](CareerStats &c) {
             // Equal first and last years collapse to "2019" instead of "2019 – 2019".
             c.firstYear = c.lastYear = 2019;
             c.maxClassCode = "CL";
         }),
         "2019", true, false, false, "No data available"},
        {"pli alone", career([](CareerStats &c) { c.pli = 2.5; }), "—", false, true, false, "No data available"},
        {"retirement age alone", career([](CareerStats &c) { c.ageAtRetirement = 12; }), "—", false, false, true,
         "No data available"},
        {"matches", career([](CareerStats &c) {
             c.nMatches = 1;
             c.firstYear = 2015;
             c.lastYear = 2019;
         }),
         "2015 – 2019", false, false, false, "-"},
    };
    for (const auto &c : cases) {
        CareerSection section(ui.context, c.career);
        EXPECT_EQ(text(section, "careerSpan"), c.span) << c.what;
        EXPECT_EQ(has(section, "classBadge"), c.classBadge) << c.what;
        EXPECT_EQ(has(section, "careerScores"), c.scores) << c.what;
        // False for every entry, also for the one with tcs set: without a ps that value stays
        // hidden.
        EXPECT_EQ(has(section, "tcsValue"), false) << c.what;
        EXPECT_EQ(has(section, "careerAges"), c.ages) << c.what;
        EXPECT_EQ(text(section, "noMatchData"), c.noData) << c.what;
    }

    // The entries are picked by position: 2 is the single year with a class, 4 the retirement age
    // alone. An entry inserted before them shifts both.
    CareerSection classed(ui.context, cases[2].career);
    // The class name stays Spanish although the language is English here.
    EXPECT_EQ(classed.findChild<Chip *>(QStringLiteral("classBadge"))->text(), u"Clasificación");
    EXPECT_FALSE(has(classed, "lastSeasonValue")) << "a last year alone does not bring the age block";
    // A retirement age brings the age block but neither a debut nor a last season inside it.
    CareerSection retired(ui.context, cases[4].career);
    EXPECT_FALSE(has(retired, "lastSeasonValue"));
    EXPECT_FALSE(has(retired, "debutValue"));
}

TEST(CareerSection, ScoresTakeTheTierColourAndTheTopTenGold)
{
    test::UiFixture ui;
    // 71.25 is exact in binary and so a true tie at one decimal: it has to go up to 71.3, where
    // rounding ties to even would give 71.2. The colour follows the top ten flag, not the size of
    // the score.
    const struct
    {
        int ps;
        double tcs;
        bool top10;
        QString tcsText;
        quint32 tcsColor;
    } cases[] = {
        {65, 71.25, true, "71.3", 0xFFE8C158},
        {13, 40.0, false, "40.0", 0xFFFFFFFF},
        {30, 0.05, false, "0.1", 0xFFFFFFFF},
    };
    for (const auto &c : cases) {
        const CareerStats stats = career([&](CareerStats &s) {
            s.ps = c.ps;
            s.tcs = c.tcs;
            s.tcsTop10 = c.top10;
        });
        CareerSection section(ui.context, stats);
        EXPECT_EQ(text(section, "psValue"), QString::number(c.ps));
        // The expected colour comes from PsTier itself. This proves that the section uses the
        // tier's colour, not that the tiers have the right limits.
        EXPECT_EQ(shownColor(section, "psValue"), QColor::fromRgba(PsTier::color(c.ps)));
        EXPECT_EQ(text(section, "pliValue"), u"-");
        EXPECT_EQ(text(section, "tcsValue"), c.tcsText);
        EXPECT_EQ(shownColor(section, "tcsValue"), QColor::fromRgba(c.tcsColor));
        EXPECT_TRUE(section.findChild<TcsBadges *>());
    }
    // With only pli set, the ps label stays away, just as the pli label does above. 1.875 is shown
    // with two decimals, as 1.88.
    CareerSection pli(ui.context, career([](CareerStats &s) { s.pli = 1.875; }));
    EXPECT_EQ(text(pli, "pliValue"), u"1.88");
    EXPECT_EQ(text(pli, "psValue"), u"-");
}

TEST(CareerSection, MatchCountersNeverGoNegativeAndEstimatesAreMarked)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // The other count is the shown total less the elite count, never below 0. Elite and awards
    // counts are grey at 0 and take their own colour above it.
    const struct
    {
        const char *what;
        CareerStats career;
        QString matches;
        bool note;
        QString elite;
        quint32 eliteColor;
        QString other;
        QString awards;
        quint32 awardsColor;
        QString years;
    } cases[] = {
        {"observed, no awards", career([](CareerStats &c) {
             // 10 matches less 3 elite ones leave 7 others. With no yearsPlayed, the years are put
             // together from the first and last one.
             c.nMatches = 10;
             c.nEliteMatches = 3;
             c.firstYear = 2015;
             c.lastYear = 2017;
         }),
         "10", false, "3", 0xFF1B5E20, "7", "0", 0xFF98A39C, "2015 – 2017"},
        {"more elite than all", career([](CareerStats &c) {
             // 2 − 5 would be −3, so the others show 0, while the elite count stays at the 5 it
             // was given and is not cut to the total. yearsPlayed is shown as written.
             c.nMatches = 2;
             c.nEliteMatches = 5;
             c.nAwards = 1;
             c.yearsPlayed = "2018, 2020";
         }),
         "2", false, "5", 0xFF1B5E20, "0", "1", 0xFFFFB74D, "2018, 2020"},
        {"estimated", career([](CareerStats &c) {
             // At season level the expected 40 replaces the 12 counted matches and gets the "~"
             // and the note. No elite estimate is given, so elite is 0 and the others are 40 − 0 =
             // 40. An empty yearsPlayed counts as missing.
             c.obsMode = "season_level";
             c.nMatchesExpected = 40;
             c.nMatches = 12;
             c.yearsPlayed = "";
         }),
         "~40", true, "0", 0xFF98A39C, "40", "0", 0xFF98A39C, "—"},
        {"match level is observed", career([](CareerStats &c) {
             // At match level both expected values are ignored: the total is 12, not 40, and elite
             // is 0, not 30.
             c.obsMode = "match_level";
             c.nMatchesExpected = 40;
             c.nMatches = 12;
             c.nEliteMatchesExpected = 30;
         }),
         "12", false, "0", 0xFF98A39C, "12", "0", 0xFF98A39C, "—"},
    };
    for (const auto &c : cases) {
        CareerSection section(ui.context, c.career);
        EXPECT_EQ(text(section, "matchesValue"), c.matches) << c.what;
        EXPECT_EQ(text(section, "estimatedNote"), c.note ? u"est." : u"-") << c.what;
        EXPECT_EQ(text(section, "eliteCount"), c.elite) << c.what;
        EXPECT_EQ(shownColor(section, "eliteCount"), QColor::fromRgba(c.eliteColor)) << c.what;
        EXPECT_EQ(text(section, "otherCount"), c.other) << c.what;
        EXPECT_EQ(text(section, "awardsCount"), c.awards) << c.what;
        EXPECT_EQ(shownColor(section, "awardsCount"), QColor::fromRgba(c.awardsColor)) << c.what;
        EXPECT_EQ(text(section, "tournamentsValue"), u"0") << "a missing count shows as 0";
        EXPECT_EQ(text(section, "yearsValue"), c.years) << c.what;
        EXPECT_FALSE(has(section, "tcPlayerChip")) << "no handicaps and never in the Triple Crown";
    }
}

TEST(CareerSection, RiderHandicapsAndTheTripleCrownChip)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // The highest handicap is rounded to a whole number, 7.5 to 8, and the mean to one decimal,
    // 4.25 to 4.3. A handicap of 0 is a real value and is shown, unlike a missing one. It also
    // brings the chip, which then says "No TC"; with no handicaps, tcEver alone brings it.
    const struct
    {
        std::optional<double> max;
        std::optional<double> mean;
        bool tcEver;
        QString maxText;
        QString meanText;
        QString chip;
    } cases[] = {
        {7.5, 4.25, true, "8 HCP", "4.3 HCP", "TC Player ✓"},
        {0.0, std::nullopt, false, "0 HCP", "-", "No TC"},
        {std::nullopt, std::nullopt, true, "-", "-", "TC Player ✓"},
    };
    for (const auto &c : cases) {
        CareerSection section(ui.context, career([&](CareerStats &s) {
                                  // A match count keeps the section out of its "no data" state.
                                  s.nMatches = 4;
                                  s.maxRiderHcp = c.max;
                                  s.meanRiderHcp = c.mean;
                                  s.tcEver = c.tcEver;
                              }));
        EXPECT_EQ(text(section, "hcpMaxValue"), c.maxText);
        EXPECT_EQ(text(section, "hcpMeanValue"), c.meanText);
        EXPECT_EQ(section.findChild<Chip *>(QStringLiteral("tcPlayerChip"))->text(), c.chip);
    }
}

TEST(CareerSection, AgeAndConsistencyBands)
{
    test::UiFixture ui;
    // The values sit at the edges of the bands: a debut at 5 is early, 6 and 7 are normal, 8 is
    // late; a consistency from 0.7 is high, from 0.4 medium, below that low. The band is chosen
    // before rounding, so 0.6999 reads "70%" but is still medium.
    const struct
    {
        int debut;
        QString debutWord;
        quint32 debutColor;
        double consistency;
        QString consistencyText;
        QString consistencyWord;
        quint32 consistencyColor;
    } cases[] = {
        {5, "Early", 0xFF66BB6A, 0.7, "70%", "High", 0xFF66BB6A},
        {6, "Normal", 0xFFFFB74D, 0.4, "40%", "Medium", 0xFFFFB74D},
        {7, "Normal", 0xFFFFB74D, 0.6999, "70%", "Medium", 0xFFFFB74D},
        {8, "Late", 0xFFEF5350, 0.39, "39%", "Low", 0xFFEF5350},
        {3, "Early", 0xFF66BB6A, 0.0, "0%", "Low", 0xFFEF5350},
        {3, "Early", 0xFF66BB6A, -5, "—", "Low", 0xFFEF5350}, // no proportion: not "-500%"
    };
    ui.locale.setLanguage(Language::en);
    for (const auto &c : cases) {
        CareerSection section(ui.context, career([&](CareerStats &s) {
                                  s.ageAtDebut = c.debut;
                                  s.careerConsistency = c.consistency;
                              }));
        EXPECT_EQ(text(section, "debutValue"), QString::number(c.debut) + QStringLiteral(" y"));
        EXPECT_EQ(text(section, "debutWord"), c.debutWord);
        EXPECT_EQ(shownColor(section, "debutWord"), QColor::fromRgba(c.debutColor));
        EXPECT_EQ(text(section, "consistencyValue"), c.consistencyText);
        EXPECT_EQ(text(section, "consistencyWord"), c.consistencyWord);
        EXPECT_EQ(shownColor(section, "consistencyValue"), QColor::fromRgba(c.consistencyColor));
        EXPECT_FALSE(has(section, "lastSeasonValue"));
    }

    // Together with a debut age the last year does appear, unlike in the test above where it stood
    // alone.
    const CareerStats last = career([](CareerStats &s) {
        s.ageAtDebut = 5;
        s.lastYear = 2021;
    });
    // Despite its name this section is built in English; the switch to Spanish comes while it is
    // alive.
    CareerSection spanish(ui.context, last);
    EXPECT_EQ(text(spanish, "lastSeasonValue"), u"2021");
    EXPECT_EQ(text(spanish, "lastSeasonWord"), u"Last season");
    ui.locale.setLanguage(Language::es);
    // Pending events run before the texts are read, so a renewal queued in the event loop is seen
    // too. The labels are then looked up again by name.
    test::processEvents();
    EXPECT_EQ(text(spanish, "debutWord"), u"Precoz");
    EXPECT_EQ(text(spanish, "lastSeasonWord"), u"Última temporada");
    // Built after the switch, so in Spanish from the start. When yearsPlayed is known it takes the
    // place of the "last season" words, and 0.5 falls in the medium band.
    CareerSection withYears(ui.context, career([](CareerStats &s) {
                                s.lastYear = 2021;
                                s.yearsPlayed = "2019–2021";
                                s.careerConsistency = 0.5;
                            }));
    EXPECT_EQ(text(withYears, "lastSeasonWord"), u"2019–2021");
    EXPECT_EQ(text(withYears, "consistencyWord"), u"Media");
}

} // namespace
} // namespace sorvane
