/*
 * Exercises the advisor that ranks the possible partners of one chosen horse. Most tests use the
 * Advisor struct, pick an animal, change the sort key, filters or limits, and read the outcome
 * from the list model as header text, ranked lines, chips and detail lines. Others replace the
 * herd's crosses with their own JSON to reach sorting by code units and values out of range.
 * CandidateIndex is checked separately, against the plain search of MatingEngine. The last tests
 * cover the help sheets, taps on tiles and the details they open.
 */
#include "controls/bottom_sheet.h"
#include "data/horse_repository.h"
#include "data/mating_engine.h"
#include "l10n/glossary.h"
#include "models/cross_result.h"
#include "models/mating_scale.h"
#include "screens/crosses/advisor/candidate_index.h"
#include "screens/crosses/advisor/limits_panel.h"
#include "screens/crosses/advisor/mating_list_model.h"
#include "screens/crosses/mating_advisor_screen.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;
using Key = MatingSortKey;

// The order of the members matters: the screen takes its context from the fixture, and the tester
// takes the screen's model. The tester aborts on a breach of Qt's model rules in each test that
// uses this struct.
struct Advisor
{
    test::UiFixture ui{test::crossingHerd};
    MatingAdvisorScreen screen{ui.context};
    QAbstractItemModelTester tester{screen.listModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};

    Advisor()
    {
        ui.locale.setLanguage(Language::en);
        screen.resize(900, 800);
    }
    const Horse *horse(const char *name) const { return ui.repository->genomicByName(QString::fromUtf8(name)); }
    const MatingListModel &model() const { return *screen.listModel(); }
    QString header() const { return model().headerText(); }
    // The ranked candidates as "position name value".
    QStringList ranked() const
    {
        QStringList out;
        // Row 0 is the header, so ranked tiles start at row 1. Other kinds of row, such as the
        // herd note, are skipped.
        for (int row = 1; row < model().rowCount(); ++row) {
            if (model().kindAt(row) == MatingListModel::RowKind::tile) {
                const MatingTileData &t = model().tileAt(row);
                out << t.position + u' ' + t.name + u' ' + t.value;
            }
        }
        return out;
    }
};

TEST(MatingAdvisor, StartsWithThePromptAndRanksOnPicking)
{
    Advisor a;
    // The screen has not been shown, so isVisible() would be false for everything. isVisibleTo
    // tells what would appear with the screen.
    EXPECT_TRUE(a.screen.findChild<QLabel *>(u"advisorPrompt"_s)->isVisibleTo(&a.screen));
    EXPECT_FALSE(a.screen.listView()->isVisibleTo(&a.screen));
    EXPECT_TRUE(a.screen.pickMare());
    EXPECT_EQ(a.screen.sortKey(), Key::cs);
    EXPECT_TRUE(a.screen.hideAffectedRisk());

    a.screen.selectAnimal(a.horse("Alba"));
    EXPECT_FALSE(a.screen.findChild<QLabel *>(u"advisorPrompt"_s)->isVisibleTo(&a.screen));
    EXPECT_EQ(a.header(), u"11/13 ranked · 2 filtered out");

    // A mare without any stored cross: nothing ranked, the herd note still there.
    a.screen.selectAnimal(a.horse("Cometa"));
    EXPECT_EQ(a.header(), u"0/0 ranked");
    // The two rows are the header and the herd note.
    EXPECT_EQ(a.model().rowCount(), 2);
    EXPECT_EQ(a.model().kindAt(1), MatingListModel::RowKind::herdNote);
}

TEST(MatingAdvisor, HeaderCountsFilteredOutAndMissingValues)
{
    Advisor a;
    a.screen.selectAnimal(a.horse("Alba"));
    // Twelve crosses with the Padrillos and one with Sol; two carry an affected-foal risk.
    EXPECT_EQ(a.header(), u"11/13 ranked · 2 filtered out");
    a.screen.setHideAffectedRisk(false);
    EXPECT_EQ(a.header(), u"13/13 ranked");

    // Crosses with fewer than three prior foals have no TC value.
    a.screen.setHideAffectedRisk(true);
    a.screen.setSortKey(Key::siblingsTc);
    // Each cross is counted in one group: 1 ranked + 2 filtered out + 10 without a value = 13.
    EXPECT_EQ(a.header(), u"1/13 ranked · 2 filtered out · 10 without data for this criterion");
    EXPECT_EQ(a.ranked(), QStringList{u"1 Padrillo 01 70"_s});
    EXPECT_EQ(a.model().noValueTitle(), u"Not rankable — missing data (10)");

    a.screen.setOnlyWithPriorFoals(true);
    // Filters come before the check for data. The ten crosses that counted as lacking data are now
    // filtered out, 2 + 10 = 12, and none remains for the block without values.
    EXPECT_EQ(a.header(), u"1/13 ranked · 12 filtered out");
    EXPECT_EQ(a.model().kindAt(a.model().rowCount() - 1), MatingListModel::RowKind::herdNote) << "no empty block";

    a.ui.locale.setLanguage(Language::es);
    EXPECT_EQ(a.header(), u"1/13 rankeados · 12 filtrados");
}

TEST(CandidateIndex, FindsTheCrossesCandidatesForFinds)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        test::crossingHerd(herd);
        // The same names appear with other letter case and with spaces around them, and one pair
        // occurs more than once, so both lookups must treat these spellings alike.
        herd.files["crosses.json"] = R"([
          {"stallion":"Sol","mare":"Alba","score":1},{"stallion":" sol ","mare":"ALBA","score":2},
          {"stallion":"Sol","mare":"Brisa","score":3},{"stallion":"Luz","mare":"alba ","score":4},
          {"stallion":"Sol","mare":"Alba","score":5}])";
    });
    const std::vector<CrossResult> &crosses = ui.repository->crosses();
    // Each name is looked up in both roles. This also covers names that occur only in the other
    // one, such as Sol as a mare, as well as the unknown Nadie and an empty name.
    for (const bool mares : {true, false}) {
        const CandidateIndex index(crosses, mares);
        for (const char *name : {"Alba", " alba", "ALBA ", "Brisa", "Sol", "SOL", "Luz", "Nadie", ""}) {
            const QString n = QString::fromUtf8(name);
            // The engine's search is the reference, so the index may change how the crosses are
            // found but not which ones.
            EXPECT_EQ(index.candidatesFor(n), MatingEngine::candidatesFor(crosses, n, mares))
                << name << (mares ? " as a mare" : " as a stallion");
        }
    }
}

TEST(MatingAdvisor, TheNoValueBlockIsSortedByCodeUnits)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        test::crossingHerd(herd);
        // Only alba has an expected BSI and can be ranked by it. The other five mares end up in
        // the block without values.
        herd.files["crosses.json"] = R"([
          {"stallion":"Sol","mare":"zorzala","score":1},{"stallion":"Sol","mare":"Ábaco","score":2},
          {"stallion":"Sol","mare":"Beta","score":3},{"stallion":"Sol","mare":"Zeta","score":4},
          {"stallion":"Sol","mare":"alfa","score":6},
          {"stallion":"Sol","mare":"alba","score":5,"bsi":{"expectedMean":3}}])";
    });
    MatingAdvisorScreen screen(ui.context);
    // Sol is a stallion, so the advisor must rank mares for him. The mode is set before the animal
    // because changing it clears the selection.
    screen.setPickMare(false);
    screen.selectAnimal(ui.repository->genomicByName(u"Sol"_s));
    screen.setSortKey(Key::bsiMean);
    // Code units put capitals before small letters and accented letters after both: B is 0x42, Z
    // 0x5A, a 0x61, z 0x7A and Á 0xC1. A comparison by language rules would place Ábaco first.
    EXPECT_EQ(screen.listModel()->noValueNames(), u"Beta · Zeta · alfa · zorzala · Ábaco");
}

TEST(MatingAdvisor, CrossesWithEmptyMapsOddScoresAndUnknownNamesAreRankedAndPainted)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        test::crossingHerd(herd);
        // The first cross has maps without entries and a score above 100. The second has a
        // negative score, a probability of 7 and no foals in its total. The third has a negative
        // probability and a null.
        herd.files["crosses.json"] = R"([
          {"stallion":"Sol","mare":"Nadie","score":150,"mstn":{},"coat":{},"temperament":{},"wffs":{},
           "fibrosis":{},"dw20":{},"bsi":{"distribution":{}}},
          {"stallion":"Sol","mare":"Tampoco","score":-20,"inbreedingDelta":-40,"mstn":{"sprinter":7},
           "siblings":{"total":0}},
          {"stallion":"Sol","mare":"Alba","score":50,"mstn":{"intermedio":-1,"fondista":null}}])";
    });
    ui.locale.setLanguage(Language::en);
    MatingAdvisorScreen screen(ui.context);
    QAbstractItemModelTester tester(screen.listModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    screen.resize(700, 900);
    screen.show();
    screen.setPickMare(false);
    screen.selectAnimal(ui.repository->genomicByName(u"Sol"_s));
    screen.setHideAffectedRisk(false);
    // Opened details are painted as well, so the three tiles are expanded before the loop.
    for (const QString &name : {u"Nadie"_s, u"Tampoco"_s, u"Alba"_s})
        screen.toggleExpanded(name);
    const MatingListModel &model = *screen.listModel();
    // Relies on the sort keys being numbered without gaps from 0 to siblingsTc.
    for (int key = 0; key <= int(Key::siblingsTc); ++key) {
        screen.setSortKey(Key(key));
        test::processEvents();
        // Grabbing renders the widget, which runs the painting code for this sort key on the odd
        // values.
        EXPECT_FALSE(screen.grab().isNull()) << key;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.kindAt(row) != MatingListModel::RowKind::tile)
                continue;
            const MatingTileData &tile = model.tileAt(row);
            // The painting needs a fraction from 0 to 1, whatever the stored value is. The same
            // goes for the percentages of the bar below, even where a probability is 7 or -1.
            EXPECT_GE(tile.barFraction, 0.0) << key << ' ' << tile.name.toStdString();
            EXPECT_LE(tile.barFraction, 1.0) << key << ' ' << tile.name.toStdString();
            for (int part : tile.mstnParts) {
                EXPECT_GE(part, 0);
                EXPECT_LE(part, 100);
            }
        }
    }
    screen.setSortKey(Key::cs);
    EXPECT_EQ(model.headerText(), u"3/3 ranked");
    const MatingTileData &empty = model.tileAt(model.rowOf(u"Nadie"_s));
    // The text shows the stored score as it is. Only the bar is held within its range.
    EXPECT_EQ(empty.value, u"150");
    EXPECT_FALSE(empty.hasMstnBar());
    // Only the figures the cross has: no line stands for a missing value.
    QStringList lines;
    for (const MatingDetailLine &line : empty.details)
        lines << line.label;
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u", "_s).toStdString();
    // -1 from intermedio and nothing from the null leave a sum of -1, which cannot be divided into
    // shares.
    EXPECT_FALSE(model.tileAt(model.rowOf(u"Alba"_s)).hasMstnBar()) << "the probabilities add up to 0 or less";
}

TEST(MatingAdvisor, TiesGoByNameAndBarsRunFromBestToWorst)
{
    Advisor a;
    a.screen.selectAnimal(a.horse("Alba"));
    const QStringList top = a.ranked().mid(0, 3);
    // Padrillo 01 and 02 both have 80, so the name decides between them, after the 90 of Padrillo
    // 09.
    EXPECT_EQ(top, (QStringList{u"1 Padrillo 09 90"_s, u"2 Padrillo 01 80"_s, u"3 Padrillo 02 80"_s}));
    EXPECT_EQ(a.model().tileAt(1).barFraction, 1.0);
    // Eleven candidates are ranked and the header takes row 0, so row 11 holds the last of them.
    EXPECT_EQ(a.model().tileAt(11).barFraction, 0.0);

    // One candidate: an empty bar by ΔF (lower first), a full one by CS.
    a.screen.selectAnimal(a.horse("Brisa"));
    EXPECT_EQ(a.header(), u"1/1 ranked");
    EXPECT_EQ(a.model().tileAt(1).barFraction, 1.0);
    a.screen.setSortKey(Key::deltaF);
    EXPECT_EQ(a.model().tileAt(1).barFraction, 0.0);
    EXPECT_EQ(a.model().tileAt(1).value, u"+10.0%");
}

TEST(MatingAdvisor, TheSortHelpOpensTheEntryOfTheChosenKey)
{
    Advisor a;
    a.screen.show();
    auto *combo = a.screen.findChild<QComboBox *>(u"sortCombo"_s);
    ASSERT_TRUE(combo);
    // Looks at the icon of each sort key and returns the visible one. The check inside fails if a
    // second one is visible at the same time.
    const auto visibleHelp = [&a]() -> QToolButton * {
        QToolButton *shown = nullptr;
        for (int i = 0; i < int(kAllMatingSortKeys.size()); ++i) {
            auto *help = a.screen.findChild<QToolButton *>(u"sortHelp_%1"_s.arg(i));
            if (help && help->isVisibleTo(&a.screen)) {
                EXPECT_EQ(shown, nullptr) << "one help icon at a time";
                shown = help;
            }
        }
        return shown;
    };
    const auto openedTitle = [&a]() -> QString {
        // An entry can be null once its sheet is gone, so both the list and its last entry are
        // tested before use.
        if (a.ui.navigator.sheets.empty() || !a.ui.navigator.sheets.back())
            return {};
        auto *sheet = qobject_cast<BottomSheet *>(a.ui.navigator.sheets.back().data());
        auto *title = sheet ? sheet->findChild<QLabel *>(u"infoTitle"_s) : nullptr;
        return title ? title->text() : QString();
    };
    // Chosen from the list (the user's choice goes through the drop-down) and opened by mouse,
    // then by keyboard; each key, also a choice that goes backwards.
    const Key order[] = {Key::bsiMean, Key::cs, Key::deltaF, Key::siblingsTc, Key::sprinter, Key::cs};
    for (const Key key : order) {
        // The position in the drop-down equals the number of the key, which the assertion below
        // confirms.
        combo->setCurrentIndex(int(key));
        ASSERT_EQ(a.screen.sortKey(), key);
        // The expected title is taken from the glossary, so the test follows the texts and checks
        // only that the right entry opens.
        const PhenotypeInfo *entry = glossaryEntry(Language::en, MatingScale::helpId(key));
        ASSERT_TRUE(entry) << MatingScale::helpId(key).toStdString();
        QToolButton *help = visibleHelp();
        ASSERT_TRUE(help) << int(key);
        QTest::mouseClick(help, Qt::LeftButton);
        EXPECT_EQ(openedTitle(), entry->title) << "mouse, key " << int(key);
        // A button reacts to Space only while it has the focus.
        help->setFocus(Qt::TabFocusReason);
        QTest::keyClick(help, Qt::Key_Space);
        EXPECT_EQ(openedTitle(), entry->title) << "keyboard, key " << int(key);
    }
}

TEST(MatingAdvisor, LimitFieldsFilterAndLightTheChip)
{
    Advisor a;
    a.screen.selectAnimal(a.horse("Alba"));
    auto *chip = a.screen.findChild<LimitsChip *>(u"limitsChip"_s);
    EXPECT_EQ(chip->text(), u"Custom limits");
    EXPECT_FALSE(chip->isActive());

    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_TRUE(a.screen.isPanelOpen());
    auto *sprinter = a.screen.findChild<QLineEdit *>(u"limitField_4"_s);
    ASSERT_TRUE(sprinter && sprinter->isVisibleTo(&a.screen));
    // Typed key by key, as a user would, so the field's own input rules apply. The filter follows
    // without a confirming key.
    QTest::keyClicks(sprinter, u"30"_s);
    // Sprinter 0.30 stays and 0.31 goes; a cross without the value goes too.
    EXPECT_EQ(chip->text(), u"Custom limits (1)");
    EXPECT_TRUE(chip->isActive());
    // The two crosses with an affected-foal risk and the two taken out by this limit make 4, and
    // 13 - 4 = 9.
    EXPECT_EQ(a.header(), u"9/13 ranked · 4 filtered out");
    for (const QString &line : a.ranked())
        EXPECT_FALSE(line.contains(u"Padrillo 06") || line.contains(u"Padrillo 12")) << line.toStdString();

    // The sprinter limit is removed first, so the two set below are the only ones and the size of
    // 2 holds.
    sprinter->clear();
    // A decimal comma is accepted and read as 2.5.
    QTest::keyClicks(a.screen.findChild<QLineEdit *>(u"limitField_1"_s), u"2,5"_s);
    EXPECT_DOUBLE_EQ(a.screen.filters().thresholds.value(Key::deltaF), 2.5);
    QTest::keyClicks(a.screen.findChild<QLineEdit *>(u"limitField_2"_s), u"3"_s);
    EXPECT_EQ(a.screen.filters().thresholds.size(), 2);
    // Without an expected BSI a cross counts as filtered out, not as missing data.
    EXPECT_FALSE(a.header().contains(u"without data"));

    a.screen.findChild<QPushButton *>(u"resetLimits"_s)->click();
    EXPECT_TRUE(a.screen.filters().thresholds.isEmpty());
    EXPECT_EQ(chip->text(), u"Custom limits");

    // Text that does not read as a number sets no limit but lights the chip.
    a.screen.setLimitText(Key::cs, u"-"_s);
    // The number in brackets counts the limits in force, not the fields with text. The text alone
    // is enough to light the chip and offer the reset.
    EXPECT_EQ(chip->text(), u"Custom limits (0)");
    EXPECT_TRUE(chip->isActive());
    EXPECT_TRUE(a.screen.findChild<QPushButton *>(u"resetLimits"_s)->isVisibleTo(&a.screen));
    // The same counts as without limits, so the unreadable text filters nothing.
    EXPECT_EQ(a.header(), u"11/13 ranked · 2 filtered out");
    QTest::keyClicks(a.screen.findChild<QLineEdit *>(u"limitField_0"_s), u"abc"_s);
    EXPECT_EQ(a.screen.findChild<QLineEdit *>(u"limitField_0"_s)->text(), u"-") << "letters are not taken";
}

TEST(MatingAdvisor, TileChipsComeInOrder)
{
    Advisor a;
    a.screen.selectAnimal(a.horse("Alba"));
    a.screen.setHideAffectedRisk(false);
    a.screen.setSortKey(Key::deltaF);
    // Turns each chip into one string with its text, a note if it is framed and a sign for its
    // mark, so that order and looks are compared together. For example, a framed ΔF chip with an
    // upward arrow reads "ΔF +1.0% [framed] ↑".
    const auto chips = [&](const char *candidate) {
        QStringList out;
        const int row = a.model().rowOf(QString::fromUtf8(candidate));
        for (const MatingChip &c : a.model().tileAt(row).chips)
            out << c.text + (c.framed ? u" [framed]"_s : QString())
                    + (c.mark == MatingChip::Mark::arrowUp         ? u" ↑"_s
                           : c.mark == MatingChip::Mark::arrowDown ? u" ↓"_s
                           : c.mark == MatingChip::Mark::blocked   ? u" ⊘"_s
                           : c.mark == MatingChip::Mark::warning   ? u" ⚠"_s
                                                                   : QString());
        return out;
    };
    // The frame is on ΔF because the list is sorted by it. The arrow follows the sign: up for
    // +12.0%, and down for the -2.0% of Padrillo 01.
    EXPECT_EQ(
        chips("Padrillo 07"),
        (QStringList{u"Full siblings (1x1) ⊘"_s, u"CS 30"_s, u"ΔF +12.0% [framed] ↑"_s, u"BSI 4.1"_s, u"AA% 20%"_s}));
    EXPECT_EQ(chips("Padrillo 03"),
              (QStringList{u"CS 60"_s, u"ΔF +1.0% [framed] ↑"_s, u"BSI 3.0"_s, u"AA% 10%"_s, u"! ⚠"_s}));
    EXPECT_EQ(chips("Padrillo 01"),
              (QStringList{u"CS 80"_s, u"ΔF -2.0% [framed] ↓"_s, u"BSI 3.1"_s, u"AG% 50%"_s, u"AA% 25%"_s, u"GG% 25%"_s,
                           u"TC 70"_s}));
    // The bar has the 50 of AG in the middle, while the chips put it first as the most likely
    // value.
    EXPECT_EQ(a.model().tileAt(a.model().rowOf(u"Padrillo 01"_s)).mstnParts, (std::array<int, 3>{25, 50, 25}));
    EXPECT_FALSE(a.model().tileAt(a.model().rowOf(u"Padrillo 09"_s)).hasMstnBar()) << "probabilities add up to 0";
}

TEST(MatingAdvisor, TappingATileOpensAndClosesItsDetails)
{
    Advisor a;
    // The taps need real row rectangles, so here the screen has to be shown and laid out.
    a.screen.show();
    a.screen.selectAnimal(a.horse("Alba"));
    test::processEvents();
    QListView *list = a.screen.listView();
    // Scrolls to the row first, since a click outside the viewport would miss it. The click falls
    // 20 pixels below the top edge and not in the centre, so it hits the upper part of an opened
    // tile as well.
    const auto tapRow = [&](const QString &candidate) {
        const QModelIndex index = a.model().index(a.model().rowOf(candidate));
        list->scrollTo(index);
        test::processEvents();
        const QRect rect = list->visualRect(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.topLeft() + QPoint(rect.width() / 2, 20));
        test::processEvents();
    };
    const auto shownHeight = [&](const QString &candidate) {
        return list->visualRect(a.model().index(a.model().rowOf(candidate))).height();
    };
    // Measured before the first tap, as the height to compare the opened tile with.
    const int closedHeight = shownHeight(u"Padrillo 01"_s);
    tapRow(u"Padrillo 01"_s);
    EXPECT_EQ(a.screen.expandedNames(), QSet<QString>{u"Padrillo 01"_s});
    EXPECT_GT(shownHeight(u"Padrillo 01"_s), closedHeight + 60) << "the open tile is laid out again";
    // Read after the tap, so that it refers to the tile in its opened state.
    const MatingTileData &open = a.model().tileAt(a.model().rowOf(u"Padrillo 01"_s));
    QStringList lines;
    for (const MatingDetailLine &line : open.details)
        lines << line.label + u" = "_s + line.value;
    EXPECT_EQ(lines,
              (QStringList{u"MSTN AG (Intermediate) = 50%"_s, u"MSTN AA (Sprinter) = 25%"_s,
                           u"MSTN GG (Stayer) = 25%"_s, u"Expected pedigree F = 3.0%"_s, u"Genomic ΔF = -2.0%"_s,
                           u"Previous foals of this pair = n=4 · TC 70"_s}));
    EXPECT_EQ(open.reasons, QStringList{u"• Plain reason"_s});

    // Picking another animal keeps the open details; changing the mode forgets them.
    a.screen.selectAnimal(a.horse("Brisa"));
    a.screen.selectAnimal(a.horse("Alba"));
    EXPECT_TRUE(a.model().tileAt(a.model().rowOf(u"Padrillo 01"_s)).expanded);
    tapRow(u"Padrillo 01"_s);
    EXPECT_TRUE(a.screen.expandedNames().isEmpty()) << "a second tap closes them";
    tapRow(u"Padrillo 02"_s);
    EXPECT_EQ(a.screen.expandedNames(), QSet<QString>{u"Padrillo 02"_s});
    // The new mode ranks the other sex, so the selected animal goes along with the open details
    // and the prompt returns.
    a.screen.setPickMare(false);
    EXPECT_TRUE(a.screen.expandedNames().isEmpty());
    EXPECT_EQ(a.screen.selectedAnimal(), nullptr);
    EXPECT_TRUE(a.screen.findChild<QLabel *>(u"advisorPrompt"_s)->isVisibleTo(&a.screen));
}

TEST(MatingAdvisor, DetailLinesOfMarkersAndCoat)
{
    Advisor a;
    a.screen.selectAnimal(a.horse("Alba"));
    // With the filter on, candidates that carry an affected-foal risk have no tile whose details
    // could be read.
    a.screen.setHideAffectedRisk(false);
    // Opens the tile before reading it. The call toggles, so each candidate is passed once: a
    // second call would close the tile again.
    const auto details = [&](const char *candidate) {
        a.screen.toggleExpanded(QString::fromUtf8(candidate));
        QStringList lines;
        for (const MatingDetailLine &line : a.model().tileAt(a.model().rowOf(QString::fromUtf8(candidate))).details)
            lines << line.label + u" = "_s + line.value;
        return lines;
    };
    EXPECT_EQ(details("Padrillo 03"),
              (QStringList{u"MSTN AA (Sprinter) = 10%"_s, u"Genomic ΔF = +1.0%"_s, u"WFFS = 25% ++"_s}));
    // Padrillo 08 shows the share of carriers for DW20, where Padrillo 03 shows "++" for WFFS. The
    // word after the percentage tells which outcome it stands for.
    EXPECT_EQ(details("Padrillo 08"),
              (QStringList{u"MSTN AA (Sprinter) = 5%"_s, u"Genomic ΔF = +2.0%"_s, u"DW20 = 50% carrier"_s}));
    // The most likely Extension and Agouti values; the first of equal ones wins.
    EXPECT_EQ(details("Padrillo 11").mid(2, 2),
              (QStringList{u"EXTENSION LOCUS = Bay (CC) 50%"_s, u"AGOUTI SHADE = Light (II) 50%"_s}));
}

} // namespace
} // namespace sorvane
