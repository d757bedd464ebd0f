/*
 * Checks the card that sums up the foals a stallion and a mare already have together, and lists
 * them when its header is clicked. The herd is written as JSON, findPairOffspring() picks the
 * pair's foals from it, and the card is built from that result. Small helpers turn labels, colours
 * and rows into plain values to compare. The card is never shown on screen, so the helpers must
 * work on a hidden widget.
 */
#include "controls/sibling_stats_card.h"
#include "data/horse_repository.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Sol × Luna have three foals (one under a sire name in capitals, one born in
// an unknown year) and a look-alike whose sire carries a trailing space; Sol ×
// Aurora have one foal without the Triple Crown.
void pairHerd(test::HerdFixture &herd)
{
    herd.files["breed.json"] = R"([{"prefix":"P","sires":[],"dams":[],"horses":[
      {"id":"f_unknown","name":"Foal Unknown","sire":"Sol","dam":"Luna","career":{"ageAtDebut":5},"inbreedingPed":0.03},
      {"id":"f2019","name":"Foal Nineteen","sex":"M","birthYear":2019,"sire":"SOL","dam":"Luna",
       "career":{"tcEver":true,"ps":40,"tcs":71.25,"ageAtDebut":4,"careerSeasons":3}},
      {"id":"f2021","name":"Foal Twentyone","sex":"F","birthYear":2021,"sire":"Sol","dam":"luna"},
      {"id":"spaced","name":"Spaced","sex":"F","birthYear":2022,"sire":"Sol ","dam":"Luna"},
      {"id":"a1","name":"Aurora Foal","sex":"mare","birthYear":2020,"sire":"Sol","dam":"Aurora","career":{"ps":0}}
    ]}])";
    // Only f2019 has a record here, which gives it a genomic value beside the pedigree one. The
    // foal of unknown year has just the pedigree value from breed.json.
    herd.files["horses.json"] = R"([
      {"id":"f2019","name":"Foal Nineteen","sex":"stallion","inbreeding":0.125,"inbreedingPed":0.0625},
      {"id":"sol","name":"Sol","sex":"stallion"}
    ])";
}

// Finds the pair's foals as the card expects them. The names are passed on unchanged, so the tests
// decide about capitals and spaces. The lookup function borrows the repository, which belongs to
// the fixture.
PairOffspring pair(const test::UiFixture &ui, const QString &stallion, const QString &mare)
{
    const HorseRepository &repository = *ui.repository;
    return findPairOffspring(repository.allBreedHorses(), stallion, mare,
                             [&repository](const QString &id) { return repository.genomicById(id); });
}

QString text(const QWidget &root, const char *name)
{
    const auto *label = root.findChild<QLabel *>(QLatin1StringView(name));
    // A missing label gives a text that names it, so a failed comparison says which one it was,
    // and an absent label is not taken for an empty one.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1StringView(name));
}

QColor shownColor(const QWidget &root, const char *name)
{
    auto *label = root.findChild<QLabel *>(QLatin1StringView(name));
    if (!label)
        return {};
    // Colours from a style sheet reach the palette only when the widget is polished, which would
    // otherwise wait until it is shown.
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

// Writes each visible foal row as one line, its parts in a fixed order and the optional ones left
// out when absent. Sex and name are read without a check, so every row must have both labels.
QStringList rowTexts(const QWidget &card)
{
    QStringList rows;
    for (const QWidget *row : card.findChildren<QWidget *>(QStringLiteral("foalRow"))) {
        // isVisible() would be false for all rows, as the card itself is not shown. This asks
        // whether the row would be visible if the card were, which is what collapsing changes.
        if (!row->isVisibleTo(&card))
            continue;
        QStringList parts{row->findChild<QLabel *>(QStringLiteral("foalSex"))->text(),
                          row->findChild<QLabel *>(QStringLiteral("foalName"))->text()};
        if (row->findChild<QLabel *>(QStringLiteral("foalTrophy")))
            parts << "trophy";
        for (const QLabel *fact : row->findChildren<QLabel *>(QStringLiteral("foalFact")))
            parts << fact->text();
        for (const char *badge : {"genomicBadge", "pedigreeBadge"}) {
            if (const auto *b = row->findChild<QLabel *>(QLatin1StringView(badge)))
                parts << b->text();
        }
        if (row->findChild<QToolButton *>(QStringLiteral("glossary_inb_compare")))
            parts << "help";
        rows << parts.join(u" | ");
    }
    return rows;
}

TEST(SiblingStatsCard, SummarisesThePairsFoalsAndListsThemOnRequest)
{
    test::UiFixture ui(pairHerd);
    ui.locale.setLanguage(Language::en);
    // The names differ in case from the herd's, and case does not matter. The foal of "Sol " is
    // left out because spaces do, which leaves three.
    SiblingStatsCard card(ui.context.env(), ui.navigator, pair(ui, "sol", "LUNA"));

    EXPECT_EQ(text(card, "siblingStatsTitle"), u"PRODUCED SO FAR");
    EXPECT_EQ(text(card, "siblingStatsCount"), u"3 registered offspring");
    EXPECT_EQ(text(card, "siblingStatsMales"), u"♂ 1");
    EXPECT_EQ(text(card, "siblingStatsFemales"), u"♀ 1") << "no sex code counts as neither";
    // One foal of three has the Triple Crown. The means below cover only foals with a value: PS 40
    // from one foal, debut (5 + 4) / 2 = 4.5 from two, and seasons 3.0 from one.
    EXPECT_EQ(text(card, "statTc"), u"33%");
    EXPECT_EQ(shownColor(card, "statTc"), QColor(0xFF1565C0));
    EXPECT_EQ(text(card, "statPs"), u"40");
    EXPECT_EQ(text(card, "statDebut"), u"4.5y");
    EXPECT_EQ(text(card, "statSeasons"), u"3.0");
    EXPECT_TRUE(rowTexts(card).isEmpty()) << "collapsed at first";
    EXPECT_TRUE(card.findChild<QLabel *>(QStringLiteral("arrowDown")));

    QTest::mouseClick(card.findChild<QAbstractButton *>(QStringLiteral("siblingStatsHeader")), Qt::LeftButton);
    test::processEvents();
    ASSERT_TRUE(card.isExpanded());
    EXPECT_TRUE(card.findChild<QLabel *>(QStringLiteral("arrowUp")));
    // The latest year comes first and the unknown year last, without a year in its row. TCS 71.25
    // is shown as 71.3 and 0.0625 as 6.3%. The help button comes only with an inbreeding badge, so
    // the first row has none. The foal without a sex code has ♀ in its row although neither total
    // counts it.
    EXPECT_EQ(
        rowTexts(card),
        (QStringList{
            "♀ | Foal Twentyone | 2021",
            "♂ | Foal Nineteen | trophy | 2019 | PS 40 | TCS 71.3 | Genomic (FROH) 12.5% | Pedigree (F) 6.3% | help",
            "♀ | Foal Unknown | Pedigree (F) 3.0% | help",
        }));

    // A language change redraws in place and keeps the list open.
    ui.locale.setLanguage(Language::es);
    test::processEvents();
    EXPECT_EQ(text(card, "siblingStatsCount"), u"3 crías registradas");
    // Parts count from 0: sex, name, trophy, year, PS and TCS come first, so 6 and 7 are the two
    // badges.
    EXPECT_EQ(rowTexts(card).value(1).section(QStringLiteral(" | "), 6, 7),
              u"Genómica (FROH) 12.5% | Pedigrí (F) 6.3%");

    // The header is looked up anew, so the click works even if the redraw replaced it.
    QTest::mouseClick(card.findChild<QAbstractButton *>(QStringLiteral("siblingStatsHeader")), Qt::LeftButton);
    test::processEvents();
    EXPECT_FALSE(card.isExpanded());
    EXPECT_TRUE(rowTexts(card).isEmpty());
}

TEST(SiblingStatsCard, NoTripleCrownIsGreyAndAbsentMeansAreDashes)
{
    test::UiFixture ui(pairHerd);
    // The single foal has a career with a PS of 0 and nothing else: 0 is averaged as a value,
    // while debut and seasons have nothing to average.
    SiblingStatsCard card(ui.context.env(), ui.navigator, pair(ui, "Sol", "Aurora"));
    EXPECT_EQ(text(card, "siblingStatsCount"), u"1 crías registradas");
    EXPECT_EQ(text(card, "statTc"), u"0%");
    EXPECT_EQ(shownColor(card, "statTc"), QColor(0xFF98A39C));
    EXPECT_EQ(text(card, "statPs"), u"0") << "a zero PS is a value";
    EXPECT_EQ(text(card, "statDebut"), u"—");
    EXPECT_EQ(text(card, "statSeasons"), u"—");
}

TEST(SiblingStatsCard, APairWithoutFoalsShowsOnlyTheEmptyNote)
{
    test::UiFixture ui(pairHerd);
    SiblingStatsCard card(ui.context.env(), ui.navigator,
                          pair(ui, "Sol", "Luna ")); // the trailing space matches nothing
    EXPECT_EQ(text(card, "siblingStatsEmpty"), u"Aún no hay crías producidas de este cruce");
    EXPECT_FALSE(card.findChild<QAbstractButton *>(QStringLiteral("siblingStatsHeader")));
    EXPECT_FALSE(card.findChild<QLabel *>(QStringLiteral("statTc")));
    // The empty note follows a change of language as well, without a new card.
    ui.locale.setLanguage(Language::en);
    test::processEvents();
    EXPECT_EQ(text(card, "siblingStatsEmpty"), u"No offspring produced yet from this pairing");
}

} // namespace
} // namespace sorvane
