/*
 * Builds cross results from small JSON fragments, gives them to a breakdown widget and reads back
 * what its rows show. One helper finds a row by key through object names and returns its texts,
 * colour and bar fill as plain values, so the tests compare figures without touching the layout.
 * The fixture is created before the widget so that it outlives it, as locals are destroyed in
 * reverse order. Language changes are made on the living widget, and rows are read again
 * afterwards.
 */
#include "controls/component_breakdown.h"
#include "controls/proportion_bar.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"
#include "support/ui_fixture.h"
#include "support/widget_probe.h"

#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

constexpr quint32 kGreen = 0xFF66BB6A;
constexpr quint32 kAmber = 0xFFFFB74D;
constexpr quint32 kRed = 0xFFEF5350;

struct ShownRow
{
    QString value;
    QString title;
    QString detail;
    quint32 color = 0;
    double fill = -1;
};

// An empty result means that there is no such row, which the penalty test relies on. The colour
// comparisons sit here so that each lookup of a present row also checks that number, detail and
// bar agree; a mismatch is reported without ending the test.
std::optional<ShownRow> shownRow(const QWidget &breakdown, const QString &key)
{
    const auto *row = breakdown.findChild<QWidget *>(QStringLiteral("componentRow_") + key);
    if (!row)
        return std::nullopt;
    const auto *value = row->findChild<QLabel *>(QStringLiteral("componentValue"));
    const auto *detail = row->findChild<QLabel *>(QStringLiteral("componentDetail"));
    const auto *bar = row->findChild<ProportionBar *>(QStringLiteral("componentBar"));
    EXPECT_EQ(test::shownColor(*detail), test::shownColor(*value)) << "number and detail share the row colour";
    EXPECT_EQ(bar->fillColor(), test::shownColor(*value)) << "and so does the bar";
    return ShownRow{value->text(), row->findChild<QLabel *>(QStringLiteral("componentTitle"))->text(), detail->text(),
                    test::shownColor(*value), bar->fraction()};
}

TEST(ComponentBreakdown, RowsShowPointsColoursBarsAndReadings)
{
    test::UiFixture ui;
    ui.locale.setLanguage(Language::en);
    // The values sit where rounding and colour part ways: 69.6 is written as 70 yet stays amber
    // while a true 70 is green, and 39.9 is written as 40 yet is red while a true 40 is amber. 120
    // exceeds the scale, so its text keeps 120 while its bar stops at 1.0.
    const CrossResult cross = test::crossWith(
        R"(,"scoreComponents":{"diversity_raw":70,"mstn_raw":69.6,"drd3_raw":40,"bsi_raw":39.9,"tc_raw":120},
            "inbreedingDelta":1.25,"bsi":{"expectedMean":3.46},
            "mstn":{"intermedio":0.3,"fondista":0.3,"sprinter":0.4},"temperament":{"vigilante":0.5,"vigilante++":0.5})");
    ComponentBreakdown breakdown(ui.context.env(), ui.navigator, cross);

    const struct
    {
        const char *key;
        const char *value;
        const char16_t *title;
        const char16_t *detail;
        quint32 color;
        double fill;
    } expected[] = {
        {"diversity", "70", u"Genetic diversity", u"ΔF +1.3%", kGreen, 0.70},
        {"mstn", "70", u"MSTN", u"Sprinter − penalized", kAmber, 0.696},
        {"drd3", "40", u"DRD3 Temperament · informational — not scored", u"Alert", kAmber, 0.40},
        {"bsi", "40", u"BSI Body size", u"exp. BSI 3.5", kRed, 0.399},
        {"tc", "120", u"TC Sibling history", u"120 / 100", kGreen, 1.0},
    };
    for (const auto &e : expected) {
        const auto row = shownRow(breakdown, QLatin1StringView(e.key));
        ASSERT_TRUE(row) << e.key;
        EXPECT_EQ(row->value, QLatin1StringView(e.value)) << e.key;
        EXPECT_EQ(row->title, QStringView(e.title)) << e.key;
        EXPECT_EQ(row->detail, QStringView(e.detail)) << e.key;
        EXPECT_EQ(row->color, e.color) << e.key;
        EXPECT_NEAR(row->fill, e.fill, 1e-9) << e.key;
    }
    EXPECT_FALSE(shownRow(breakdown, QStringLiteral("penalty"))) << "no penalty, no row";
    for (const char *help : {"diversity", "MSTN", "temperament", "BSI", "tc_siblings"})
        EXPECT_TRUE(breakdown.findChild<QToolButton *>(QStringLiteral("glossary_") + QLatin1StringView(help))) << help;

    // The language changes in place.
    ui.locale.setLanguage(Language::es);
    // The rows have to be looked up anew, because an earlier result is a copy of the texts before
    // the change.
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("mstn"))->detail, u"Sprinter − penalizado");
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("drd3"))->detail, u"Vigilante");
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("bsi"))->detail, u"BSI esp. 3.5");
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("diversity"))->title, u"Diversidad genética");
}

TEST(ComponentBreakdown, MissingFiguresAreShownAsMissing)
{
    test::UiFixture ui;
    // The one component given is negative: its number is shown as it is, while the bar is held at
    // 0. The fixture's language is left alone at first, so the expected texts are Spanish.
    const CrossResult cross = test::crossWith(R"(,"scoreComponents":{"bsi_raw":-5})");
    ComponentBreakdown breakdown(ui.context.env(), ui.navigator, cross);
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("diversity"))->detail, u"—");
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("bsi"))->detail, u"BSI s/d");
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("bsi"))->value, u"-5");
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("bsi"))->fill, 0.0);
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("mstn"))->detail, u"Intermedio esperado") << "an empty map";
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("drd3"))->detail, u"Curioso");
    // Without components every one is the default 50.
    for (const char *key : {"diversity", "mstn", "drd3", "tc"}) {
        EXPECT_EQ(shownRow(breakdown, QLatin1StringView(key))->value, u"50") << key;
        EXPECT_EQ(shownRow(breakdown, QLatin1StringView(key))->color, kAmber) << key;
    }
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("tc"))->detail, u"50 / 100");

    ui.locale.setLanguage(Language::en);
    EXPECT_EQ(shownRow(breakdown, QStringLiteral("bsi"))->detail, u"BSI n/a");
}

TEST(ComponentBreakdown, ANegativePenaltyAddsARedRowWithTheRoundedPoints)
{
    // The sign is judged on the unrounded figure: -0.4 rounds to zero but still gets a row reading
    // −0 pts, whereas 0 and 3 get none.
    const struct
    {
        const char *penalty;
        const char16_t *detail; // none: no row
    } cases[] = {{"-12.4", u"−12 pts"}, {"-0.4", u"−0 pts"}, {"0", nullptr}, {"3", nullptr}};
    for (const auto &c : cases) {
        test::UiFixture ui;
        ui.locale.setLanguage(Language::en);
        const CrossResult cross =
            test::crossWith(QByteArray(R"(,"scoreComponents":{"diseasePenalty":)") + c.penalty + "}");
        ComponentBreakdown breakdown(ui.context.env(), ui.navigator, cross);
        const auto row = shownRow(breakdown, QStringLiteral("penalty"));
        ASSERT_EQ(row.has_value(), c.detail != nullptr) << c.penalty;
        if (!row)
            continue;
        EXPECT_EQ(row->title, u"Disease penalty");
        EXPECT_EQ(row->detail, QStringView(c.detail));
        EXPECT_EQ(row->value, u"0");
        EXPECT_EQ(row->color, kRed);
        EXPECT_EQ(row->fill, 0.0);
        // Direct children are searched so that widgets nested in a row cannot count. Five
        // component rows plus the penalty make 6, and the list follows the order of the children,
        // which is why last() says something about position.
        const auto rows = breakdown.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^componentRow_")),
                                                            Qt::FindDirectChildrenOnly);
        EXPECT_EQ(rows.size(), 6);
        EXPECT_EQ(rows.last()->objectName(), u"componentRow_penalty") << "the penalty comes last";
    }
}

} // namespace
} // namespace sorvane
