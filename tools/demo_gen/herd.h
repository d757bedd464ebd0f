#pragma once

#include "demo_gen/pedigree.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace sorvane::demo {

inline constexpr std::uint8_t kCloneFlag = 1;
inline constexpr std::uint8_t kEmbryoTransferFlag = 2;

struct Animal
{
    QString name;
    QString given; // the name without stud prefix and numeral
    QString id; // unique identifier: the slug of the name, made unique
    QString registerId; // stud-book number
    char sex = 'F'; // 'M' or 'F'
    int born = 0;
    bool bornKnown = true;
    int sire = -1;
    int dam = -1;
    std::uint8_t flags = 0;
    int cloneOf = -1;
    int birthStud = -1; // the stud whose prefix the name carries
    int owner = -1; // the stud that keeps it: its foals are born there
    int subpopulation = -1; // founders and imports: source population
    std::uint32_t founderHaplotype = 0; // founders and imports: first haplotype label
    bool isFounder = false;
    bool imported = false;
    bool stallion = false; // stands at stud
    bool broodmare = true; // a female kept for breeding
    int breedingStart = 4; // age of first foal: mares that play first start later
    int breedingEnd = 20; // age at which it stops breeding
    float breedingValue = 0; // additive part of playing ability
    float ability = 0; // latent playing ability
    float fashion = 0; // a stallion's popularity apart from its merit
    std::array<std::uint16_t, 2> loci{}; // counted-allele bits of the named loci per haplotype
};

struct Stud
{
    QString prefix;
    int founded = 0;
    int line = -1; // index of the breeder's own line, -1 for other studs
};

struct Herd
{
    int firstYear = 0;
    int lastYear = 0;
    std::vector<Animal> animals;
    std::vector<Stud> studs;
    std::vector<int> lineStud; // stud of each of the breeder's lines

    int size() const { return int(animals.size()); }
    const Animal &at(int i) const { return animals[std::size_t(i)]; }
    Animal &at(int i) { return animals[std::size_t(i)]; }
    // The breeder line an animal was born in, or -1.
    int lineOf(int i) const
    {
        const int stud = at(i).birthStud;
        return stud < 0 ? -1 : studs[std::size_t(stud)].line;
    }
    bool isBreedHorse(int i) const { return lineOf(i) >= 0; }
    int ageIn(int i, int year) const { return year - at(i).born; }

    Pedigree pedigree() const
    {
        Pedigree p;
        for (const Animal &a : animals)
            p.add(a.sire, a.dam);
        return p;
    }
};

} // namespace sorvane::demo
