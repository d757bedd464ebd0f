/*
 * Checks the geometry computed for a mating tile without painting one. A helper builds tile data
 * with a chosen number of chips, detail lines and reasons; that data, a width and scaled fonts go
 * into a layout object whose rectangles are then compared. The tests cover containment within the
 * card, growth in height, and hit-testing of help icons.
 */
#include "screens/crosses/advisor/mating_tile_data.h"
#include "screens/crosses/advisor/mating_tile_layout.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

// Builds data with deliberately long texts so that narrow widths are under pressure. Chips and
// reasons repeat one text, as only their number and size matter here.
MatingTileData tile(int chips, bool expanded, int detailLines = 0, int reasons = 0)
{
    MatingTileData d;
    d.position = u"12"_s;
    d.name = u"Estancia Tres Ñires Gran Padrillo"_s;
    d.value = u"+12.5%"_s;
    for (int i = 0; i < chips; ++i)
        d.chips.push_back({u"ΔF +12.5%"_s, 0xFF66BB6A, i == 0 ? MatingChip::Mark::arrowUp : MatingChip::Mark::none});
    d.mstnParts = {25, 50, 25};
    d.expanded = expanded;
    // Even-numbered lines get a help id and odd ones an empty one: with three lines, 0 and 2 have
    // an icon and 1 has none. The hit test below depends on this pattern.
    for (int i = 0; i < detailLines; ++i)
        d.details.push_back({u"Expected pedigree F"_s, u"6.3%"_s, 0xFFFFFFFF, i % 2 ? QString() : u"kinship"_s});
    for (int i = 0; i < reasons; ++i)
        d.reasons << u"• A plain reason long enough to wrap over more than one line on a narrow tile, and then some"_s;
    return d;
}

TEST(MatingTileLayout, PartsStayInsideTheCardAtEveryWidthAndScale)
{
    // The tightest case is nine chips, ten details and two reasons at width 320 and scale 1.3. The
    // last case is expanded with no details or reasons, so the divider must follow the expanded
    // state and not the content.
    const struct
    {
        int chips;
        bool expanded;
        int details;
        int reasons;
        int width;
        double scale;
    } cases[] = {
        {0, false, 0, 0, 320, 1.0}, {9, false, 0, 0, 320, 1.0}, {9, false, 0, 0, 900, 1.0},
        {9, false, 0, 0, 320, 1.3}, {9, true, 10, 2, 320, 1.3}, {3, true, 0, 0, 600, 1.0},
    };
    for (const auto &c : cases) {
        const MatingTileData d = tile(c.chips, c.expanded, c.details, c.reasons);
        const MatingTileFonts fonts(c.scale);
        const MatingTileLayout layout(d, c.width, fonts);
        const QRect card = layout.card();
        const auto where = testing::Message() << c.chips << " chips, width " << c.width << ", scale " << c.scale;
        EXPECT_EQ(layout.height(), card.height() + MatingTileLayout::kOuterGap) << where;
        // The sizes must agree before going on, and for the details this also keeps the indexing
        // below within bounds.
        ASSERT_EQ(layout.chips().size(), d.chips.size()) << where;
        for (const QRect &chip : layout.chips())
            EXPECT_TRUE(card.contains(chip)) << where;
        EXPECT_TRUE(card.contains(layout.mstnBar())) << where;
        // A long name has to end before the value begins; it may be cut but not overlap.
        EXPECT_LE(layout.name().right(), layout.value().left()) << where;
        EXPECT_TRUE(card.contains(layout.value())) << where;
        EXPECT_EQ(layout.divider().isEmpty(), !c.expanded) << where;
        ASSERT_EQ(layout.details().size(), d.details.size()) << where;
        for (std::size_t i = 0; i < d.details.size(); ++i) {
            const auto &line = layout.details()[i];
            EXPECT_TRUE(card.contains(line.value)) << where;
            // The icon rectangle is empty exactly when the line has no help id, so a line without
            // help leaves nothing to hit.
            EXPECT_EQ(line.help.isEmpty(), d.details[i].helpId.isEmpty()) << where;
            EXPECT_LE(line.label.right(), line.value.left()) << where;
        }
        for (const QRect &reason : layout.reasons())
            EXPECT_TRUE(card.contains(reason)) << where;
    }
}

TEST(MatingTileLayout, HeightsGrowWithChipsDetailsAndScale)
{
    const MatingTileFonts normal(1.0), large(1.3);
    // The baseline for the comparisons: nine chips, collapsed, width 320, normal scale. Each check
    // below changes one thing, except the expanded one, which also adds four detail lines.
    const int closed = MatingTileLayout(tile(9, false), 320, normal).height();
    EXPECT_GT(closed, MatingTileLayout(tile(1, false), 320, normal).height()) << "chips wrap onto more lines";
    EXPECT_GT(MatingTileLayout(tile(9, true, 4), 320, normal).height(), closed);
    EXPECT_GT(MatingTileLayout(tile(9, false), 320, large).height(), closed);
    EXPECT_LT(MatingTileLayout(tile(9, false), 900, normal).height(), closed) << "a wider tile needs fewer lines";
}

// helpAt answers with the index of the detail line whose icon is under the point, or -1 elsewhere,
// including over the value or name of a tile.
TEST(MatingTileLayout, HelpIconsAreFoundUnderAPoint)
{
    const MatingTileFonts fonts(1.0);
    const MatingTileLayout layout(tile(2, true, 3), 600, fonts);
    const auto &lines = layout.details();
    EXPECT_EQ(layout.helpAt(lines[0].help.center()), 0);
    EXPECT_EQ(layout.helpAt(lines[2].help.center()), 2);
    EXPECT_EQ(layout.helpAt(lines[1].value.center()), -1) << "line 1 has no help icon";
    EXPECT_EQ(layout.helpAt(layout.name().center()), -1);
}

} // namespace
} // namespace sorvane
