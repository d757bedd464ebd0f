/*
 * Checks how a Structure is read from JSON and what its lookups answer for missing or odd data.
 * The reading tests pass a JSON text through structureOf, which parses it and hands the root
 * object to Structure::fromJson. The facet test fills a StructurePoint by hand instead, so it
 * depends on no parsing.
 */
#include "json/json_reader.h"
#include "models/structure.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

Structure structureOf(const QByteArray &json)
{
    return Structure::fromJson(json::Document::parse(json, "structure.json").rootObject());
}

// Only the three keys, exactly as written, name a facet with values; every
// other key (another case, blanks, a facet the data adds) has none.
TEST(StructureFacet, OnlyTheThreeExactKeysNameAFacet)
{
    // All three facets are filled, so a lookup that finds nothing is due to the key and not to an
    // empty field.
    StructurePoint point;
    point.sex = QStringLiteral("F");
    point.level = QStringLiteral("Alto");
    point.coat = QStringLiteral("Zaino");
    const struct
    {
        const char16_t *key;
        std::optional<StructureFacet> facet;
        const char16_t *value; // nullptr: none
    } cases[] = {
        {u"sex", StructureFacet::sex, u"F"},
        {u"level", StructureFacet::level, u"Alto"},
        {u"coat", StructureFacet::coat, u"Zaino"},
        {u"Sex", std::nullopt, nullptr},
        {u" coat", std::nullopt, nullptr},
        {u"stud", std::nullopt, nullptr},
        {u"", std::nullopt, nullptr},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromUtf16(c.key);
        EXPECT_EQ(structureFacetOf(key), c.facet) << key.toStdString();
        // Only a key that names a facet can make the round trip from key to facet and back to the
        // same text.
        if (c.facet) {
            EXPECT_EQ(structureFacetKey(*c.facet), key);
        }
        EXPECT_EQ(point.facetValue(key), c.value ? std::optional<QString>(QString::fromUtf16(c.value)) : std::nullopt)
            << key.toStdString();
    }
}

TEST(Structure, ReadsEveryField)
{
    // The input mixes types on purpose. Whole-number fields drop their fraction: 312.9 is read as
    // 312, 2011.8 as 2011 and 2.5 as 2. The second point leaves out most keys and has a number as
    // its id.
    const Structure s = structureOf(R"({
      "schemaVersion":2, "method":"PCA",
      "source":{"txt":"pca.txt","sha256":"ab12","generatedAt":"2024-05-01","scriptVersion":null},
      "cohort":{"mode":"all","value":2024,"n":312.9},
      "axes":["PC1","PC2","PC3"], "varianceExplained":[10.5,7,3.25],
      "flatSpectrum":true, "spectrumSpreadPp":7.25,
      "facets":{"sex":["M","F"],"level":null,"coat":["Zaino"]},
      "points":[{"id":"a","name":"Alba","sex":"F","level":null,"coat":"Zaino","born":2011.8,"pc":[0.1,-0.2,0.3]},
                {"id":7,"pc":[1]}],
      "unresolved":2.5
    })");
    EXPECT_EQ(s.method, u"PCA");
    EXPECT_EQ(s.txt, u"pca.txt");
    EXPECT_EQ(s.sha256, u"ab12");
    EXPECT_EQ(s.generatedAt, u"2024-05-01");
    EXPECT_EQ(s.scriptVersion, std::nullopt);
    EXPECT_EQ(s.cohortValue, u"2024") << "a text key takes any value's text form";
    EXPECT_EQ(s.cohortN, 312);
    EXPECT_EQ(s.nPCs(), 3);
    EXPECT_TRUE(s.flatSpectrum);
    EXPECT_EQ(s.spectrumSpreadPp, 7.25);
    EXPECT_EQ(s.unresolved, 2);
    // The facet whose value is null still counts as an entry, which makes three, and the order is
    // that of the JSON.
    ASSERT_EQ(s.facets.size(), 3u);
    EXPECT_EQ(s.facets[0].first, u"sex");
    EXPECT_EQ(s.facetLevels(u"sex"), (QStringList{"M", "F"}));
    EXPECT_TRUE(s.facetLevels(u"level").isEmpty()) << "a null array counts as empty";
    EXPECT_TRUE(s.facetLevels(u"other").isEmpty());

    ASSERT_EQ(s.points.size(), 2u);
    const StructurePoint &a = s.points[0];
    EXPECT_EQ(a.name, u"Alba");
    EXPECT_EQ(a.born, 2011);
    EXPECT_EQ(a.facetValue(u"sex"), u"F");
    EXPECT_EQ(a.facetValue(u"level"), std::nullopt);
    EXPECT_EQ(a.facetValue(u"coat"), u"Zaino");
    // Coordinates count from 0, so 2 is the third value; 3 and -1 lie outside the list and give no
    // value.
    EXPECT_EQ(a.coordinate(2), 0.3);
    EXPECT_EQ(a.coordinate(3), std::nullopt);
    EXPECT_EQ(a.coordinate(-1), std::nullopt);
    const StructurePoint &b = s.points[1];
    // Missing keys differ by field: a missing name becomes empty text, a missing birth year stays
    // without a value.
    EXPECT_EQ(b.id, u"7");
    EXPECT_EQ(b.name, u"");
    EXPECT_EQ(b.born, std::nullopt);
    EXPECT_EQ(b.coordinate(1), std::nullopt) << "fewer coordinates than axes: not on that axis";

    EXPECT_EQ(s.varianceFor(0), 10.5);
    EXPECT_EQ(s.varianceFor(3), std::nullopt);
}

TEST(Structure, VarianceOnlyWhereGivenAndFlagsOnlyWhenTrue)
{
    // The flag is the text "true" here, not the JSON boolean, and must not switch flatSpectrum on.
    // The object has axes but no points, and counts as empty.
    const Structure s = structureOf(R"({"axes":["PC1","PC2"],"varianceExplained":[9],"flatSpectrum":"true"})");
    EXPECT_EQ(s.varianceFor(0), 9.0);
    EXPECT_EQ(s.varianceFor(1), std::nullopt) << "an axis name without a variance";
    EXPECT_FALSE(s.flatSpectrum);
    EXPECT_TRUE(s.isEmpty());
    // With no keys at all, method is empty text and the cohort count is 0, while the optional
    // fields stay unset.
    const Structure none = structureOf("{}");
    EXPECT_EQ(none.method, u"");
    EXPECT_EQ(none.cohortN, 0);
    EXPECT_EQ(none.spectrumSpreadPp, std::nullopt);
    EXPECT_FALSE(none.txt);
}

} // namespace
} // namespace sorvane
