/*
 * Checks the offspring section of a progenitor card: the totals with the Triple Crown rate, the
 * chips with the link that unfolds the rest, and the signal sent by a tapped chip. The card holds
 * a stated number of offspring and a list of them, and the two need not agree: the rate uses the
 * number, chips and link use the list. After a click on the link the tests run pending events and
 * look the widgets up again.
 */
#include "screens/profile/progeny_section.h"
#include "screens/profile/relative_chip.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

OffspringSummary summary(const QString &name)
{
    OffspringSummary offspring;
    offspring.name = name;
    return offspring;
}

// The length of the list and the two counts are separate arguments, so that a test can make them
// disagree. The foals are numbered from 1, which makes "Foal 1" the first chip expected.
ProgenitorCard cardWith(int offspring, int nOffspring = 0, int tcOffspring = 0)
{
    ProgenitorCard card;
    card.name = "Sol";
    card.nOffspring = nOffspring;
    card.tcOffspring = tcOffspring;
    card.totalOffspringMatches = 321;
    for (int i = 1; i <= offspring; ++i)
        card.offspring.push_back(summary(QStringLiteral("Foal %1").arg(i)));
    return card;
}

QStringList chipNames(const QWidget &root)
{
    QStringList names;
    for (const RelativeChip *chip : root.findChildren<RelativeChip *>())
        names << chip->relativeName();
    return names;
}

QString text(const QWidget &root, const char *name)
{
    const auto *label = root.findChild<QLabel *>(QLatin1StringView(name));
    return label ? label->text() : QStringLiteral("-");
}

QString linkText(const QWidget &root)
{
    const auto *link = root.findChild<QPushButton *>(QStringLiteral("progenyMore"));
    return link ? link->text() : QString();
}

TEST(ProgenySection, TripleCrownRateOfTheCard)
{
    test::UiFixture ui;
    // Rates are rounded to a whole percent: 2 of 7 is 28.6 and gives 29%, 1 of 8 is 12.5 and gives
    // 13%. No offspring at all gives 0% and not a division by zero. A rate of 0 is grey, any other
    // here is blue.
    const struct
    {
        int n;
        int tc;
        QString rate;
        quint32 color;
    } cases[] = {
        {0, 0, "0%", 0xFF98A39C},  {7, 2, "29%", 0xFF1565C0},  {7, 0, "0%", 0xFF98A39C},
        {8, 1, "13%", 0xFF1565C0}, {3, 3, "100%", 0xFF1565C0},
    };
    for (const auto &c : cases) {
        ProgenySection section(ui.context, cardWith(0, c.n, c.tc));
        EXPECT_EQ(text(section, "tcRate"), c.rate) << c.n << "/" << c.tc;
        auto *rate = section.findChild<QLabel *>(QStringLiteral("tcRate"));
        rate->ensurePolished();
        EXPECT_EQ(rate->palette().color(rate->foregroundRole()), QColor::fromRgba(c.color));
        EXPECT_EQ(text(section, "offspringCount"), QString::number(c.n));
        EXPECT_EQ(text(section, "offspringMatches"), u"321");
        EXPECT_FALSE(section.findChild<QWidget *>(QStringLiteral("notableOffspring"))) << "no offspring listed";
    }
}

TEST(ProgenySection, ShowsTwelveOffspringAndALinkForTheRest)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // Twelve is still shown in full without a link; 13 leaves 1 behind it and 30 leaves 18.
    const struct
    {
        int listed;
        QString link;
    } cases[] = {{1, {}}, {12, {}}, {13, "+ 1 more"}, {30, "+ 18 more"}};
    for (const auto &c : cases) {
        // The link counts the listed offspring, not nOffspring.
        ProgenySection section(ui.context, cardWith(c.listed, 99));
        EXPECT_EQ(chipNames(section).size(), std::min(c.listed, 12)) << c.listed;
        EXPECT_EQ(chipNames(section).value(0), u"Foal 1");
        EXPECT_EQ(linkText(section), c.link) << c.listed;
        if (c.link.isEmpty())
            continue;
        // The button is found anew for each click, so no pointer is kept across a redraw.
        QTest::mouseClick(section.findChild<QPushButton *>(QStringLiteral("progenyMore")), Qt::LeftButton);
        test::processEvents();
        EXPECT_EQ(chipNames(section).size(), c.listed);
        EXPECT_EQ(linkText(section), u"Show less");
        QTest::mouseClick(section.findChild<QPushButton *>(QStringLiteral("progenyMore")), Qt::LeftButton);
        test::processEvents();
        EXPECT_EQ(chipNames(section).size(), 12);
    }
}

TEST(ProgenySection, AChipOpensOnlyAnimalsFoundSomewhere)
{
    test::UiFixture ui;
    ProgenitorCard card = cardWith(0, 3, 1);
    // A breed record (any case), a genotyped record only, a progenitor card only, and a stranger.
    for (const char *name : {"tordillo", "Río Ñandú", "Gran Capitán", "Nobody"})
        card.offspring.push_back(summary(QString::fromUtf8(name)));
    card.offspring[0].tcEver = true;
    ProgenySection section(ui.context, card);
    section.resize(600, 300);
    section.show();
    QSignalSpy chosen(&section, &ProgenySection::relativeChosen);
    for (RelativeChip *chip : section.findChildren<RelativeChip *>())
        QTest::mouseClick(chip, Qt::LeftButton);
    // Four chips are clicked but only three signals come: the stranger's chip stays silent.
    ASSERT_EQ(chosen.size(), 3);
    // The name is sent as the card writes it, here in lower case, and not as the matching record
    // spells it.
    EXPECT_EQ(chosen[0], (QVariantList{"tordillo", false}));
    EXPECT_EQ(chosen[1], (QVariantList{"Río Ñandú", false}));
    EXPECT_EQ(chosen[2], (QVariantList{"Gran Capitán", false}));
}

} // namespace
} // namespace sorvane
