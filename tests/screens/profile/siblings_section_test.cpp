/*
 * Checks the siblings section against a small breed file: who counts as a full or half sibling,
 * the marks on the chips, the fold after eight half siblings, the signal of a tap and the fit in a
 * narrow page. The section gets a horse's name and its parents' names and finds the siblings in
 * the herd that the fixture prepared, so the herd has to be complete before the section is built.
 * A language change or a click on the link redraws the content; after either, the tests run
 * pending events and look the chips up again.
 */
#include "screens/profile/relative_chip.h"
#include "screens/profile/siblings_section.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Estrella (Gran Capitán × Luna) with one full sister, one half sister by the
// dam and `bySire` half siblings by the sire.
std::function<void(test::HerdFixture &)> family(int bySire)
{
    // Each horse here tests one rule. "ESTRELLA" repeats the horse in capitals and must not become
    // her own sister. Brisa's parents are in another case and still match. Del Lado shares the dam
    // only and has her sex written as "mare". Ajeno shares no parent.
    return [bySire](test::HerdFixture &herd) {
        QByteArray horses = R"(
          {"id":"e","name":"Estrella","sex":"F","sire":"Gran Capitán","dam":"Luna"},
          {"id":"e2","name":"ESTRELLA","sex":"F","sire":"Gran Capitán","dam":"Luna"},
          {"id":"b","name":"Brisa","sex":"F","sire":"gran capitán","dam":"LUNA","career":{"tcEver":true,"maxClassCode":"CL"}},
          {"id":"d","name":"Del Lado","sex":"mare","sire":"Sol","dam":"Luna"},
          {"id":"x","name":"Ajeno","sex":"M","dam":"Aurora"})";
        // Each added horse starts with its comma, so the array stays valid when bySire is 0. Their
        // dam is a different one, which leaves only the sire in common. The first is a "stallion",
        // the rest are female.
        for (int i = 1; i <= bySire; ++i)
            horses += QStringLiteral(R"(,{"id":"h%1","name":"Half %1","sex":"%2","sire":"Gran Capitán","dam":"Otra"})")
                          .arg(i)
                          .arg(i == 1 ? "stallion" : "F")
                          .toUtf8();
        herd.files["breed.json"] = R"([{"prefix":"P","sires":[],"dams":[],"horses":[)" + horses + "]}]";
    };
}

// Looks only inside the named box, which is what tells full from half siblings. A missing box
// gives the same empty list as a box without chips.
QStringList chipNames(const QWidget &root, const char *box)
{
    QStringList names;
    const auto *container = root.findChild<QWidget *>(QLatin1StringView(box));
    if (!container)
        return names;
    for (const RelativeChip *chip : container->findChildren<RelativeChip *>())
        names << chip->relativeName();
    return names;
}

RelativeChip *chipFor(const QWidget &root, const QString &name)
{
    for (RelativeChip *chip : root.findChildren<RelativeChip *>()) {
        if (chip->relativeName() == name)
            return chip;
    }
    return nullptr;
}

// The small texts of a chip, in order.
QStringList chipTexts(const RelativeChip &chip)
{
    // The chip draws these texts itself, so they are read from its parts and not from child
    // labels.
    QStringList texts;
    for (const RelativeChip::Part &part : chip.parts())
        texts << part.name + u'=' + part.text;
    return texts;
}

QString linkText(const QWidget &root)
{
    const auto *link = root.findChild<QPushButton *>(QStringLiteral("siblingsMore"));
    return link ? link->text() : QString();
}

QStringList headings(const QWidget &root)
{
    QStringList texts;
    // Direct children only, so labels nested deeper are not taken for headings.
    for (const QLabel *label : root.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        texts << label->text();
    return texts;
}

TEST(SiblingsSection, ListsFullAndHalfSiblingsWithTheirMarks)
{
    test::UiFixture ui(family(2));
    ui.locale.setLanguage(Language::en);
    // The name is given in lower case and still excludes both spellings of Estrella. The half
    // siblings are Del Lado and the two by the sire, which makes 3.
    SiblingsSection section(ui.context, "estrella", QStringLiteral("Gran Capitán"), QStringLiteral("Luna"));
    EXPECT_EQ(headings(section), (QStringList{"FULL SIBLINGS (1)", "HALF SIBLINGS (3)"}));
    EXPECT_EQ(chipNames(section, "fullSiblings"), QStringList{"Brisa"});
    EXPECT_EQ(chipNames(section, "halfSiblings"), (QStringList{"Del Lado", "Half 1", "Half 2"}));
    // A full sibling has no mark for a shared parent. A half sibling shows the sign of the parent
    // in common: "♂=" for the sire, "♀=" for the dam, whatever its own sex.
    EXPECT_EQ(chipTexts(*chipFor(section, "Brisa")), (QStringList{"siblingName=♀ Brisa", "tcTag=TC", "classCode=CL"}));
    EXPECT_EQ(chipTexts(*chipFor(section, "Half 1")), (QStringList{"siblingName=♂ Half 1", "sharedParent=♂="}));
    EXPECT_EQ(chipTexts(*chipFor(section, "Del Lado")), (QStringList{"siblingName=♀ Del Lado", "sharedParent=♀="}));
    EXPECT_TRUE(linkText(section).isEmpty());

    ui.locale.setLanguage(Language::es);
    test::processEvents();
    EXPECT_EQ(headings(section), (QStringList{"HERMANOS COMPLETOS (1)", "MEDIO HERMANOS (3)"}));
}

TEST(SiblingsSection, ShowsEightHalfSiblingsAndALinkForTheRest)
{
    // Seven by the sire and one by the dam are exactly eight, so there is no link. With 8 the
    // total is 9 and one is hidden; with 20 it is 21 and 13 are hidden.
    const struct
    {
        int bySire; // plus one half sister by the dam
        int collapsed;
        QString link;
    } cases[] = {
        {7, 8, {}},
        {8, 8, "+ 1 more"},
        {20, 8, "+ 13 more"},
    };
    for (const auto &c : cases) {
        test::UiFixture ui(family(c.bySire));
        ui.locale.setLanguage(Language::en);
        SiblingsSection section(ui.context, "Estrella", QStringLiteral("Gran Capitán"), QStringLiteral("Luna"));
        EXPECT_EQ(chipNames(section, "halfSiblings").size(), c.collapsed) << c.bySire;
        EXPECT_EQ(linkText(section), c.link) << c.bySire;
        if (c.link.isEmpty())
            continue;

        QTest::mouseClick(section.findChild<QPushButton *>(QStringLiteral("siblingsMore")), Qt::LeftButton);
        test::processEvents();
        EXPECT_TRUE(section.isExpanded());
        EXPECT_EQ(chipNames(section, "halfSiblings").size(), c.bySire + 1);
        EXPECT_EQ(linkText(section), u"Show less");
        // The language changes while the list is open, which shows that the redraw keeps the
        // expanded state.
        ui.locale.setLanguage(Language::es);
        test::processEvents();
        EXPECT_EQ(linkText(section), u"Ver menos") << "redrawn in place, still expanded";

        QTest::mouseClick(section.findChild<QPushButton *>(QStringLiteral("siblingsMore")), Qt::LeftButton);
        test::processEvents();
        EXPECT_EQ(chipNames(section, "halfSiblings").size(), 8);
        // Hidden are the bySire + 1 half siblings less the 8 shown, that is bySire − 7: 1 for 8
        // and 13 for 20. The language is still Spanish from the step above.
        EXPECT_EQ(linkText(section), QStringLiteral("+ %1 más").arg(c.bySire - 7));
    }
}

TEST(SiblingsSection, ATapNamesTheSiblingWithItsSex)
{
    test::UiFixture ui(family(1));
    SiblingsSection section(ui.context, "Estrella", QStringLiteral("Gran Capitán"), QStringLiteral("Luna"));
    section.resize(600, 300);
    section.show();
    QSignalSpy chosen(&section, &SiblingsSection::relativeChosen);
    QTest::mouseClick(chipFor(section, "Half 1"), Qt::LeftButton);
    QTest::mouseClick(chipFor(section, "Brisa"), Qt::LeftButton);
    ASSERT_EQ(chosen.size(), 2);
    // The second argument is true for the stallion and false for the mare. The order of the
    // signals is the order of the clicks.
    EXPECT_EQ(chosen[0], (QVariantList{"Half 1", true}));
    EXPECT_EQ(chosen[1], (QVariantList{"Brisa", false}));
}

TEST(SiblingsSection, LongNamesStayInsideANarrowSection)
{
    test::UiFixture ui([](test::HerdFixture &herd) {
        herd.files["breed.json"] = R"([{"prefix":"P","sires":[],"dams":[],"horses":[
          {"id":"a","name":"Estrella","sire":"Sol","dam":"Luna"},
          {"id":"b","name":"Capitán Trueno de la Pampa Alta Extraordinario del Sur","sire":"Sol","dam":"Luna"}]}])";
    });
    QWidget page;
    // The layout matters: it would widen the page if the section asked for a larger minimum width,
    // and that is what the width check below would catch.
    auto *layout = new QVBoxLayout(&page);
    auto *section = new SiblingsSection(ui.context, "Estrella", QStringLiteral("Sol"), QStringLiteral("Luna"));
    layout->addWidget(section);
    page.resize(220, 200);
    page.show();
    test::processEvents();
    RelativeChip *chip = chipFor(*section, "Capitán Trueno de la Pampa Alta Extraordinario del Sur");
    ASSERT_TRUE(chip);
    EXPECT_EQ(page.width(), 220) << "the chip does not widen the page";
    // The chip's right edge in page coordinates, so the margins and boxes between chip and page
    // are included.
    EXPECT_LE(chip->mapTo(&page, QPoint(chip->width(), 0)).x(), 220);

    // Redrawn while shown (a language change), the chip is still held in.
    ui.locale.setLanguage(Language::en);
    test::processEvents();
    // Found again because the redraw may have replaced the chip, and the old pointer must not be
    // used after it.
    chip = chipFor(*section, "Capitán Trueno de la Pampa Alta Extraordinario del Sur");
    EXPECT_LE(chip->mapTo(&page, QPoint(chip->width(), 0)).x(), 220);
}

TEST(SiblingsSection, SaysSoWhenThereAreNone)
{
    test::UiFixture ui(family(0));
    ui.locale.setLanguage(Language::en);
    // Ajeno's sire is unknown and nobody else has its dam.
    SiblingsSection section(ui.context, "Ajeno", std::nullopt, QStringLiteral("Aurora"));
    // The notice is the only direct label, so no heading with a count of 0 appears. Ajeno has this
    // dam in the herd too and must not be listed as a sibling of himself.
    EXPECT_EQ(headings(section), QStringList{"No registered siblings found."});
    EXPECT_TRUE(section.findChildren<RelativeChip *>().isEmpty());
}

} // namespace
} // namespace sorvane
