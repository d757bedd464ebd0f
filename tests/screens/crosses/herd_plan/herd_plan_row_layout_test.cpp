/*
 * Checks the geometry of one herd plan row without painting it, by comparing the rectangles of a
 * laid-out row with the columns computed for the same width and scale. Two helpers supply the
 * data: a planned row with long texts, and an unplanned one whose note replaces the stallion and
 * figures. Each width and scale pair runs through the same checks, and row heights are compared at
 * the end.
 */
#include "screens/crosses/herd_plan/herd_plan_row_data.h"
#include "screens/crosses/herd_plan/herd_plan_row_layout.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// The names and the relationship are long on purpose, so that they press against their columns at
// the narrow widths.
HerdPlanRowData planned(bool withNote)
{
    HerdPlanRowData d;
    d.mare = u"Alba de los Cerros del Norte"_s;
    d.stallion = u"Padrillo con un nombre bastante largo"_s;
    d.value = u"88"_s;
    d.deltaF = u"+12.5%"_s;
    d.relative = u"Medios hermanos de madre (2x2)"_s;
    if (withNote)
        d.note = u"1.ª elección: Sol (90)"_s;
    return d;
}

// Stallion and figures stay empty here, and the note carries the explanation that the row shows in
// their place.
HerdPlanRowData unplanned()
{
    HerdPlanRowData d;
    d.mare = u"Cometa"_s;
    d.reason = UnplannedReason::filtered;
    d.note = u"Sin padrillo: los filtros excluyen todas sus cruzas (o no tienen dato)"_s;
    return d;
}

TEST(HerdPlanRowLayout, EveryPartStaysInItsColumnAtEveryWidthAndScale)
{
    const struct
    {
        int width;
        double scale;
    } cases[] = {{920, 1.0}, {920, 1.3}, {560, 1.0}, {560, 1.3}, {340, 1.3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " @ " << c.scale);
        const HerdPlanRowLayout::Columns columns = HerdPlanRowLayout::columns(c.width, c.scale);
        // Left to right without overlap, inside the row.
        const QRect order[] = {columns.mare, columns.stallion, columns.value, columns.deltaF, columns.relative};
        EXPECT_GE(order[0].left(), 0);
        // QRect::right() is left + width - 1, so strict "less than" means no shared pixel: a
        // column at 0 with width 100 ends at 99, and the next may start at 100.
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(order[i - 1].right(), order[i].left()) << i;
        EXPECT_LT(columns.relative.right(), c.width);
        EXPECT_GT(columns.mare.width(), 0);

        const HerdPlanRowLayout plain(planned(false), c.width, c.scale);
        const HerdPlanRowLayout noted(planned(true), c.width, c.scale);
        EXPECT_EQ(plain.mare().left(), columns.mare.left());
        // The value is compared by its right edge, since the figure is aligned to that side of its
        // column.
        EXPECT_EQ(plain.value().right(), columns.value.right());
        EXPECT_GE(plain.relative().left(), columns.relative.left());
        EXPECT_LE(plain.relative().right(), columns.relative.right()) << "a long chip is cut to its column";
        EXPECT_LE(plain.relative().bottom(), plain.height());
        EXPECT_TRUE(plain.note().isEmpty());
        // The first-choice note takes a line of its own under the stallion.
        EXPECT_GT(noted.height(), plain.height());
        // Strictly below the stallion's last pixel row, so the two texts cannot touch the same
        // line.
        EXPECT_GT(noted.note().top(), noted.stallion().bottom());
        EXPECT_EQ(noted.note().left(), columns.stallion.left());
        EXPECT_LT(noted.note().bottom(), noted.height());

        // An unplanned mare's reason spans the stallion's and the figures' columns.
        const HerdPlanRowLayout reason(unplanned(), c.width, c.scale);
        EXPECT_EQ(reason.note().left(), columns.stallion.left());
        EXPECT_EQ(reason.note().right(), columns.relative.right());
        EXPECT_LT(reason.note().bottom(), reason.height());
    }
    // The reason wraps on a narrow row instead of being cut.
    EXPECT_GT(HerdPlanRowLayout(unplanned(), 340, 1.3).height(), HerdPlanRowLayout(unplanned(), 920, 1.3).height());
    // At an equal width, the larger text scale alone must make the row taller.
    EXPECT_GT(HerdPlanRowLayout(planned(true), 920, 1.3).height(), HerdPlanRowLayout(planned(true), 920, 1.0).height());
}

} // namespace
} // namespace sorvane
