#pragma once

#include "demo_gen/career.h"
#include "demo_gen/genome.h"
#include "demo_gen/genomics.h"
#include "demo_gen/herd.h"
#include "demo_gen/scale.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace sorvane::demo {

// Kinship of chosen stallions (columns) with chosen mares (rows).
struct KinshipTable
{
    std::vector<int> stallions;
    std::vector<int> mares;
    std::unordered_map<int, std::size_t> column;
    std::unordered_map<int, std::size_t> row;
    std::vector<std::vector<double>> values; // [column][row]

    double at(int stallion, int mare) const { return values[column.at(stallion)][row.at(mare)]; }
};

// Everything the breeder's pipeline knows about the simulated herd, from
// which the data files are written.
struct DataSet
{
    Scale scale;
    std::uint64_t seed = 0;
    QString organisationName;
    QString organisationShortName;

    std::unique_ptr<Genome> genome;
    Herd herd;
    std::vector<std::vector<int>> offspring; // per animal, in pedigree order

    std::vector<int> careerIndex; // per animal, index into careers or -1
    std::vector<Career> careers;

    std::vector<int> genotypedStallions; // the crosses' stallions
    std::vector<int> genotypedMares; // the crosses' mares
    std::vector<int> genotypedGeldings; // typed, in no cross
    std::vector<char> chip; // per animal: full chip genotype
    std::vector<char> pcrOnly; // per animal: MSTN by PCR only
    std::vector<char> extensionNoCall; // per animal: the chip gave no call at the Extension locus
    int genotypedAfterCrossRun = -1; // a genotyped mare the last cross run did not include, or -1
    std::vector<int> matrixStallions; // the pedigree crosses table, in file order
    std::vector<int> matrixMares;

    std::vector<double> f; // pedigree inbreeding
    std::vector<double> eg; // equivalent generations
    std::vector<int> maxGen;
    KinshipTable kinship;
    std::unique_ptr<Genomics> genomics;
    std::unordered_map<int, int> averageCrossScore; // filled while the crosses are written

    // The pedigree F of an animal, absent without any recorded ancestor: an
    // unknown pedigree gives no value rather than a reassuring zero.
    std::optional<double> pedigreeF(int animal) const
    {
        if (maxGen[std::size_t(animal)] == 0)
            return std::nullopt;
        return f[std::size_t(animal)];
    }
    const Career *careerOf(int animal) const
    {
        const int i = careerIndex[std::size_t(animal)];
        return i < 0 ? nullptr : &careers[std::size_t(i)];
    }
    bool isGenotyped(int animal) const { return chip[std::size_t(animal)] || pcrOnly[std::size_t(animal)]; }
    std::vector<int> genotypedAnimals() const; // horses.json order
    std::vector<int> breedHorses() const; // every animal of the breeder's lines, pedigree order
};

// Simulates the herd and computes every statistic the files carry.
DataSet generateDataSet(const Scale &scale, std::uint64_t seed);

// Steps of generateDataSet, exposed for their own use.
void simulateCareers(DataSet &data);
void chooseGenotypedAnimals(DataSet &data);
void simulateGenotypingRuns(DataSet &data);
void assignIdentities(Herd &herd);
void chooseMatrixAnimals(DataSet &data);

} // namespace sorvane::demo
