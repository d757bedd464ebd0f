/*
 * Checks the functions that turn a figure or a marker text into a label and a colour, mostly at
 * the values where one band gives way to the next. Tables hold an input and its expected results,
 * and loops compare them in one or both languages. Legends are checked against the colour
 * functions too, so the two cannot drift apart unnoticed. The functions are called directly with
 * plain values, so no data files or shared state are involved.
 */
#include "models/career_scale.h"
#include "models/inbreeding_scale.h"
#include "models/marker_scale.h"
#include "models/palette.h"
#include "models/ps_tier.h"
#include "support/gtest_qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

// NaN compares false with every number, so a chain of comparisons drops to its final branch. The
// tables pin down where that is: the highest inbreeding band, but the lowest PsTier band.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(InbreedingScale, GenomicBands)
{
    // Input is in percent, not a fraction. Bands start at 10, 14, 18 and 21 and include their
    // lower bound, so 9.999 is still "Very low" and 10 is "Low". Negative values join the lowest
    // band.
    const struct
    {
        double percent;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
        quint32 soft;
    } cases[] = {
        {-1, u"Very low", u"Muy bajo", 0xFF1B5E20, 0xFF43A047},
        {9.999, u"Very low", u"Muy bajo", 0xFF1B5E20, 0xFF43A047},
        {10, u"Low", u"Bajo", 0xFF2E7D32, 0xFF66BB6A},
        {14, u"Medium", u"Mediano", 0xFFF9A825, 0xFFFFB74D},
        {17.99, u"Medium", u"Mediano", 0xFFF9A825, 0xFFFFB74D},
        {18, u"High", u"Alto", 0xFFE65100, 0xFFFF7043},
        {21, u"Very high", u"Muy alto", 0xFFB71C1C, 0xFFC62828},
        {kNaN, u"Very high", u"Muy alto", 0xFFB71C1C, 0xFFC62828},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InbreedingScale::genomicLabel(Language::en, c.percent), QStringView(c.en)) << c.percent;
        EXPECT_EQ(InbreedingScale::genomicLabel(Language::es, c.percent), QStringView(c.es)) << c.percent;
        EXPECT_EQ(InbreedingScale::genomicColor(c.percent), c.color) << c.percent;
        // The second argument selects the soft set; without it the strong colour comes back.
        EXPECT_EQ(InbreedingScale::genomicColor(c.percent, true), c.soft) << c.percent;
    }
}

TEST(InbreedingScale, LegendUsesStrongColoursInBothLanguages)
{
    // Entries run from the lowest band to the highest, and the checks below rely on that order.
    const auto en = InbreedingScale::genomicLegend(Language::en);
    const QStringList texts = {en[0].text, en[1].text, en[2].text, en[3].text, en[4].text};
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("Very low <10%"), QStringLiteral("Low 10–14%"), QStringLiteral("Medium 14–18%"),
                     QStringLiteral("High 18–21%"), QStringLiteral("Very high ≥21%")}));
    const auto es = InbreedingScale::genomicLegend(Language::es);
    EXPECT_EQ(es[0].text, u"Muy bajo <10%");
    EXPECT_EQ(es[4].text, u"Muy alto ≥21%");
    // One percentage from inside each genomic band, in legend order: 16, for example, lies in
    // 14–18 and must give the colour of entry 2. If a threshold moves, these values may have to
    // move with it.
    const double inBand[] = {5, 12, 16, 19, 30};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(en[std::size_t(i)].color, InbreedingScale::genomicColor(inBand[i]));
        EXPECT_EQ(es[std::size_t(i)].color, en[std::size_t(i)].color);
    }
}

// Pedigree F reads on its own thresholds with the colours of genomic bands 1–4:
// strong on the inbreeding bars, soft on the animal cards.
TEST(InbreedingScale, PedigreeBandsAndBothColourSets)
{
    // Bands start at 5, 10 and 15, and there is no "Very low". The products mimic a stored
    // fraction turned into percent; they must not land a hair below the bound, or 0.10 * 100 would
    // read as "Medium" instead of "High".
    const struct
    {
        double percent;
        const char16_t *en;
        quint32 color;
        quint32 soft;
    } cases[] = {
        {0, u"Low", 0xFF2E7D32, 0xFF66BB6A},
        {4.99, u"Low", 0xFF2E7D32, 0xFF66BB6A},
        {5, u"Medium", 0xFFF9A825, 0xFFFFB74D},
        {0.10 * 100, u"High", 0xFFE65100, 0xFFFF7043},
        {0.15 * 100, u"Very high", 0xFFB71C1C, 0xFFC62828},
        {kNaN, u"Very high", 0xFFB71C1C, 0xFFC62828},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InbreedingScale::pedigreeLabel(Language::en, c.percent), QStringView(c.en)) << c.percent;
        EXPECT_EQ(InbreedingScale::pedigreeColor(c.percent), c.color) << c.percent;
        EXPECT_EQ(InbreedingScale::pedigreeColor(c.percent, true), c.soft) << c.percent;
    }
    const auto legend = InbreedingScale::pedigreeLegend(Language::es);
    // Collecting the texts and comparing whole lists also checks the number of entries and their
    // order.
    QStringList texts;
    for (const auto &entry : legend)
        texts << entry.text;
    EXPECT_EQ(texts, (QStringList{"Bajo <5%", "Mediano 5–10%", "Alto 10–15%", "Muy alto ≥15%"}));
}

TEST(CareerScale, FigureColoursAtTheirBounds)
{
    // The colours are computed while the table is built, which lets one loop cover functions with
    // different parameters. Pairs such as 54 and 55, 14.9 and 15, or 2 and 3 straddle a bound, and
    // the upper value of each pair already belongs to the next band.
    const struct
    {
        const char *what;
        quint32 color;
        quint32 expected;
    } cases[] = {
        {"class 5", CareerScale::classRankColor(5), 0xFF1565C0},
        {"class 3", CareerScale::classRankColor(3), 0xFF558B2F},
        {"class 1", CareerScale::classRankColor(1), 0xFF98A39C},
        {"CS 54", CareerScale::averageCsColor(54), 0xFFC62828},
        {"CS 55", CareerScale::averageCsColor(55), 0xFFE65100},
        {"CS 75", CareerScale::averageCsColor(75), 0xFF2E7D32},
        {"PLI 14.9", CareerScale::pliColor(14.9), 0xFF98A39C},
        {"PLI 15", CareerScale::pliColor(15), 0xFFFFB74D},
        {"PLI 30", CareerScale::pliColor(30), 0xFF66BB6A},
        {"seasons 2", CareerScale::seasonsColor(2), 0xFF98A39C},
        {"seasons 3", CareerScale::seasonsColor(3), 0xFFFFB74D},
        {"seasons 6", CareerScale::seasonsColor(6), 0xFF66BB6A},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.color, c.expected) << c.what;
}

TEST(CareerScale, DebutAndConsistencyBands)
{
    // The two scales run in opposite directions: a low debut value is "Early" and shares its
    // colour with a high consistency. Debut turns at 6 and 8, consistency at 0.4 and 0.7, with the
    // bound itself in the upper band, so 0.69 is still "Medium".
    const struct
    {
        Band band;
        const char16_t *en;
        quint32 color;
    } cases[] = {
        {CareerScale::debut(5), u"Early", 0xFF66BB6A},          {CareerScale::debut(6), u"Normal", 0xFFFFB74D},
        {CareerScale::debut(7), u"Normal", 0xFFFFB74D},         {CareerScale::debut(8), u"Late", 0xFFEF5350},
        {CareerScale::consistency(0.7), u"High", 0xFF66BB6A},   {CareerScale::consistency(0.69), u"Medium", 0xFFFFB74D},
        {CareerScale::consistency(0.4), u"Medium", 0xFFFFB74D}, {CareerScale::consistency(0.39), u"Low", 0xFFEF5350},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.band.label.in(Language::en), QStringView(c.en));
        EXPECT_EQ(c.band.color, c.color) << QString::fromUtf16(c.en).toStdString();
    }
    // The same Band carries its label in each language, so the language is chosen when reading the
    // label, not when classifying.
    EXPECT_EQ(CareerScale::debut(9).label.in(Language::es), u"Tardío");
}

TEST(MarkerScale, ValuesMatchIgnoringCaseExceptTheDiseaseMarkers)
{
    // Known values are translated whatever their case, as "STAYER" is here.
    EXPECT_EQ(MarkerScale::mstn(QStringLiteral("STAYER"), Language::es).text, u"Fondista");
    EXPECT_EQ(MarkerScale::mstn(QStringLiteral("Sprinter"), Language::en).color, 0xFFFFD600u);
    EXPECT_EQ(MarkerScale::temperament(QStringLiteral("Vigilante"), Language::en).text, u"Alert");
    // A value outside the known set is shown as it came, with a fallback colour, instead of being
    // blanked or refused.
    EXPECT_EQ(MarkerScale::temperament(QStringLiteral("calmo"), Language::en).text, u"calmo");
    EXPECT_EQ(MarkerScale::temperament(QStringLiteral("calmo"), Language::en).color, 0xFFFFFFFFu);
    EXPECT_EQ(MarkerScale::disease(QStringLiteral("Portador++"), Language::en).text, u"At risk");
    EXPECT_EQ(MarkerScale::disease(QStringLiteral("portador"), Language::en).text, u"portador")
        << "disease markers compare exactly as stored";
    // The lower-case text is unknown here, so it takes the fallback of the disease markers, which
    // differs from the 0xFFFFFFFF used for temperament.
    EXPECT_EQ(MarkerScale::disease(QStringLiteral("portador"), Language::en).color, 0xFF66BB6Au);
}

TEST(InbreedingScale, DeltaBands)
{
    // Zero belongs with the decreases, so a cross that changes nothing reads as "Diversity", and
    // anything above it, such as 0.01, is already "Slight". The higher bands start at 5 and 10
    // inclusive.
    const struct
    {
        double points;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {-3, u"▼ Diversity", u"▼ Diversidad", 0xFF2E7D32}, {0, u"▼ Diversity", u"▼ Diversidad", 0xFF2E7D32},
        {0.01, u"▲ Slight", u"▲ Leve", 0xFFF9A825},        {4.99, u"▲ Slight", u"▲ Leve", 0xFFF9A825},
        {5, u"▲ Moderate", u"▲ Moderado", 0xFFE65100},     {10, u"▲ High", u"▲ Alto", 0xFFB71C1C},
        {kNaN, u"▲ High", u"▲ Alto", 0xFFB71C1C},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(InbreedingScale::deltaLabel(Language::en, c.points), QStringView(c.en)) << c.points;
        EXPECT_EQ(InbreedingScale::deltaLabel(Language::es, c.points), QStringView(c.es)) << c.points;
        EXPECT_EQ(InbreedingScale::deltaColor(c.points), c.color) << c.points;
    }
}

TEST(PsTier, Tiers)
{
    // Tiers start at 14, 25 and 60, each including its bound: 24.9 is band 1 and 25 is band 2. NaN
    // falls to band 0, so a score that is not a number is not shown as a high one.
    const struct
    {
        double score;
        int band;
        const char16_t *en;
        const char16_t *es;
        quint32 color;
    } cases[] = {
        {0, 0, u"Base", u"Base", 0xFF9E9E9E},    {13, 0, u"Base", u"Base", 0xFF9E9E9E},
        {14, 1, u"Mid", u"Medio", 0xFFFFB74D},   {24.9, 1, u"Mid", u"Medio", 0xFFFFB74D},
        {25, 2, u"High", u"Alto", 0xFF66BB6A},   {59, 2, u"High", u"Alto", 0xFF66BB6A},
        {60, 3, u"Elite", u"Élite", 0xFF64B5F6}, {100, 3, u"Elite", u"Élite", 0xFF64B5F6},
        {kNaN, 0, u"Base", u"Base", 0xFF9E9E9E},
    };
    // Band, label and colour are separate calls on the same score, so each row makes sure that
    // they agree on the tier.
    for (const auto &c : cases) {
        EXPECT_EQ(PsTier::band(c.score), c.band) << c.score;
        EXPECT_EQ(PsTier::label(c.score, Language::en), QStringView(c.en)) << c.score;
        EXPECT_EQ(PsTier::label(c.score, Language::es), QStringView(c.es)) << c.score;
        EXPECT_EQ(PsTier::color(c.score), c.color) << c.score;
    }
}

} // namespace
} // namespace sorvane
