/*
 * Runs the animals screen with 1200 cards to check that its list estimates its length from a few
 * measured cards, and is exact once a search leaves a short list. longHerd writes the breed file,
 * the fixture shows the screen, and the tests compare shownLength, taken from the scroll bar, with
 * exactLength, summed over every card. Keyboard movement from the search field into the cards is
 * covered as well.
 */
#include "controls/lazy_list_view.h"
#include "screens/animals/animals_screen.h"
#include "screens/animals/breed_horse_list_model.h"
#include "support/ui_fixture.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

// A herd longer than a list measures at once: the first card (by name) has a
// name alone, every other one a line under it and career badges, so the
// first card's height would make the list far too short.
void longHerd(test::HerdFixture &herd)
{
    QByteArray horses = R"({"id":"a_0000","name":"Aaa Corto","sex":"F"})";
    // Starting at 1 gives 1199 foals plus the short card, 1200 in all. Numbers are padded to four
    // digits (7 becomes "Potro 0007"), so order by name is also order by number.
    for (int i = 1; i < 1200; ++i) {
        horses += QStringLiteral(
                      R"(,{"id":"p_%1","name":"Potro %1","sex":"%2","birthYear":%3,"sire":"Sol","career":{"ps":%4}})")
                      .arg(i, 4, 10, QLatin1Char('0'))
                      .arg(i % 2 ? u'M' : u'F')
                      .arg(1990 + i % 30)
                      .arg(10 + i % 80)
                      .toUtf8();
    }
    herd.files[QStringLiteral("breed.json")] = R"([{"prefix":"P","horses":[)" + horses + R"(],"sires":[],"dams":[]}])";
}

struct LongAnimalsList : ::testing::Test
{
    // ui has to stay above screen: members are built in this order and destroyed in reverse, and
    // the screen is built from ui.context.
    test::UiFixture ui{longHerd};
    AnimalsScreen screen{ui.context};
    LongAnimalsList()
    {
        screen.resize(1000, 700);
        screen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        QCoreApplication::processEvents();
    }
    LazyListView *list() const { return qobject_cast<LazyListView *>(screen.list()); }
    // The list's length with every card measured.
    long long exactLength() const
    {
        QStyleOptionViewItem option;
        long long length = 0;
        for (int row = 0; row < screen.model()->rowCount(); ++row)
            length += list()->itemDelegate()->sizeHint(option, screen.model()->index(row, 0)).height();
        return length;
    }
    // The scroll bar's maximum is the content length less the visible part, so the viewport height
    // is added back.
    long long shownLength() const { return list()->verticalScrollBar()->maximum() + list()->viewport()->height(); }
};

TEST_F(LongAnimalsList, MeasuresTheCardsInSightAndASampleAndComesCloseToItsLength)
{
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(screen.model()->rowCount(), 1200);
    EXPECT_LT(list()->measuredRowCount(), 60) << "no pass over the 1200 cards";
    const QRect first = list()->visualRect(screen.model()->index(0, 0));
    const QRect second = list()->visualRect(screen.model()->index(1, 0));
    // QRect::bottom() is the last row of pixels inside the rectangle, so the + 1 means the cards
    // touch without a gap.
    EXPECT_EQ(second.top(), first.bottom() + 1);
    EXPECT_GT(second.height(), first.height()) << "the fixture's first card is the short one";
    const double exact = double(exactLength());
    EXPECT_LT(std::abs(double(shownLength()) - exact) / exact, 0.05);
}

TEST_F(LongAnimalsList, KeysFromTheSearchWalkTheCardsAndASearchIsMeasuredWhole)
{
    ASSERT_NE(list(), nullptr);
    QLineEdit *search = screen.findChild<QLineEdit *>(QStringLiteral("animalsSearch"));
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(list()->currentIndex().row(), 0);
    QTest::keyClick(list(), Qt::Key_End);
    EXPECT_EQ(list()->currentIndex().row(), 1199);
    EXPECT_TRUE(list()->viewport()->rect().contains(list()->visualRect(list()->currentIndex())))
        << "the last card is scrolled into sight";

    // Matches the names from Potro 0100 to Potro 0199, 100 cards, whatever the letter case. The
    // wait covers both the filtered rows and the length of the list, since either may settle
    // later.
    screen.setQuery(QStringLiteral("potro 01"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.model()->rowCount() == 100 && shownLength() == exactLength(); }))
        << "a short list's scroll bar is exact";
    EXPECT_EQ(screen.model()->horseAt(0)->name, u"Potro 0100");
}

} // namespace
} // namespace sorvane
