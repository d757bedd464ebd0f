/*
 * Checks what the user reads about a horse: the badges, facts and inbreeding pills of its card,
 * the card's layout, the genomic rows and the inbreeding bar. The helpers wrap a fragment of JSON
 * into a whole file and send it through the data file readers, so the tests cover the path from
 * stored text to display data. Builders such as buildBreedHorseCard and genomicRows then turn the
 * records into texts and colours, which are compared directly without showing a window.
 */
#include "controls/inbreeding_bar.h"
#include "data/data_file_readers.h"
#include "screens/profile/genomic_rows.h"
#include "screens/animals/breed_horse_card_data.h"
#include "screens/animals/breed_horse_card_layout.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// The fragment is placed after a trailing comma, so it must hold at least one key and bring no
// braces or leading comma of its own.
Horse horse(const char *json)
{
    return readHorses(QByteArray(R"([{"id":"x","name":"X","sex":"mare",)") + json + "}]").at(0);
}

// Builds a breed file with one breed and one horse. Sex is not preset here, unlike in horse(), so
// a test that needs it puts it in the fragment.
BreedHorse breedHorse(const char *json)
{
    return readBreed(QByteArray(R"([{"prefix":"P","sires":[],"dams":[],"horses":[{"id":"x","name":"X",)") + json
                     + "}]}]")
        .at(0)
        .horses.at(0);
}

QStringList texts(const std::vector<BreedHorseCardData::Badge> &badges)
{
    QStringList out;
    for (const auto &b : badges)
        out << b.text;
    return out;
}

TEST(BreedHorseCard, BadgesFollowTheirConditions)
{
    // The two genotypes differ in their source: the first names none and earns the "Genomic"
    // badge, the second is marked mstn_pcr and earns "Speed gene (PCR)".
    const Horse chip = horse(R"("mstn":"sprinter","cs":80,"inbreeding":0.12,"inbreedingPed":0.06)");
    const Horse pcr = horse(R"("mstn":"sprinter","genotypeSource":"mstn_pcr","cs":54)");
    const BreedHorse b = breedHorse(R"("sex":"M","birthYear":2012,"sire":"Sol","color":"zaino","inbreedingPed":0.2)");
    // The expected lists also fix the order of the badges. PS is shown without decimals here, TCS
    // and PLI with one, so 71.25 reads 71.3. Zero is treated differently by field: a PS of 0 gives
    // two badges, a PLI of 0 gives none.
    const struct
    {
        const char *what;
        const Horse *genotyped;
        const char *career;
        QStringList badges;
    } cases[] = {
        {"chip, no career", &chip, "{}", {"Genomic", "Avg CS 80"}},
        {"PCR only", &pcr, "{}", {"Speed gene (PCR)", "Avg CS 54"}},
        {"not genotyped, full career",
         nullptr,
         R"({"maxClassCode":"TC","ps":63,"tcs":71.25,"pli":12,"careerSeasons":2})",
         {"Triple Corona", "Elite", "PS 63", "TCS 71.3", "PLI 12.0"}},
        {"one season hides PLI", nullptr, R"({"pli":40,"careerSeasons":1})", {}},
        {"PLI 0 hidden", nullptr, R"({"pli":0,"careerSeasons":5})", {}},
        {"PS 0 is a value", nullptr, R"({"ps":0})", {"Base", "PS 0"}},
    };
    for (const auto &c : cases) {
        // Careers are stored under the horse's id, so the fragment is wrapped under "x" and looked
        // up with the same key.
        const CareerStats career = readCareers(QByteArray("{\"x\":") + c.career + "}").value(QStringLiteral("x"));
        const auto card = buildBreedHorseCard(b, c.genotyped, career, Language::en);
        EXPECT_EQ(texts(card.badges), c.badges) << c.what;
    }
}

TEST(BreedHorseCard, SubLineFactsAndInbreedingPills)
{
    const BreedHorse b = breedHorse(R"("sex":"F","birthYear":2012,"color":"zaino","inbreedingPed":0.2)");
    const CareerStats none{};
    auto card = buildBreedHorseCard(b, nullptr, none, Language::es);
    EXPECT_FALSE(card.male);
    EXPECT_EQ(card.subLine, u"2012  ·  zaino");
    EXPECT_FALSE(card.showFacts);
    // An ASSERT, because the next lines index into the list and must not run if it is empty.
    ASSERT_EQ(card.inbreedingPills.size(), 1u);
    EXPECT_EQ(card.inbreedingPills[0].text, u"Pedigrí (F) 20.0%") << "the breed record's own F without a genotype";
    EXPECT_EQ(card.inbreedingPills[0].color, 0xFFC62828u);

    // 15.5% falls between the genomic limits of 14 and 18, the medium band. This record's pedigree
    // F of 0.07 replaces the breed record's 0.2, so the second pill reads 7.0%.
    const Horse g = horse(R"("mstn":"intermedio","inbreeding":0.155,"inbreedingPed":0.07)");
    card = buildBreedHorseCard(b, &g, none, Language::en);
    ASSERT_EQ(card.inbreedingPills.size(), 2u);
    EXPECT_EQ(card.inbreedingPills[0].text, u"Genomic (FROH) 15.5%");
    EXPECT_EQ(card.inbreedingPills[0].color, 0xFFFFB74Du) << "the soft colour of the medium band";
    EXPECT_EQ(card.inbreedingPills[1].text, u"Pedigree (F) 7.0%") << "the genotyped record's F comes first";

    // Returns the showFacts flag together with the facts as label=value, because the two can
    // disagree: a retirement age alone turns the flag on but adds no fact to the list.
    const auto facts = [&](const char *json) {
        const CareerStats c = readCareers(QByteArray("{\"x\":") + json + "}").value(QStringLiteral("x"));
        const auto d = buildBreedHorseCard(b, nullptr, c, Language::en);
        QStringList out;
        for (const auto &f : d.facts)
            out << f.label + u'=' + f.value;
        return std::make_pair(d.showFacts, out);
    };
    // A mean handicap alone neither turns the flag on nor gives a fact, though it is listed beside
    // others below. There 8.5 is rounded to 9 for the maximum, while the mean keeps one decimal,
    // 5.25 becoming 5.3.
    EXPECT_EQ(facts(R"({"meanRiderHcp":5.5})"), std::make_pair(false, QStringList{}));
    EXPECT_EQ(facts(R"({"ageAtRetirement":14})"), std::make_pair(true, QStringList{}));
    EXPECT_EQ(facts(R"({"ageAtDebut":4,"careerSeasons":6,"maxRiderHcp":8.5,"meanRiderHcp":5.25})"),
              std::make_pair(true, QStringList{"Debut=4y", "Seasons=6", "Max HCP=9", "Mean HCP=5.3"}));
}

TEST(BreedHorseCard, LayoutGrowsWithWrappingAndTextScale)
{
    const Horse g = horse(R"("mstn":"sprinter","cs":80,"inbreeding":0.12,"inbreedingPed":0.06)");
    const BreedHorse b = breedHorse(R"("sex":"M","birthYear":2012,"sire":"Sol")");
    const CareerStats c =
        readCareers(R"({"x":{"maxClassCode":"TC","ps":63,"tcs":71,"pli":40,"careerSeasons":8,"ageAtDebut":4}})")
            .value(QStringLiteral("x"));
    const auto card = buildBreedHorseCard(b, &g, c, Language::en);
    // Each comparison changes one thing: wide and narrow differ only in width, wide and large only
    // in text scale.
    const BreedHorseCardLayout wide(card, 900, 1.0);
    const BreedHorseCardLayout narrow(card, 330, 1.0);
    const BreedHorseCardLayout large(card, 900, 1.3);
    EXPECT_LT(wide.height(), narrow.height()) << "badges wrap on a narrow card";
    EXPECT_LT(wide.height(), large.height());
    for (const BreedHorseCardLayout *layout : {&wide, &narrow, &large}) {
        for (const QRect &r : layout->badges())
            EXPECT_TRUE(layout->card().contains(r)) << "every badge stays inside its card";
        EXPECT_TRUE(layout->card().contains(layout->glossaryLink()));
    }
}

TEST(GenomicRows, TranslateColourAndCompareDiseaseMarkersAsStored)
{
    // The plus signs in the stored text matter: "Portador++" reads "At risk" in red, while plain
    // "Portador" further down stays a carrier with another colour.
    const Horse h = horse(R"("mstn":"Intermediate","temperament":"VIGILANTE++","bsi":3,"coatAlazan":"zaino con alazan",
                             "coatZaino":"obscuro","hepaticFibrosis":"libre","wffs":"Portador++")");
    const auto rows = genomicRows(h);
    QStringList shown;
    for (const GenomicRow &r : rows)
        shown << r.infoId + u'=' + r.read(Language::en).text;
    // This also fixes the order of the rows, which the index checks below rely on: 0 is MSTN, 5
    // hepatic fibrosis and 6 WFFS.
    EXPECT_EQ(
        shown,
        (QStringList{"MSTN=Intermediate", "temperament=Alert +", "BSI=3.0", "coat_extension=Bay, chestnut carrier (TC)",
                     "coat_agouti=Brown (DD)", "hepatic_fibrosis=libre", "WFFS=At risk"}));
    EXPECT_EQ(rows[0].read(Language::en).color, 0xFF66BB6Au);
    EXPECT_EQ(rows[1].read(Language::en).color, 0xFFEF5350u);
    EXPECT_EQ(rows[5].read(Language::en).color, 0xFF66BB6Au) << "an unknown disease value is shown as stored, in green";
    EXPECT_EQ(rows[6].read(Language::en).color, 0xFFEF5350u);
    EXPECT_EQ(rows[4].label.in(Language::es), u"Capa — tono Agouti");

    // Only fields with a value get a row, so with two fields given WFFS is at index 1 here, not 6.
    const auto spanish = genomicRows(horse(R"("mstn":"fondista","wffs":"Portador")"));
    EXPECT_EQ(spanish[0].read(Language::es).text, u"Fondista");
    EXPECT_EQ(spanish[1].read(Language::es).text, u"Portador");
    EXPECT_EQ(spanish[1].read(Language::es).color, 0xFFFFB74Du);
    EXPECT_EQ(genomicRows(horse(R"("mstn":"trotón")")).at(0).read(Language::es).text, u"trotón");
    // cs is not a genomic row, so a horse with nothing else has none.
    EXPECT_TRUE(genomicRows(horse("\"cs\":1")).empty());
}

TEST(InbreedingBar, ValueBandFillAndLegendPerScale)
{
    // 31% is past the last limit and fills the whole bar. Three ticks part the scale into four
    // bands, hence four legend entries; the genomic scale below has four ticks and five entries.
    const auto pedigree = InbreedingBarContent::make(Language::en, InbreedingKind::pedigree, 0.31);
    EXPECT_EQ(pedigree.valueText, u"31.0%");
    EXPECT_EQ(pedigree.band, u"Very high");
    EXPECT_DOUBLE_EQ(pedigree.fill, 1.0);
    EXPECT_EQ(pedigree.ticks, (std::vector<int>{5, 10, 15}));
    ASSERT_EQ(pedigree.legend.size(), 4u);
    EXPECT_EQ(pedigree.legend[1].text, u"Medium 5–10%");
    EXPECT_EQ(pedigree.legend[3].text, u"Very high ≥15%");

    // A limit belongs to the band above it: 0.0499 is still "Bajo", 0.05 is already "Mediano". The
    // limits are the same 5, 10 and 15 as the ticks.
    const struct
    {
        double fraction;
        const char16_t *band;
        quint32 color;
    } pedigreeBands[] = {{0.0499, u"Bajo", 0xFF2E7D32},
                         {0.05, u"Mediano", 0xFFF9A825},
                         {0.10, u"Alto", 0xFFE65100},
                         {0.15, u"Muy alto", 0xFFB71C1C}};
    for (const auto &c : pedigreeBands) {
        const auto content = InbreedingBarContent::make(Language::es, InbreedingKind::pedigree, c.fraction);
        EXPECT_EQ(content.band, QString::fromUtf16(c.band)) << c.fraction;
        EXPECT_EQ(content.bandColor, c.color) << c.fraction;
    }

    // 6.25% is shown rounded as 6.3%, but the fill comes from the fraction itself: 0.0625 fills a
    // quarter, as on a bar that is full at 25%.
    const auto genomic = InbreedingBarContent::make(Language::en, InbreedingKind::genomic, 0.0625);
    EXPECT_EQ(genomic.valueText, u"6.3%");
    EXPECT_EQ(genomic.band, u"Very low");
    EXPECT_DOUBLE_EQ(genomic.fill, 0.25);
    EXPECT_EQ(genomic.ticks, (std::vector<int>{10, 14, 18, 21}));
    EXPECT_EQ(genomic.legend.size(), 5u);

    // No value is different from 0: the bar shows a pending text in grey and has no band, where a
    // low number would get one.
    const auto pending = InbreedingBarContent::make(Language::es, InbreedingKind::genomic, std::nullopt);
    EXPECT_EQ(pending.valueText, u"Datos pendientes");
    EXPECT_FALSE(pending.band.has_value());
    EXPECT_EQ(pending.valueColor, 0xFF555555u);
    // A negative fraction must not give a negative length, so the fill stops at 0.
    EXPECT_EQ(InbreedingBarContent::make(Language::en, InbreedingKind::pedigree, -0.01).fill, 0.0);
}

} // namespace
} // namespace sorvane
