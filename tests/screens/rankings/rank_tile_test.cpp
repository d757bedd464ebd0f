/*
 * Checks the ranking tile in three layers without building a widget: the label lookup, the data of
 * one tile, and the geometry made from that data. Two hand-made entries, a sire and a horse, go
 * through RankTileData::make with fake actions. The result goes into RankTileLayout together with
 * a width, a text scale and an open flag. The layout tests mainly compare rectangles with each
 * other, which keeps them largely independent of the font in use. The helpers return new objects,
 * so a test may change its own freely.
 */
#include "screens/rankings/rank_tile_data.h"
#include "screens/rankings/rank_tile_layout.h"
#include "screens/rankings/ranking_labels.h"
#include "support/gtest_qt_printers.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using Kind = RankTileData::Chip::Kind;

// A key that the lookup does not find comes back as it went in. That lets animal names pass
// through the same call as breakdown keys, and it makes case matter: "ps" is translated, "PS" is
// not.
TEST(RankingLabels, OneTableForMeasuresAndBreakdownKeys)
{
    const struct
    {
        const char16_t *key;
        const char16_t *en;
        const char16_t *es;
    } cases[] = {
        {u"ps", u"Performance Score", u"Score de desempeño"},
        {u"tcs", u"Triple Crown Score", u"Score Triple Corona"},
        {u"consistency", u"Career consistency", u"Consistencia"},
        {u"tcOffspring", u"Triple Corona progeny", u"Progenie Triple Corona"},
        {u"tcProgenyMeanHcp", u"Mean rider handicap, TC progeny", u"Hcp medio de jugadores, progenie TC"},
        {u"bppNominations", u"BPP nominations", u"BPP nominaciones"},
        {u"birthYear", u"Born", u"Nacido"},
        {u"careerSpan", u"Career", u"Carrera"},
        {u"sire", u"Sire", u"Padre"},
        {u"dam", u"Dam", u"Madre"},
        {u"barRelative", u"Bar length is relative to the top of this list.",
         u"La barra es relativa al primero de esta lista."},
        {u"openProfile", u"Open profile", u"Ver ficha"},
        // Not in the table: returned unchanged, whatever the language (animal names, other case).
        {u"Alba", u"Alba", u"Alba"},
        {u"PS", u"PS", u"PS"},
        {u"", u"", u""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rankingLabels::translate(QStringView(c.key), Language::en), QStringView(c.en));
        EXPECT_EQ(rankingLabels::translate(QStringView(c.key), Language::es), QStringView(c.es));
    }
    // Every measure's name is a key of the table, and the menu shows the same label.
    for (int i = 0; i < kRankingMetricCount; ++i) {
        const RankingMetric metric = RankingMetric(i);
        const QString key = metricKey(metric);
        // A missing key would not show in translate, which echoes it, so the table is asked
        // directly first. The ASSERT ends the test before ofMetric is used on such a measure.
        ASSERT_NE(rankingLabels::find(key), nullptr) << key.toStdString();
        EXPECT_EQ(rankingLabels::ofMetric(metric).in(Language::en), rankingLabels::translate(key, Language::en));
        EXPECT_NE(rankingLabels::translate(key, Language::es), key);
    }
}

// The expected list is positional: entry i belongs to RankingMetric(i), and "-" marks a measure
// for which glossaryIdOf returns no value. It has 17 places, so adding, removing or reordering a
// measure means editing the list too.
TEST(RankingLabels, GlossaryEntriesOfEightMeasures)
{
    QStringList ids;
    for (int i = 0; i < kRankingMetricCount; ++i)
        ids << rankingLabels::glossaryIdOf(RankingMetric(i)).value_or(QStringLiteral("-"));
    EXPECT_EQ(ids,
              (QStringList{"PS", "TCS", "class", "matches", "big_game", "-", "-", "-", "tc_pct", "-", "-", "-", "-",
                           "HCP_max", "nAwards", "-", "-"}));
}

// Actions that know one animal ("Alba") and give every entry one badge.
RankTileActions fakeActions()
{
    RankTileActions a;
    a.translate = [](const QString &key, Language l) { return rankingLabels::translate(key, l); };
    a.isKnownName = [](const QString &name) { return name == u"Alba"; };
    a.badgesFor = [](const RankingEntry &, Language) {
        return std::vector<RankBadge>{{QStringLiteral("G"), 0xFF5FD08A, 0xFF1B3A2A, std::nullopt, QString()}};
    };
    return a;
}

// The four breakdown rows cover four cases. The first has no tier (nullopt) and becomes a plain
// chip. The others have a tier and name an animal, so they become a link if isKnownName accepts
// the name and an add chip if not. Tier 0 differs from no tier: "Sin clase" still gets an add
// chip.
RankingEntry sireEntry()
{
    RankingEntry e;
    e.rank = 3;
    e.name = QStringLiteral("Sol");
    e.valueLabel = QStringLiteral("45.5");
    e.barFraction = 0.455;
    e.role = QStringLiteral("sire");
    e.spanLabel = QStringLiteral("12 yr · 1998–2009");
    e.sampleN = 6;
    e.breakdown = {{QStringLiteral("nOffspring"), QStringLiteral("8"), std::nullopt},
                   {QStringLiteral("Alba"), QStringLiteral("TC · 40 m"), 5},
                   {QStringLiteral("Desconocido"), QStringLiteral("AHG · ~12 m"), 4},
                   {QStringLiteral("Sin clase"), QString(), 0}};
    return e;
}

// Without classCodeTier the entry has no maxClass row, which is how the tests reach the grey
// fallback accent. The tier is 5 whatever code is passed.
RankingEntry horseEntry(double bar, const char *classCodeTier = nullptr)
{
    RankingEntry e;
    e.rank = 1;
    e.name = QStringLiteral("Alba");
    e.valueLabel = QStringLiteral("72");
    e.barFraction = bar;
    e.breakdown = {{QStringLiteral("birthYear"), QStringLiteral("2010"), std::nullopt}};
    if (classCodeTier)
        e.breakdown.push_back({QStringLiteral("maxClass"), QString::fromLatin1(classCodeTier), 5});
    return e;
}

TEST(RankTileData, ProgenitorTileWithLinksAndAddIcons)
{
    const RankTileData en = RankTileData::make(sireEntry(), BarBasis::topOfList, fakeActions(), Language::en);
    EXPECT_EQ(en.rank, u"3");
    EXPECT_EQ(en.accent, 0xFF3987E5u);
    EXPECT_EQ(en.sexSign, u"♂");
    EXPECT_EQ(en.span, u"12 yr · 1998–2009");
    EXPECT_EQ(en.sample, u"n=6");
    EXPECT_EQ(en.badges.size(), 1u);
    const struct
    {
        const char16_t *label;
        Kind kind;
        quint32 border;
    } chips[] = {
        {u"Recorded progeny", Kind::plain, 0xFF4A4A4A},
        {u"Alba", Kind::link, 0xFF1565C0}, // a known breed horse
        {u"Desconocido", Kind::add, 0xFF66BB6A}, // unknown: offered for the cart
        {u"Sin clase", Kind::add, 0xFF4A4A4A}, // tier 0 has no colour
    };
    ASSERT_EQ(en.chips.size(), std::size(chips));
    for (std::size_t i = 0; i < std::size(chips); ++i) {
        EXPECT_EQ(en.chips[i].label, QStringView(chips[i].label)) << i;
        EXPECT_EQ(en.chips[i].kind, chips[i].kind) << i;
        EXPECT_EQ(en.chips[i].border, chips[i].border) << i;
        EXPECT_EQ(en.chips[i].name.isEmpty(), chips[i].kind == Kind::plain) << i;
    }
    EXPECT_EQ(en.barRelative, u"Bar length is relative to the top of this list.");
    EXPECT_EQ(en.openProfile, u"Open profile");

    const RankTileData es = RankTileData::make(sireEntry(), BarBasis::topOfList, fakeActions(), Language::es);
    EXPECT_EQ(es.chips[0].label, u"Progenie registrada");
    EXPECT_EQ(es.chips[1].label, u"Alba");
    EXPECT_EQ(es.openProfile, u"Ver ficha");
}

// The bar is limited to the range 0 to 1: 1.3 becomes 1.0, -0.05 becomes 0.0 and 0.25 stays. The
// accent follows the maxClass row, here tier 5 with the same blue as Alba's chip in the sire tile.
// The note on relative bars is filled for topOfList and empty for absolute.
TEST(RankTileData, HorseTileAccentBarAndNoSample)
{
    const struct
    {
        double fraction;
        const char *classCode;
        BarBasis basis;
        double bar;
        quint32 accent;
        bool barNote;
    } cases[] = {
        {1.3, "TC", BarBasis::absolute, 1.0, 0xFF1565C0, false}, // a PS of 130 fills the bar
        {-0.05, nullptr, BarBasis::absolute, 0.0, 0xFF6E6E6E, false}, // a negative value draws none
        {0.25, nullptr, BarBasis::topOfList, 0.25, 0xFF6E6E6E, true},
    };
    for (const auto &c : cases) {
        const RankTileData d =
            RankTileData::make(horseEntry(c.fraction, c.classCode), c.basis, fakeActions(), Language::en);
        EXPECT_EQ(d.bar, c.bar) << c.fraction;
        EXPECT_EQ(d.accent, c.accent) << c.fraction;
        EXPECT_TRUE(d.sexSign.isEmpty());
        EXPECT_TRUE(d.sample.isEmpty()) << "only gated measures carry n";
        EXPECT_EQ(!d.barRelative.isEmpty(), c.barNote) << c.fraction;
        EXPECT_EQ(d.chips.front().label, u"Born");
    }
}

RankTileData tileFor(const RankingEntry &entry)
{
    return RankTileData::make(entry, BarBasis::topOfList, fakeActions(), Language::en);
}

// The four entries cover the four combinations of the flags: span and sample, span only, neither,
// sample only. The laid-out height must equal the static collapsedHeight each time, so no name,
// badge or width may add to it. Whoever changes the height of the closed tile has to keep both
// calculations in step.
TEST(RankTileLayout, CollapsedHeightComesFromTwoFlagsAlone)
{
    RankingEntry withSpan = sireEntry();
    RankingEntry withoutSample = sireEntry();
    withoutSample.sampleN.reset();
    RankingEntry bare = horseEntry(0.5);
    RankingEntry sampleOnly = horseEntry(0.5);
    sampleOnly.sampleN = 12;
    for (const double scale : {1.0, 1.3}) {
        for (const int width : {320, 920}) {
            for (const RankingEntry *e : {&withSpan, &withoutSample, &bare, &sampleOnly}) {
                const RankTileLayout layout(tileFor(*e), width, scale, false);
                EXPECT_EQ(layout.height(),
                          RankTileLayout::collapsedHeight(!e->spanLabel.isEmpty(), e->sampleN.has_value(), scale))
                    << e->name.toStdString() << " " << scale << " " << width;
                EXPECT_TRUE(layout.panel().isEmpty());
                EXPECT_TRUE(layout.chips().empty());
            }
        }
    }
    EXPECT_GT(RankTileLayout::collapsedHeight(true, false, 1.3), RankTileLayout::collapsedHeight(true, false, 1.0));
}

// From 100 on the font drops from 14 to 12 pixels: 99 still uses 14, while 100 and 12345 use 12.
// The badge must be at least as wide as the whole number.
TEST(RankTileLayout, RanksAreNeverShortened)
{
    for (const int rank : {7, 99, 100, 12345}) {
        RankingEntry e = horseEntry(0.5);
        e.rank = rank;
        const RankTileData d = tileFor(e);
        const RankTileLayout layout(d, 400, 1.3, false);
        EXPECT_EQ(d.rankPixelSize, rank >= 100 ? 12 : 14);
        EXPECT_GE(layout.rankBadge().width(), QFontMetrics(layout.rankFont(d.rankPixelSize)).horizontalAdvance(d.rank))
            << rank;
        EXPECT_LT(layout.rankBadge().right(), layout.name().left()) << rank;
    }
}

TEST(RankTileLayout, ExpandedPanelWrapsInsideTheTile)
{
    for (const double scale : {1.0, 1.3}) {
        for (const int width : {320, 900}) {
            const RankTileData d = tileFor(sireEntry());
            const RankTileLayout collapsed(d, width, scale, false);
            const RankTileLayout layout(d, width, scale, true);
            EXPECT_GT(layout.height(), collapsed.height());
            EXPECT_EQ(layout.header(), collapsed.header()) << "opening a tile never moves its header";
            ASSERT_EQ(layout.chips().size(), d.chips.size());
            for (const auto &chip : layout.chips()) {
                EXPECT_TRUE(layout.panel().contains(chip.box)) << scale << " " << width;
                EXPECT_TRUE(chip.box.contains(chip.label) && chip.box.contains(chip.value));
                if (!chip.addIcon.isNull()) {
                    EXPECT_TRUE(chip.box.contains(chip.addIcon));
                }
            }
            EXPECT_TRUE(layout.panel().contains(layout.barRelative()));
            EXPECT_TRUE(layout.panel().contains(layout.openProfile()));
            // QRect::right() is the last pixel inside, left + width - 1. At a tile width of 320
            // the button ends at pixel 305, which leaves 14 pixels (306 to 319) on its right. The
            // figure is the same at both scales, so this margin does not grow with the text.
            EXPECT_EQ(layout.openProfile().right(), width - 15) << "right-aligned";
            EXPECT_EQ(layout.tile().bottom(), layout.panel().bottom());
        }
    }
    // At a narrow width the chips need more than one line.
    const RankTileLayout narrow(tileFor(sireEntry()), 320, 1.3, true);
    EXPECT_GT(narrow.chips().back().box.top(), narrow.chips().front().box.top());
}

// hitAt answers with the kind of target and a chip index, which is -1 unless the target is a link
// or an add icon. Idle points inside the panel must give none and not header, since a header hit
// toggles the tile and a tap on a plain chip would then close it.
TEST(RankTileLayout, WhatLiesUnderThePointer)
{
    using Part = RankTileLayout::Part;
    const RankTileData d = tileFor(sireEntry());
    const RankTileLayout open(d, 700, 1.0, true);
    const RankTileLayout closed(d, 700, 1.0, false);
    const struct
    {
        const char *what;
        // A reference, so open and closed must be declared before this table and outlive it.
        const RankTileLayout &layout;
        QPoint at;
        Part part;
        int chip;
    } cases[] = {
        {"name", open, open.name().center(), Part::name, -1},
        {"chevron", open, open.expandButton().center(), Part::expand, -1},
        {"rank badge toggles", open, open.rankBadge().center(), Part::header, -1},
        {"value toggles", open, open.value().center(), Part::header, -1},
        {"plain chip", open, open.chips()[0].box.center(), Part::none, -1},
        {"known animal's chip", open, open.chips()[1].label.center(), Part::link, 1},
        {"unknown animal's add icon", open, open.chips()[2].addIcon.center(), Part::add, 2},
        {"unknown animal's label is no link", open, open.chips()[2].label.center(), Part::none, -1},
        {"open profile", open, open.openProfile().center(), Part::openProfile, -1},
        {"bar note", open, open.barRelative().center(), Part::none, -1},
        {"outside", open, QPoint(5, open.tile().bottom() + 3), Part::none, -1},
        {"closed tile has no panel", closed, open.openProfile().center(), Part::none, -1},
    };
    for (const auto &c : cases) {
        // In the last row the closed tile is asked about a point that is a target only while open,
        // so the answer depends on the layout's own state.
        const RankTileLayout::Hit hit = c.layout.hitAt(c.at);
        EXPECT_EQ(hit.part, c.part) << c.what;
        EXPECT_EQ(hit.chip, c.chip) << c.what;
    }
}

TEST(RankTileLayout, BadgesGiveWayToTheName)
{
    RankingEntry e = sireEntry();
    e.name = QStringLiteral("A very long name for a polo pony that never ends");
    RankTileActions actions = fakeActions();
    actions.badgesFor = [](const RankingEntry &, Language) {
        return std::vector<RankBadge>(4, RankBadge{QStringLiteral("Breed top 10"), 0, 0, Icon::trophy, QString()});
    };
    const RankTileData d = RankTileData::make(e, BarBasis::absolute, actions, Language::en);
    const RankTileLayout wide(d, 920, 1.0, false);
    const RankTileLayout narrow(d, 320, 1.3, false);
    EXPECT_GT(wide.badges().size(), narrow.badges().size());
    EXPECT_GE(narrow.name().width(), 60);
    for (const RankTileLayout *l : {&wide, &narrow}) {
        // Badges that remain sit between the name and the value. The narrow tile may have none
        // left, and then its pass checks nothing; the wide one has at least one, as its count is
        // greater than the narrow one's.
        for (const QRect &badge : l->badges()) {
            EXPECT_GT(badge.left(), l->name().right());
            EXPECT_LT(badge.right(), l->value().left());
        }
    }
}

} // namespace
} // namespace sorvane
