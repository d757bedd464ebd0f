/*
 * Types into the glossary's search field, clicks tiles and cards, and checks which sections and
 * tiles stay visible, which are open and how tall they are. The GlossaryTest fixture shows the
 * screen at a fixed size before each test body, and its helpers find widgets by object name, so
 * the tests depend on those names. Pages and sheets that get opened are read back from the
 * fixture's navigator. The last two tests do without the screen: one compares the section lists
 * with the glossary table, the other opens info sheets.
 */
#include "controls/bottom_sheet.h"
#include "controls/chips.h"
#include "controls/info_buttons.h"
#include "controls/info_sheet.h"
#include "l10n/glossary.h"
#include "screens/priority/genotyping_priority_screen.h"
#include "screens/glossary/glossary_screen.h"
#include "screens/glossary/glossary_sections.h"
#include "screens/glossary/glossary_tile.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

struct GlossaryTest : ::testing::Test
{
    test::UiFixture ui;
    // Built from ui.context, so it has to stay declared after ui: members are constructed in this
    // order and destroyed in reverse.
    GlossaryScreen screen{ui.context};

    GlossaryTest()
    {
        screen.resize(1000, 700);
        screen.show();
        test::processEvents();
    }

    // Replaces the whole query by typing over the selected text. Characters arrive one by one, so
    // going from "cs" to "cs_" passes through "c" and "cs" without the field ever being empty. An
    // empty text has no keys to type and would leave the old query in place, hence the Backspace
    // on the selection.
    void search(const QString &text)
    {
        auto *field = screen.findChild<QLineEdit *>(QStringLiteral("glossarySearch"));
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
        test::processEvents();
    }

    // Visible sections and tiles, in screen order.
    QStringList shown() const
    {
        QStringList names;
        // findChildren lists a parent before its children and siblings in child order, which puts
        // a section's name ahead of its tiles.
        for (QWidget *w : screen.findChildren<QWidget *>()) {
            const QString name = w->objectName();
            // isVisibleTo also looks at the parents up to the screen, so a tile inside a hidden
            // section is left out.
            if ((name.startsWith(u"section_") || name.startsWith(u"tile_")) && w->isVisibleTo(&screen))
                names << name;
        }
        return names;
    }

    // Finds hidden tiles too, and returns null for an id without a tile. The tests use the result
    // unchecked, so they must pass ids that exist.
    GlossaryTile *tile(const QString &id) const
    {
        return screen.findChild<GlossaryTile *>(QStringLiteral("tile_") + id);
    }
};

TEST_F(GlossaryTest, SearchingFrohInEnglishKeepsOnlyTheMatchingSections)
{
    ui.locale.setLanguage(Language::en);
    search(QStringLiteral("froh"));
    EXPECT_EQ(
        shown(),
        (QStringList{"section_inbreeding", "tile_inb_g", "tile_inb_compare", "section_genes", "tile_confidence"}));
    EXPECT_NE(screen.findChild<QWidget *>(QStringLiteral("genotypingCard")), nullptr)
        << "the card stays while searching";

    // The blanks around the word are dropped from the query, and the same two sections and three
    // tiles remain.
    search(QStringLiteral("  froh  "));
    EXPECT_EQ(screen.searchQuery(), u"froh");
    EXPECT_EQ(shown().size(), 5);
}

TEST_F(GlossaryTest, NoMatchShowsOnlyTheMessageAndTheCard)
{
    search(QStringLiteral("zzzz"));
    EXPECT_TRUE(shown().isEmpty());
    auto *none = screen.findChild<QLabel *>(QStringLiteral("noTermMatches"));
    ASSERT_NE(none, nullptr);
    // No language is set in this test, so the message is expected in the fixture's starting
    // language, Spanish.
    EXPECT_EQ(none->text(), u"Ningun termino coincide.");
    EXPECT_NE(screen.findChild<QWidget *>(QStringLiteral("genotypingCard")), nullptr);
}

TEST_F(GlossaryTest, TilesCollapseWhileEmptyExpandWhileSearchingAndKeepTheirState)
{
    EXPECT_FALSE(tile(QStringLiteral("CS"))->isExpanded());
    EXPECT_EQ(shown().count(), 5 + 40) << "every entry but HCP, in five sections";
    // The point is in the tile's own coordinates, near its top left. Without one the click would
    // land on the centre, which moves down as a tile opens.
    QTest::mouseClick(tile(QStringLiteral("CS")), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(tile(QStringLiteral("CS"))->isExpanded());
    ui.locale.toggle();
    test::processEvents();
    EXPECT_TRUE(tile(QStringLiteral("CS"))->isExpanded()) << "a language switch keeps the tile open";

    search(QStringLiteral("cs"));
    EXPECT_TRUE(tile(QStringLiteral("CS_avg"))->isExpanded());
    // Closes by hand a tile that the search had opened; the longer query below still matches it
    // and must not open it again.
    QTest::mouseClick(tile(QStringLiteral("CS_avg")), Qt::LeftButton, {}, QPoint(30, 20));
    search(QStringLiteral("cs_"));
    EXPECT_FALSE(tile(QStringLiteral("CS_avg"))->isExpanded()) << "kept while the search stays non-empty";

    // CS was opened by hand before the search began, and it too must end up closed.
    search(QString());
    EXPECT_FALSE(tile(QStringLiteral("CS"))->isExpanded()) << "clearing the search collapses every tile";
    EXPECT_FALSE(tile(QStringLiteral("CS_avg"))->isExpanded());
}

TEST_F(GlossaryTest, ASearchLeavesEveryShownTileAtTheHeightItsContentNeeds)
{
    // Checked as soon as the text changes and again once the events are handled.
    const auto expectLaidOut = [this](const char *when) {
        for (GlossaryTile *t : screen.findChildren<GlossaryTile *>()) {
            if (t->isVisibleTo(&screen)) {
                // Compares with the height for the current width, so a clipped tile and one with
                // spare room both fail.
                EXPECT_EQ(t->height(), t->heightForWidth(t->width())) << t->infoId().toStdString() << ", " << when;
            }
        }
    };
    auto *field = screen.findChild<QLineEdit *>(QStringLiteral("glossarySearch"));
    // The steps start a search, narrow it, widen it again and clear it, so tiles both leave and
    // come back.
    for (const QString &text : {QStringLiteral("f"), QStringLiteral("fro"), QStringLiteral("fr"), QString()}) {
        // setText is used instead of search(), which handles the events itself and would leave
        // nothing to check "at once".
        field->setText(text);
        expectLaidOut("at once");
        test::processEvents();
        expectLaidOut("after the events");
    }
    field->setText(QStringLiteral("f"));
    // The query is still "f", so the switch changes the texts during a search, and the heights are
    // checked before any events are handled.
    ui.locale.toggle();
    expectLaidOut("after a language switch");
}

TEST_F(GlossaryTest, TheCardOpensTheGenotypingPriorityPage)
{
    QTest::mouseClick(screen.findChild<QWidget *>(QStringLiteral("genotypingCard")), Qt::LeftButton);
    ASSERT_EQ(ui.navigator.pages.size(), 1u);
    EXPECT_NE(qobject_cast<GenotypingPriorityScreen *>(ui.navigator.pages[0].data()), nullptr);
}

TEST(GlossarySections, ListEveryEntryOnceInTheTableOrder)
{
    // The screen skips an id it cannot find, so a renamed entry would vanish
    // from the glossary without a trace. Only the short id "HCP" is unlisted.
    QStringList listed;
    for (const GlossarySection &section : glossarySections())
        listed << section.ids;
    // Goes in last because the lists are compared position by position: HCP has to be the final
    // row of the table. A repeated, missing or swapped id makes them differ as well.
    listed << QStringLiteral("HCP");
    QStringList table;
    for (const GlossaryEntry &entry : glossaryTable())
        table << entry.id.toString();
    EXPECT_EQ(listed, table);
}

TEST(InfoButtons, OpenTheSheetInTheCurrentLanguageOrTakeNoSpace)
{
    test::UiFixture ui;
    // An id with no entry leaves the button hidden, and layouts give a hidden widget no room.
    PhenotypeInfoButton unknown(ui.context.env(), ui.navigator, QStringLiteral("no_such_entry"), 0xFF98A39C);
    GlossaryButton unknownGlossary(ui.context.env(), ui.navigator, QStringLiteral("no_such_entry"), 0xFF98A39C, 18);
    EXPECT_TRUE(unknown.isHidden());
    EXPECT_TRUE(unknownGlossary.isHidden());

    ui.locale.setLanguage(Language::en);
    PhenotypeInfoButton tcs(ui.context.env(), ui.navigator, QStringLiteral("TCS"), 0xFF98A39C);
    EXPECT_FALSE(tcs.isHidden());
    QTest::mouseClick(&tcs, Qt::LeftButton);
    ASSERT_EQ(ui.navigator.sheets.size(), 1u);
    auto *sheet = qobject_cast<BottomSheet *>(ui.navigator.sheets[0].data());
    EXPECT_EQ(sheet->content()->findChild<QLabel *>(QStringLiteral("infoTitle"))->text(), u"Triple Crown Score (TCS)");

    ui.locale.setLanguage(Language::es);
    // The label is looked up again and not kept from above, so the check doesn't depend on the old
    // label surviving the switch.
    EXPECT_NE(sheet->content()->findChild<QLabel *>(QStringLiteral("infoTitle"))->text(), u"Triple Crown Score (TCS)")
        << "an open sheet follows the language";
    showPhenotypeInfo(ui.context.env(), ui.navigator, QStringLiteral("prepotency"));
    ASSERT_EQ(ui.navigator.sheets.size(), 2u);
    QWidget *content = qobject_cast<BottomSheet *>(ui.navigator.sheets[1].data())->content();
    EXPECT_EQ(content->findChild<Chip *>(QStringLiteral("comingSoonBadge"))->text(), u"Próximo");
    EXPECT_EQ(content->findChild<StarRating *>(QStringLiteral("starRating"))->filled(), 2);

    // The function called directly ignores an unknown id as well: the count stays at the two
    // sheets opened above.
    showPhenotypeInfo(ui.context.env(), ui.navigator, QStringLiteral("no_such_entry"));
    EXPECT_EQ(ui.navigator.sheets.size(), 2u);
}

} // namespace
} // namespace sorvane
