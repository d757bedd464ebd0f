#pragma once

#include "demo_gen/loci.h"
#include "demo_gen/relationship.h"

#include <QString>

#include <optional>
#include <vector>

namespace sorvane::demo {

class JsonWriter;

struct CrossParent
{
    QString name;
    bool chip = false; // a full chip genotype; false: MSTN typed by PCR only
    LocusCounts loci{};
    std::optional<double> froh;
    bool extensionCalled = true; // false: the chip gave no call at the Extension locus
};

// A full sibling of the planned foal, already born.
struct SiblingRecord
{
    QString name;
    std::optional<QString> maxClass;
    std::optional<int> ps;
    int matchesShown = 0;
    bool played = false;
    bool tcEver = false;
    int age = 0;
};

struct CrossInputs
{
    CrossParent stallion;
    CrossParent mare;
    double pedigreeKinship = 0; // = expected pedigree F of the foal
    // Kinship relative to the herd's average pair (genomic when both are
    // chip-typed, else from the pedigree): how much closer than usual the two
    // are. It decides the relationship reported without a named one.
    double relatedness = 0;
    bool genomicRelatedness = false;
    std::optional<double> expectedFoalFroh; // when both are chip-typed
    std::optional<Relationship> relationship; // named relationship in the pedigree
    std::vector<SiblingRecord> siblings;
    // Scored by the pipeline's earlier run, which still took points off for a
    // possible affected foal (50 points times its probability).
    bool legacyDiseasePenalty = false;
};

struct CrossOutcome
{
    int score = 0;
    double uncappedScore = 0;
    bool capped = false;
};

// Writes one cross as the mating screens read it: the foal's probabilities
// from Punnett squares of the parents' genotypes, the change of inbreeding,
// the expected pedigree F, the compatibility score with its components (capped
// at 30 for close relatives, the uncapped score kept), the parents'
// relationship, the full siblings already born and the coded analysis lines.
CrossOutcome writeCross(JsonWriter &json, const CrossInputs &in);

} // namespace sorvane::demo
