/*
 * Checks how a point's facet value turns into a colour. Levels listed at construction take palette
 * colours by position, and other values, a missing one included, fall back to grey. Each case in
 * the table is asked twice, from the point itself and from the key levelKey makes of it, and both
 * answers must match the same number.
 */
#include "models/palette.h"
#include "models/structure.h"
#include "models/structure_facets.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

StructurePoint pointWithSex(std::optional<QString> sex)
{
    StructurePoint p;
    p.sex = std::move(sex);
    return p;
}

TEST(FacetColors, LevelsTakeThePaletteInTurnAndEverythingElseIsGrey)
{
    // Ten levels, one listed twice: positions wrap after eight, a repeated
    // level keeps its first position.
    const QStringList levels = {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L1"};
    // L8 at index 8 wraps to 0, the colour of L0. The second L1 sits at index 10, which would give
    // L2's 0xFF66BB6A if the later position won.
    const FacetColors colors(levels);
    const struct
    {
        std::optional<QString> value;
        quint32 color;
    } cases[] = {
        {QStringLiteral("L0"), 0xFF3987E5},       {QStringLiteral("L1"), 0xFFD55181},
        {QStringLiteral("L2"), 0xFF66BB6A},       {QStringLiteral("L3"), 0xFFFFB74D},
        {QStringLiteral("L4"), 0xFF9C6ADE},       {QStringLiteral("L5"), 0xFF4DD0E1},
        {QStringLiteral("L6"), 0xFFE57373},       {QStringLiteral("L7"), 0xFFA1887F},
        {QStringLiteral("L8"), 0xFF3987E5},       {QStringLiteral("L9"), 0xFFD55181},
        {QStringLiteral("l0"), 0xFF6E6E6E}, // levels match exactly
        {QStringLiteral("unlisted"), 0xFF6E6E6E}, {std::nullopt, 0xFF6E6E6E},
    };
    for (const auto &c : cases) {
        const QString shown = c.value.value_or(QStringLiteral("<none>"));
        EXPECT_EQ(colors.colorOf(pointWithSex(c.value), u"sex"), c.color) << shown.toStdString();
        EXPECT_EQ(colors.colorOfKey(FacetColors::levelKey(pointWithSex(c.value), u"sex")), c.color)
            << shown.toStdString();
    }
    EXPECT_EQ(colors.colorOf(pointWithSex(QStringLiteral("L0")), u"weight"), palette::structureNoValue)
        << "an unknown facet gives every point the grey of a missing value";
    EXPECT_EQ(FacetColors::levelKey(pointWithSex(std::nullopt), u"sex"), u"__none__");
    // With no levels listed there is no position to find, so even L0 is grey.
    EXPECT_EQ(FacetColors().colorOfKey(QStringLiteral("L0")), palette::structureNoValue);
}

} // namespace
} // namespace sorvane
