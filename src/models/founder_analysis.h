#pragma once

#include <optional>
#include <vector>

namespace sorvane {

class HerdInbreeding;
class PedigreeGraph;
class PedigreeOrder;

// An ancestor of a reference population ranked by its marginal contribution.
struct MarginalAncestor
{
    int node = -1;
    double marginal = 0; // genes of the population from it, not explained by higher-ranked ancestors
    double contribution = 0; // its whole expected contribution
    int descendants = 0; // members of the reference population that descend from it
};

// How many founders and ancestors really stand behind a reference
// population, and how fast its inbreeding rises.
struct FounderAnalysis
{
    int members = 0; // reference animals with a place in the pedigree order
    int founders = 0; // recorded animals without known parents that contribute genes
    // Effective numbers of founders and of ancestors (Boichard, Maignel and
    // Verrier 1997): 1 / Σ p² over founders' contributions, and over
    // ancestors' marginal contributions. An unknown parent of an animal with
    // one known parent counts as a founder of its own. None without members.
    std::optional<double> fe;
    std::optional<double> fa;
    // Ancestors ranked for fa until the rest cannot move it by more than a
    // relative 1e-9; the first tableSize of them are kept in mainAncestors.
    int ancestorsRanked = 0;
    // Smallest number of ranked ancestors whose marginal contributions add to
    // half the population's genes.
    std::optional<int> ancestorsForHalf;
    std::vector<MarginalAncestor> mainAncestors;

    // Realized effective population size Ne = 1 / (2 · mean ΔFi) over the
    // members with a ΔFi, with the delta-method standard error
    // 2 · Ne² · sd(ΔFi) / √N. None when fewer than two members have a ΔFi or
    // their mean is not above zero.
    int withDeltaF = 0;
    std::optional<double> meanDeltaF;
    std::optional<double> ne;
    std::optional<double> neStandardError;
};

// The figures of the population made of members (graph nodes; duplicates and
// nodes on or behind a loop are left out).
FounderAnalysis analyseFounders(const PedigreeGraph &graph, const PedigreeOrder &order,
                                const HerdInbreeding &inbreeding, const std::vector<int> &members, int tableSize = 20);

} // namespace sorvane
