/*
 * Checks which animals of a small herd are shown, exported and coloured, and how the captions are
 * worded. One facet is active at a time and its levels give the chips and colours. Hiding a level
 * takes its animals off both the screen and the export, while hiding a single animal takes it off
 * the screen only. The filter test is one running sequence, so each expected list depends on the
 * calls before it. The caption test covers both languages and the wording used when a value is
 * absent.
 */
#include "models/structure.h"
#include "screens/structure/structure_captions.h"
#include "screens/structure/structure_filter.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

StructurePoint animal(const char *id, std::optional<QString> sex, std::optional<QString> level)
{
    StructurePoint p;
    p.id = QString::fromUtf8(id);
    p.name = p.id;
    p.sex = std::move(sex);
    p.level = std::move(level);
    p.pc = {0, 0};
    return p;
}

// Animal c has no level and d has no sex, so either facet leaves one animal without a value. The
// coat facet is listed but has no levels to choose from.
Structure herd()
{
    Structure s;
    s.facets = {{QStringLiteral("sex"), {QStringLiteral("M"), QStringLiteral("F")}},
                {QStringLiteral("level"), {QStringLiteral("High"), QStringLiteral("Low")}},
                {QStringLiteral("coat"), {}}};
    s.points = {animal("a", QStringLiteral("M"), QStringLiteral("High")),
                animal("b", QStringLiteral("F"), QStringLiteral("Low")), animal("c", QStringLiteral("F"), std::nullopt),
                animal("d", std::nullopt, QStringLiteral("High"))};
    return s;
}

// Keeps the order of the pointers, so the comparisons also check that the filter preserves the
// order of the points.
QStringList ids(const std::vector<const StructurePoint *> &points)
{
    QStringList out;
    for (const StructurePoint *p : points)
        out << p->id;
    return out;
}

TEST(StructureFilter, HiddenLevelsLeaveTheExportHiddenAnimalsDoNot)
{
    const Structure structure = herd();
    StructureFilter filter(structure);
    EXPECT_EQ(filter.facet(), u"sex");
    EXPECT_EQ(filter.facetKeys(), (QStringList{"sex", "level"})) << "a facet without levels is not offered";
    // Animal d has no sex, so the extra key __none__ follows the facet's own levels.
    EXPECT_EQ(filter.chipKeys(), (QStringList{"M", "F", "__none__"}));

    // Hiding F takes out b and c, and the single hide takes out a, which leaves d on the screen.
    // The export gets a back because its level, M, is still shown.
    filter.setLevelHidden(QStringLiteral("F"), true);
    filter.setAnimalHidden(QStringLiteral("a"), true);
    EXPECT_EQ(ids(filter.visiblePoints()), QStringList{"d"});
    EXPECT_EQ(ids(filter.exportPoints()), (QStringList{"a", "d"}))
        << "the picture keeps animals hidden one by one, not hidden levels";
    // The key for animals without a value hides like a level, so d now leaves the export too.
    filter.setLevelHidden(QStringLiteral("__none__"), true);
    EXPECT_EQ(ids(filter.visiblePoints()), QStringList{});
    EXPECT_EQ(ids(filter.exportPoints()), QStringList{"a"});

    // Choosing a facet shows every level again; animals hidden one by one stay hidden.
    filter.setFacet(QStringLiteral("level"));
    EXPECT_TRUE(filter.hiddenLevels().isEmpty());
    // Hiding F no longer applies, so b and c return and only a stays away.
    EXPECT_EQ(ids(filter.visiblePoints()), (QStringList{"b", "c", "d"}));
    EXPECT_EQ(filter.chipKeys(), (QStringList{"High", "Low", "__none__"}));

    filter.hideAllAnimals();
    EXPECT_EQ(filter.shownAnimalCount(), 0);
    EXPECT_EQ(ids(filter.visiblePoints()), QStringList{});
    EXPECT_EQ(ids(filter.exportPoints()), (QStringList{"a", "b", "c", "d"})) << "None still exports every animal";
    // This also lifts the hiding of a from the start of the test, hence 4 and not 3.
    filter.showAllAnimals();
    EXPECT_EQ(filter.shownAnimalCount(), 4);
}

TEST(StructureFilter, ColoursAndChipsFollowTheFacet)
{
    Structure structure = herd();
    StructureFilter filter(structure);
    // Colours go by the position of the level in its facet: M and High are both first and share
    // one colour, F is second, and an animal without a value is grey.
    const auto colorOf = filter.colorFunction();
    EXPECT_EQ(colorOf(structure.points[0]), 0xFF3987E5u);
    EXPECT_EQ(colorOf(structure.points[1]), 0xFFD55181u);
    EXPECT_EQ(colorOf(structure.points[3]), 0xFF6E6E6Eu);
    filter.setFacet(QStringLiteral("level"));
    // Animal c is F but has no level, so the function made earlier still gives the colour of F
    // where a new one gives grey.
    EXPECT_EQ(colorOf(structure.points[2]), 0xFFD55181u) << "a colour function keeps the facet it was made for";
    EXPECT_EQ(filter.colorFunction()(structure.points[2]), 0xFF6E6E6Eu);
    EXPECT_EQ(filter.colorFunction()(structure.points[3]), 0xFF3987E5u);

    // Every animal has a sex: no "No data" chip.
    structure.points.pop_back();
    // Animal d was the only one without a sex, so the extra chip goes with it.
    EXPECT_EQ(StructureFilter(structure).chipKeys(), (QStringList{"M", "F"}));
    // Without levels for the sex the screen starts on the first facet that has some.
    structure.facets.erase(structure.facets.begin());
    EXPECT_EQ(StructureFilter(structure).facet(), u"level");
    structure.facets.clear();
    const StructureFilter bare(structure);
    EXPECT_EQ(bare.facet(), u"sex");
    EXPECT_TRUE(bare.chipKeys().isEmpty()) << "no chips without levels";
    // Animal a still has the sex M, but with no list of levels to find it in, it gets the grey of
    // an absent value.
    EXPECT_EQ(bare.colorFunction()(structure.points[0]), 0xFF6E6E6Eu);
}

TEST(StructureCaptions, AxisLabelsCohortWarningAndFacts)
{
    Structure s;
    s.axes = {QStringLiteral("PC1"), QStringLiteral("PC2"), QStringLiteral("PC3")};
    // Two values for three axes leave axis 2 with a name but no variance. Axis 4 has neither, and
    // its name is built from the index plus one. 12.25 is exact in binary, so it is a true tie,
    // and it rounds up to 12.3 rather than to the even 12.2.
    s.varianceExplained = {12.25, 8.0};
    s.cohortValue = QStringLiteral("Polo 2024");
    s.cohortN = 57;
    const struct
    {
        int axis;
        Language language;
        const char16_t *label;
    } cases[] = {
        {0, Language::en, u"PC1 (12.3%)"},
        {1, Language::es, u"PC2 (8.0%)"},
        {2, Language::en, u"PC3 — variance not available"},
        {2, Language::es, u"PC3 — varianza no disponible"},
        {4, Language::en, u"PC5 — variance not available"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(structureCaption::axisLabel(s, c.axis, c.language), QStringView(c.label)) << c.axis;
    EXPECT_EQ(structureCaption::cohortLine(s, Language::en), u"Cohort: Polo 2024 · 57 genotyped animals");
    EXPECT_EQ(structureCaption::cohortLine(s, Language::es), u"Cohorte: Polo 2024 · 57 animales genotipados");
    // This check has to come before the spread is set further down.
    EXPECT_TRUE(structureCaption::flatSpectrumWarning(s, Language::en).startsWith(u"Flat variance spectrum (0.0 pp "))
        << "a missing spread reads 0.0";
    s.spectrumSpreadPp = 2.25;
    EXPECT_TRUE(
        structureCaption::flatSpectrumWarning(s, Language::es).startsWith(u"Espectro de varianza plano (2.3 pp"));
    EXPECT_EQ(structureCaption::facetLabel(QStringLiteral("coat"), Language::en), u"Colour by coat");
    // A key without a wording of its own comes back unchanged.
    EXPECT_EQ(structureCaption::facetLabel(QStringLiteral("stud"), Language::en), u"stud");

    StructurePoint p = animal("x", QStringLiteral("Hembra"), std::nullopt);
    p.born = 2015;
    p.coat = QStringLiteral("Zaino");
    EXPECT_EQ(structureCaption::cardFacts(p), u"Hembra · 2015 · Zaino");
    // The list line leaves out the coat that the card shows.
    EXPECT_EQ(structureCaption::listFacts(p), u"Hembra · 2015");
    p.sex.reset();
    // An absent part takes its separator with it, so the text does not begin with a dot.
    EXPECT_EQ(structureCaption::listFacts(p), u"2015");
}

} // namespace
} // namespace sorvane
