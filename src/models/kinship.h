#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace sorvane {

class PedigreeGraph;
struct KinshipScratch;

// What a value computed from the recorded pedigree rests on, for the animal
// (or the prospective foal) it describes.
struct PedigreeBasis
{
    // Deepest generation traced: 0 without known parents, else 1 + the
    // deepest of the parents (the foal of a pairing counts its parents as 1).
    int depth = 0;
    // Share of the slots of generations 1 to 4 that hold a known animal, as
    // the pedigree tree's header measures it.
    std::array<double, 4> completenessByGen{};
    // Equivalent complete generations: the sum of (1/2)^g over every path to
    // a known ancestor, g its generation.
    double equivalentGenerations = 0;
};

// A kinship or inbreeding coefficient computed from the recorded pedigree.
struct PedigreeCoefficient
{
    // A fraction (0.0625 = 6.25 %); none when the pedigree behind the
    // animals loops back on itself or a node is outside the graph.
    std::optional<double> value;
    bool pedigreeLoop = false;
    PedigreeBasis basis;
};

// Exact coefficients of kinship and inbreeding from the pedigree graph,
// unknown parents counting as unrelated and not inbred.
//
// A query gathers the ancestors of the animals asked about, orders them by
// generation height and works on them alone: kinship of a and b is
// 1/2 Σ T(a,k) T(b,k) d(k) over their common ancestors k, where T(x,k) sums
// (1/2)^length over the paths from x up to k and d(k) is k's Mendelian
// sampling variance, which needs the inbreeding of k's parents; those are
// found the same way, oldest first. Inbreeding values are kept between
// queries, so later queries over the same ancestors cost one pass each.
//
// Not thread-safe: one calculator per thread (the graph itself is shared).
class KinshipCalculator
{
public:
    explicit KinshipCalculator(const PedigreeGraph &graph);
    ~KinshipCalculator();
    KinshipCalculator(const KinshipCalculator &) = delete;
    KinshipCalculator &operator=(const KinshipCalculator &) = delete;

    // The coefficient of kinship of a and b, which is the expected inbreeding
    // of their foal; the basis describes that foal. kinship(a, a) is
    // (1 + F(a)) / 2.
    PedigreeCoefficient kinship(int a, int b);
    // The inbreeding coefficient F of the animal: the kinship of its parents,
    // 0 when either is unknown. The basis describes the animal.
    PedigreeCoefficient inbreeding(int node);

private:
    // Numbers the ancestors of the roots (themselves included) so that
    // parents come before their offspring; false when a parent link loops back.
    bool gather(std::initializer_list<int> roots);
    // Fills the inbreeding of every gathered animal that is not yet known,
    // and the Mendelian variance of every gathered animal.
    void fillInbreeding();

    const PedigreeGraph &m_graph;
    std::vector<double> m_f; // inbreeding per node; NaN until computed
    std::unique_ptr<KinshipScratch> m_s;
};

} // namespace sorvane
