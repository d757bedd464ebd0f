#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace sorvane::demo {

// The named loci of the chip. Each is biallelic; the allele counted (bit 1 on
// a haplotype) is the one that gives the category its name: the speed allele
// of MSTN, the reactive allele of DRD3, the chestnut allele of Extension, the
// dark allele of Agouti, the white-marks allele of DW20, the disease alleles,
// and the size-raising alleles of the three body-size loci.
enum Locus : int { Mstn, Drd3, Extension, Agouti, Dw20, Wffs, Fibrosis, Lcorl, Zfat, Lasp1, kLocusCount };

// Source populations of the founders: local polo stock, thoroughbred, other imports.
inline constexpr int kSubpopulations = 3;

struct LocusInfo
{
    int chromosome;
    float position; // cM from the start of the chromosome
    std::array<double, kSubpopulations> freq; // counted allele on ancestral haplotypes
    std::array<double, kSubpopulations> mutation; // counted allele put on a founder haplotype (rare recessives)
};

const LocusInfo &locusInfo(Locus locus);

// Copies of the counted allele per locus (0, 1 or 2).
using LocusCounts = std::array<int, kLocusCount>;

LocusCounts countsOf(std::uint16_t hap0, std::uint16_t hap1);

// Category texts as the genotyped roster carries them.
QString mstnCategory(int copies); // sprinter / intermedio / fondista
QString temperamentCategory(int copies); // curioso / vigilante / vigilante++
QString extensionCategory(int copies); // alazán / zaino con alazán / zaino puro
QString agoutiCategory(int copies); // claro / tostado / obscuro
QString diseaseCategory(int copies); // Libre / Portador / Portador++

// Body size index from the copies of the size alleles at LCORL, ZFAT and LASP1
// (weights 60 %, 30 %, 10 %), on a scale from 1 to 10.
double bodySizeIndex(int lcorl, int zfat, int lasp1);
// Coat colour as registered, from Extension and Agouti.
QString registeredColour(const LocusCounts &counts);

} // namespace sorvane::demo
