/*
 * Checks how animals are linked through parent names held as text: the siblings of one animal, the
 * foals of one exact pair with their counts and means, and the inbreeding figures shown for a
 * foal. The sibling and pair tests fill a Herd, pass its pointer list to the function under test
 * and compare names in order, so the order of the add calls is part of what they expect. The
 * inbreeding test needs no herd and combines one breed record with an optional chip record.
 */
#include "data/pair_offspring.h"
#include "data/sibling_finder.h"
#include "models/breed.h"
#include "models/horse.h"
#include "support/gtest_qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace sorvane {
namespace {

// Breed records built in place; the deque keeps their addresses stable.
class Herd
{
public:
    BreedHorse &add(const QString &name, std::optional<QString> sire, std::optional<QString> dam,
                    std::optional<int> birthYear = {}, std::optional<QString> sex = QStringLiteral("M"))
    {
        BreedHorse &h = m_horses.emplace_back();
        // The id follows from the name alone, so "Twin A" becomes "twin_a", and names that differ
        // only in case share an id: "Estrella" and "ESTRELLA" both give "estrella".
        h.id = name.toLower().replace(u' ', u'_');
        h.name = name;
        h.sire = std::move(sire);
        h.dam = std::move(dam);
        h.birthYear = birthYear;
        h.sex = std::move(sex);
        m_pointers.push_back(&h);
        // The list points at this same object, so a test that changes the returned record
        // afterwards changes what later lookups see.
        return h;
    }
    const std::vector<const BreedHorse *> &all() const { return m_pointers; }

private:
    std::deque<BreedHorse> m_horses;
    std::vector<const BreedHorse *> m_pointers;
};

// Adds the shared parent to a half sibling's name, as in "Trueno /sire"; an entry without a shared
// parent, as full siblings are expected to be, keeps its bare name.
QStringList names(const std::vector<SiblingEntry> &entries)
{
    QStringList out;
    for (const SiblingEntry &e : entries)
        out << e.name() + QString::fromUtf16(e.shared ? (*e.shared == SharedParent::sire ? u" /sire" : u" /dam") : u"");
    return out;
}

QStringList names(const std::vector<const BreedHorse *> &horses)
{
    QStringList out;
    for (const BreedHorse *h : horses)
        out << h->name;
    return out;
}

TEST(FindSiblings, MatchesParentsIgnoringCaseButNotSpacesAndSkipsTheAnimal)
{
    Herd herd;
    herd.add("Estrella", "Gran Capitán", "Luna");
    herd.add("ESTRELLA", "Gran Capitán", "Luna"); // the animal again, other case
    herd.add("Brisa", "GRAN CAPITÁN", "luna");
    herd.add("Trueno", "Gran Capitán", "Aurora");
    herd.add("Niebla", "Sol", "Luna");
    herd.add("Espacio", "Gran Capitán ", "Luna "); // trailing spaces: no match
    herd.add("Huerfano", std::nullopt, std::nullopt);
    herd.add("Alba", "gran capitán", "LUNA");

    // In the first case Brisa and Alba match both parents, Trueno only the sire and Niebla only
    // the dam. Huerfano has no parents on record and must not turn up even when both parents asked
    // for are unknown: two missing names are not a match.
    const struct
    {
        std::optional<QString> sire;
        std::optional<QString> dam;
        QStringList full;
        QStringList half;
    } cases[] = {
        {"Gran Capitán", "Luna", {"Brisa", "Alba"}, {"Trueno /sire", "Niebla /dam"}},
        // An unknown dam gives no full siblings; everyone by the same sire is a half sibling.
        {"gran capitán", std::nullopt, {}, {"Brisa /sire", "Trueno /sire", "Alba /sire"}},
        {std::nullopt, "Luna", {}, {"Brisa /dam", "Niebla /dam", "Alba /dam"}},
        {std::nullopt, std::nullopt, {}, {}},
        {"Nadie", "Nadie", {}, {}},
    };
    for (const auto &c : cases) {
        // The lower-case name has to leave out both "Estrella" and "ESTRELLA", which carry the
        // same parents and would otherwise be listed as full siblings.
        const Siblings s = findSiblings(herd.all(), "estrella", c.sire, c.dam);
        EXPECT_EQ(names(s.full), c.full) << c.sire.value_or("-").toStdString();
        EXPECT_EQ(names(s.half), c.half) << c.sire.value_or("-").toStdString();
        EXPECT_EQ(s.empty(), c.full.isEmpty() && c.half.isEmpty());
    }
}

TEST(FindSiblings, EntriesCarryTheRecordsSexAndCareer)
{
    Herd herd;
    herd.add("Brisa", "Sol", "Luna", {}, QStringLiteral("F"));
    herd.add("Trueno", "Sol", "Luna", {}, QStringLiteral("stallion")).career.tcEver = true;
    herd.add("Gris", "Sol", "Luna", {}, std::nullopt);
    const Siblings s = findSiblings(herd.all(), "Estrella", QStringLiteral("Sol"), QStringLiteral("Luna"));
    ASSERT_EQ(s.full.size(), 3u);
    EXPECT_FALSE(s.full[0].isMale());
    EXPECT_TRUE(s.full[1].isMale());
    EXPECT_TRUE(s.full[1].career().tcEver);
    EXPECT_FALSE(s.full[2].isMale()) << "no sex code is not male";
}

TEST(PairOffspring, MatchesTheExactPairNewestFirstWithUnknownYearsLast)
{
    // Added out of order on purpose: the result must be sorted by year, while the twins of 2015
    // keep the order in which they were added. Spaced (2022) and Swapped (2021) would come first
    // if trailing spaces or exchanged parents were accepted.
    Herd herd;
    herd.add("Unknown year", "SOL", "Luna", std::nullopt);
    herd.add("Old", "Sol", "luna", 2010);
    herd.add("New", "sol", "LUNA", 2020);
    herd.add("Twin A", "Sol", "Luna", 2015);
    herd.add("Twin B", "Sol", "Luna", 2015);
    herd.add("Spaced", "Sol ", "Luna", 2022);
    herd.add("Swapped", "Luna", "Sol", 2021);
    herd.add("Half", "Sol", "Aurora", 2019);
    herd.add("No dam", "Sol", std::nullopt, 2018);

    const PairOffspring pair = findPairOffspring(herd.all(), "sol", "Luna");
    EXPECT_EQ(names(pair.foals), (QStringList{"New", "Twin A", "Twin B", "Old", "Unknown year"}));
    EXPECT_TRUE(findPairOffspring(herd.all(), "Sol", "Nadie").foals.empty());
    // With no foals there is nothing to divide by, so the percentage is absent rather than zero.
    EXPECT_FALSE(findPairOffspring(herd.all(), "Sol", "Nadie").tcPercent().has_value());
}

TEST(PairOffspring, CountsAndMeansOverTheFoalsThatHaveTheValue)
{
    Herd herd;
    BreedHorse &a = herd.add("A", "Sol", "Luna", 2019, QStringLiteral("M"));
    BreedHorse &b = herd.add("B", "Sol", "Luna", 2018, QStringLiteral("mare"));
    BreedHorse &c = herd.add("C", "Sol", "Luna", 2017, std::nullopt);
    a.career.tcEver = true;
    a.career.ageAtDebut = 4;
    b.career.ageAtDebut = 5;
    a.career.ps = 0; // a real zero counts
    b.career.ps = 61;
    c.career.careerSeasons = 3;

    // The percentage is taken over all three foals, but each mean only over those with a value:
    // debut (4 + 5) / 2 = 4.5, ps (0 + 61) / 2 = 30.5, seasons 3 / 1 = 3.
    const PairOffspring pair = findPairOffspring(herd.all(), "Sol", "Luna");
    EXPECT_EQ(pair.count(), 3);
    EXPECT_EQ(pair.males, 1);
    EXPECT_EQ(pair.females, 1) << "a foal without a sex code is neither";
    EXPECT_EQ(pair.tcCount, 1);
    EXPECT_DOUBLE_EQ(*pair.tcPercent(), 100.0 / 3);
    EXPECT_DOUBLE_EQ(*pair.meanAgeAtDebut, 4.5);
    EXPECT_DOUBLE_EQ(*pair.meanPs, 30.5);
    EXPECT_DOUBLE_EQ(*pair.meanSeasons, 3.0);

    c.career.careerSeasons.reset();
    EXPECT_FALSE(findPairOffspring(herd.all(), "Sol", "Luna").meanSeasons.has_value());
}

TEST(FoalInbreeding, GenomicFromTheChipRecordPedigreeFromItElseFromTheBreedRecord)
{
    BreedHorse foal;
    Horse chip;
    const struct
    {
        std::optional<double> froh;
        std::optional<double> chipF;
        std::optional<double> breedF;
        bool genotyped;
        std::optional<double> genomic;
        std::optional<double> pedigree;
    } cases[] = {
        {0.1, 0.2, 0.3, true, 0.1, 0.2},
        {0.1, std::nullopt, 0.3, true, 0.1, 0.3},
        {std::nullopt, std::nullopt, 0.3, false, std::nullopt, 0.3},
        {0.1, 0.2, 0.3, false, std::nullopt, 0.3},
        {std::nullopt, std::nullopt, std::nullopt, false, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        chip.inbreeding = c.froh;
        chip.inbreedingPed = c.chipF;
        foal.inbreedingPed = c.breedF;
        // A null chip record stands for a foal that was not genotyped. In the fourth case chip
        // still holds 0.1 and 0.2, yet neither may show: genomic stays empty and pedigree is the
        // breed record's 0.3.
        const FoalInbreeding shown = foalInbreeding(foal, c.genotyped ? &chip : nullptr);
        EXPECT_EQ(shown.genomic, c.genomic);
        EXPECT_EQ(shown.pedigree, c.pedigree);
        EXPECT_EQ(shown.any(), c.genomic || c.pedigree);
    }
}

} // namespace
} // namespace sorvane
