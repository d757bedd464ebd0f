/*
 * Holds the table of named loci and turns allele counts into the words and figures that are shown
 * for them. An animal's two haplotypes are bit sets; countsOf() adds them up locus by locus, and
 * the other functions take the resulting counts of 0, 1 or 2.
 */
#include "demo_gen/loci.h"

namespace sorvane::demo {

namespace {

// Positions spread over the ten chromosomes; LCORL shares a chromosome with
// Extension so that two traits are linked, as on a real chip.
const std::array<LocusInfo, kLocusCount> kLoci = {{
    {0, 62.0f, {0.35, 0.72, 0.45}, {0, 0, 0}}, // MSTN
    {1, 33.0f, {0.45, 0.35, 0.40}, {0, 0, 0}}, // DRD3
    {2, 48.0f, {0.45, 0.55, 0.40}, {0, 0, 0}}, // Extension
    {3, 21.0f, {0.50, 0.45, 0.55}, {0, 0, 0}}, // Agouti
    {4, 71.0f, {0.25, 0.35, 0.20}, {0, 0, 0}}, // DW20
    {5, 12.0f, {0, 0, 0}, {0.030, 0.100, 0.050}}, // WFFS
    {6, 44.0f, {0, 0, 0}, {0.060, 0.020, 0.040}}, // hepatic fibrosis
    {2, 101.0f, {0.20, 0.35, 0.35}, {0, 0, 0}}, // LCORL
    {7, 60.0f, {0.30, 0.40, 0.35}, {0, 0, 0}}, // ZFAT
    {8, 30.0f, {0.40, 0.40, 0.40}, {0, 0, 0}}, // LASP1
}};

// Any count other than 0 or 1 gets the third text.
QString pick3(int copies, const char16_t *none, const char16_t *one, const char16_t *two)
{
    return QString::fromUtf16(copies == 0 ? none : copies == 1 ? one : two);
}

} // namespace

// The enumerator is the row number, so the order of the table must match the order of Locus.
const LocusInfo &locusInfo(Locus locus)
{
    return kLoci[std::size_t(locus)];
}

// Bit l of each haplotype stands for locus l. With hap0 = 101 and hap1 = 100 in binary, locus 0
// counts 1, locus 1 counts 0 and locus 2 counts 2.
LocusCounts countsOf(std::uint16_t hap0, std::uint16_t hap1)
{
    LocusCounts counts{};
    for (int l = 0; l < kLocusCount; ++l)
        counts[std::size_t(l)] = ((hap0 >> l) & 1) + ((hap1 >> l) & 1);
    return counts;
}

QString mstnCategory(int copies)
{
    return pick3(copies, u"fondista", u"intermedio", u"sprinter");
}

QString temperamentCategory(int copies)
{
    return pick3(copies, u"curioso", u"vigilante", u"vigilante++");
}

QString extensionCategory(int copies)
{
    return pick3(copies, u"zaino puro", u"zaino con alazán", u"alazán");
}

QString agoutiCategory(int copies)
{
    return pick3(copies, u"claro", u"tostado", u"obscuro");
}

QString diseaseCategory(int copies)
{
    return pick3(copies, u"Libre", u"Portador", u"Portador++");
}

double bodySizeIndex(int lcorl, int zfat, int lasp1)
{
    // The weights add up to 1, so the index runs from 1 to 10. Counts of 2, 1 and 0 give a load of
    // 1.5 and an index of 7.75.
    const double load = 0.6 * lcorl + 0.3 * zfat + 0.1 * lasp1; // 0 … 2
    return 1.0 + 4.5 * load;
}

QString registeredColour(const LocusCounts &counts)
{
    // Two Extension copies settle the colour before Agouti is looked at, in agreement with
    // "alazán" in extensionCategory().
    if (counts[Extension] == 2)
        return QStringLiteral("Alazán");
    switch (counts[Agouti]) {
    case 0:
        return QStringLiteral("Colorado");
    case 1:
        return QStringLiteral("Zaino");
    default:
        return QStringLiteral("Oscuro");
    }
}

} // namespace sorvane::demo
