#include "models/founder_analysis.h"

#include "models/herd_inbreeding.h"
#include "models/pedigree_graph.h"
#include "models/pedigree_order.h"

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <queue>
#include <utility>

namespace sorvane {

namespace {

// Relative accuracy of fa: ranking stops once the ancestors still unranked
// cannot change Σ p² by more than this share of it.
constexpr double kFaAccuracy = 1e-9;

// The reference population and every ancestor of it, numbered parents first,
// with one extra founder for each unknown parent of an animal whose other
// parent is known (those come first: they have no parents).
struct Subgraph
{
    std::vector<int> node; // graph node, -1 for an unknown parent
    std::vector<int> childOfUnknown; // for an unknown parent: the graph node it is a parent of
    std::vector<int> sire, dam; // local numbers, -1 when none
    std::vector<char> member;
    std::vector<int> childStart, children;

    int size() const { return int(node.size()); }
    bool isFounder(int k) const { return sire[std::size_t(k)] < 0 && dam[std::size_t(k)] < 0; }
};

Subgraph gather(const PedigreeOrder &order, const std::vector<int> &memberPositions)
{
    const int count = order.size();
    std::vector<char> relevant(std::size_t(count), 0), isMember(std::size_t(count), 0);
    for (const int p : memberPositions)
        relevant[std::size_t(p)] = isMember[std::size_t(p)] = 1;
    for (int p = count - 1; p >= 0; --p) {
        if (!relevant[std::size_t(p)])
            continue;
        for (const int parent : {order.sireAt(p), order.damAt(p)}) {
            if (parent >= 0)
                relevant[std::size_t(parent)] = 1;
        }
    }

    Subgraph s;
    std::vector<int> localOf(std::size_t(count), -1);
    for (int p = 0; p < count; ++p) {
        if (relevant[std::size_t(p)] && ((order.sireAt(p) < 0) != (order.damAt(p) < 0))) {
            s.node.push_back(-1);
            s.childOfUnknown.push_back(order.nodes()[std::size_t(p)]);
        }
    }
    const int unknownParents = s.size();
    int nextUnknown = 0;
    std::vector<int> unknownOf(std::size_t(count), -1);
    for (int p = 0; p < count; ++p) {
        if (!relevant[std::size_t(p)])
            continue;
        if ((order.sireAt(p) < 0) != (order.damAt(p) < 0))
            unknownOf[std::size_t(p)] = nextUnknown++;
        localOf[std::size_t(p)] = s.size();
        s.node.push_back(order.nodes()[std::size_t(p)]);
        s.childOfUnknown.push_back(-1);
    }
    s.sire.assign(std::size_t(s.size()), -1);
    s.dam.assign(std::size_t(s.size()), -1);
    s.member.assign(std::size_t(s.size()), 0);
    for (int p = 0; p < count; ++p) {
        const int k = localOf[std::size_t(p)];
        if (k < 0)
            continue;
        s.member[std::size_t(k)] = isMember[std::size_t(p)];
        const int ps = order.sireAt(p), pd = order.damAt(p);
        s.sire[std::size_t(k)] = ps >= 0 ? localOf[std::size_t(ps)] : (pd >= 0 ? unknownOf[std::size_t(p)] : -1);
        s.dam[std::size_t(k)] = pd >= 0 ? localOf[std::size_t(pd)] : (ps >= 0 ? unknownOf[std::size_t(p)] : -1);
    }
    Q_ASSERT(nextUnknown == unknownParents);

    s.childStart.assign(std::size_t(s.size()) + 1, 0);
    for (int k = 0; k < s.size(); ++k) {
        for (const int parent : {s.sire[std::size_t(k)], s.dam[std::size_t(k)]}) {
            if (parent >= 0)
                ++s.childStart[std::size_t(parent) + 1];
        }
    }
    for (int k = 0; k < s.size(); ++k)
        s.childStart[std::size_t(k) + 1] += s.childStart[std::size_t(k)];
    s.children.resize(std::size_t(s.childStart.back()));
    std::vector<int> fill(s.childStart.begin(), s.childStart.end() - 1);
    for (int k = 0; k < s.size(); ++k) {
        for (const int parent : {s.sire[std::size_t(k)], s.dam[std::size_t(k)]}) {
            if (parent >= 0)
                s.children[std::size_t(fill[std::size_t(parent)]++)] = k;
        }
    }
    return s;
}

// A set of local numbers taken out highest first or lowest first, as bits in
// two levels (one summary bit per 64 words), so that a walk over a few
// hundred of 100,000 animals costs a few hundred steps.
class PendingSet
{
public:
    explicit PendingSet(int size)
        : m_bits(std::size_t(size) / 64 + 1, 0)
        , m_summary(m_bits.size() / 64 + 1, 0)
    {
    }
    void insert(int k)
    {
        const int word = k >> 6;
        m_bits[std::size_t(word)] |= std::uint64_t(1) << (k & 63);
        m_summary[std::size_t(word >> 6)] |= std::uint64_t(1) << (word & 63);
    }
    // The highest (or lowest) member, removed; -1 when empty. The search
    // starts from a cursor that walks in one direction during one walk.
    int takeHighest()
    {
        for (; m_cursor >= 0; --m_cursor) {
            const std::uint64_t summary = m_summary[std::size_t(m_cursor)];
            if (summary != 0)
                return take(m_cursor * 64 + 63 - std::countl_zero(summary), true);
        }
        return -1;
    }
    int takeLowest()
    {
        for (; m_cursor < int(m_summary.size()); ++m_cursor) {
            const std::uint64_t summary = m_summary[std::size_t(m_cursor)];
            if (summary != 0)
                return take(m_cursor * 64 + std::countr_zero(summary), false);
        }
        return -1;
    }
    // Starts a walk from k downwards (takeHighest) or upwards (takeLowest).
    void startAt(int k) { m_cursor = k >> 12; }

private:
    int take(int word, bool highest)
    {
        const std::uint64_t bits = m_bits[std::size_t(word)];
        const int bit = highest ? 63 - std::countl_zero(bits) : std::countr_zero(bits);
        const std::uint64_t rest = bits & ~(std::uint64_t(1) << bit);
        m_bits[std::size_t(word)] = rest;
        if (rest == 0)
            m_summary[std::size_t(word >> 6)] &= ~(std::uint64_t(1) << (word & 63));
        return word * 64 + bit;
    }

    std::vector<std::uint64_t> m_bits, m_summary;
    int m_cursor = -1;
};

// Ranking key of a marginal contribution: contributions equal to 2^-40 rank
// the same, so that rounding in the last bits cannot reorder exact ties,
// which then go to the recorded animal before an unknown parent and to the
// lower node number.
struct Candidate
{
    long long key;
    int local;
    int order; // node number, or n + child node for an unknown parent
};
bool ranksBelow(const Candidate &a, const Candidate &b)
{
    return a.key != b.key ? a.key < b.key : a.order > b.order;
}
long long rankingKey(double share)
{
    return std::llround(std::ldexp(share, 40));
}

void addNe(FounderAnalysis &result, const HerdInbreeding &inbreeding, const std::vector<int> &memberNodes)
{
    std::vector<double> deltas;
    for (const int node : memberNodes) {
        if (const auto d = inbreeding.deltaF(node))
            deltas.push_back(*d);
    }
    result.withDeltaF = int(deltas.size());
    if (deltas.size() < 2)
        return;
    double sum = 0;
    for (const double d : deltas)
        sum += d;
    const double mean = sum / double(deltas.size());
    double squares = 0;
    for (const double d : deltas)
        squares += (d - mean) * (d - mean);
    const double sd = std::sqrt(squares / double(deltas.size() - 1));
    result.meanDeltaF = mean;
    if (mean <= 0)
        return;
    const double ne = 1.0 / (2.0 * mean);
    result.ne = ne;
    result.neStandardError = 2.0 * ne * ne * sd / std::sqrt(double(deltas.size()));
}

} // namespace

FounderAnalysis analyseFounders(const PedigreeGraph &graph, const PedigreeOrder &order,
                                const HerdInbreeding &inbreeding, const std::vector<int> &members, int tableSize)
{
    FounderAnalysis result;
    std::vector<int> positions, memberNodes;
    for (const int node : members) {
        if (graph.contains(node) && order.isOrdered(node))
            positions.push_back(order.positionOf(node));
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int p : positions)
        memberNodes.push_back(order.nodes()[std::size_t(p)]);
    result.members = int(positions.size());
    addNe(result, inbreeding, memberNodes);
    if (positions.empty())
        return result;

    const Subgraph s = gather(order, positions);
    const int size = s.size();

    // down(k): the expected share of the population's genes that reaches k
    // along paths through no ranked ancestor; up(k): the chance that a gene
    // of k traces back to a ranked ancestor. A gene passes through k and no
    // ranked ancestor with probability down(k) · (1 − up(k)).
    std::vector<double> down(std::size_t(size), 0.0), up(std::size_t(size), 0.0);
    const double seed = 1.0 / double(positions.size());
    for (int k = size - 1; k >= 0; --k) {
        if (s.member[std::size_t(k)])
            down[std::size_t(k)] += seed;
        for (const int parent : {s.sire[std::size_t(k)], s.dam[std::size_t(k)]}) {
            if (parent >= 0)
                down[std::size_t(parent)] += 0.5 * down[std::size_t(k)];
        }
    }
    double founderSquares = 0;
    for (int k = 0; k < size; ++k) {
        if (!s.isFounder(k))
            continue;
        founderSquares += down[std::size_t(k)] * down[std::size_t(k)];
        if (s.node[std::size_t(k)] >= 0)
            ++result.founders;
    }
    result.fe = 1.0 / founderSquares;
    const std::vector<double> contribution = down;

    // Members pass their genes on and are no ancestors, unless they are
    // founders, whose genes start with them.
    auto isCandidate = [&s](int k) { return !s.member[std::size_t(k)] || s.isFounder(k); };
    auto orderOf = [&s, &graph](int k) {
        const int node = s.node[std::size_t(k)];
        return node >= 0 ? node : graph.n() + s.childOfUnknown[std::size_t(k)];
    };
    auto marginal = [&](int k) { return down[std::size_t(k)] * (1.0 - up[std::size_t(k)]); };
    std::priority_queue<Candidate, std::vector<Candidate>, decltype(&ranksBelow)> heap(&ranksBelow);
    for (int k = 0; k < size; ++k) {
        if (isCandidate(k) && down[std::size_t(k)] > 0)
            heap.push({rankingKey(marginal(k)), k, orderOf(k)});
    }

    std::vector<char> ranked(std::size_t(size), 0);
    std::vector<double> change(std::size_t(size), 0.0);
    PendingSet pending(size);
    double explained = 0, marginalSquares = 0;
    std::vector<int> tableLocals;
    while (!heap.empty()) {
        const Candidate top = heap.top();
        heap.pop();
        const double p = marginal(top.local);
        const long long key = rankingKey(p);
        if (key != top.key) { // its share fell since it was queued
            if (p > 0)
                heap.push({key, top.local, top.order});
            continue;
        }
        if (p <= 0)
            break;
        const int j = top.local;
        ranked[std::size_t(j)] = 1;
        explained += p;
        marginalSquares += p * p;
        ++result.ancestorsRanked;
        if (!result.ancestorsForHalf && explained >= 0.5 - 1e-12)
            result.ancestorsForHalf = result.ancestorsRanked;
        if (s.node[std::size_t(j)] >= 0 && int(tableLocals.size()) < tableSize) {
            tableLocals.push_back(j);
            result.mainAncestors.push_back({s.node[std::size_t(j)], p, contribution[std::size_t(j)], 0});
        }

        // Genes reaching j no longer go on to its ancestors along paths
        // through j, …
        pending.startAt(j);
        for (const int parent : {s.sire[std::size_t(j)], s.dam[std::size_t(j)]}) {
            if (parent < 0)
                continue;
            pending.insert(parent);
            change[std::size_t(parent)] += 0.5 * down[std::size_t(j)];
        }
        for (int k = pending.takeHighest(); k >= 0; k = pending.takeHighest()) {
            const double c = change[std::size_t(k)];
            change[std::size_t(k)] = 0;
            down[std::size_t(k)] -= c;
            if (ranked[std::size_t(k)])
                continue;
            for (const int parent : {s.sire[std::size_t(k)], s.dam[std::size_t(k)]}) {
                if (parent < 0)
                    continue;
                pending.insert(parent);
                change[std::size_t(parent)] += 0.5 * c;
            }
        }
        // … and the genes of its descendants that come from j are explained.
        const double newlyExplained = 1.0 - up[std::size_t(j)];
        up[std::size_t(j)] = 1.0;
        pending.startAt(j);
        for (int c = s.childStart[std::size_t(j)]; c < s.childStart[std::size_t(j) + 1]; ++c) {
            const int child = s.children[std::size_t(c)];
            pending.insert(child);
            change[std::size_t(child)] += 0.5 * newlyExplained;
        }
        for (int k = pending.takeLowest(); k >= 0; k = pending.takeLowest()) {
            const double c = change[std::size_t(k)];
            change[std::size_t(k)] = 0;
            if (ranked[std::size_t(k)])
                continue;
            up[std::size_t(k)] += c;
            for (int i = s.childStart[std::size_t(k)]; i < s.childStart[std::size_t(k) + 1]; ++i) {
                const int child = s.children[std::size_t(i)];
                pending.insert(child);
                change[std::size_t(child)] += 0.5 * c;
            }
        }

        // The ancestors still unranked share at most what is unexplained, each
        // at most the largest share left.
        if (!heap.empty()) {
            const double rest = std::max(0.0, 1.0 - explained);
            const double largest = std::ldexp(double(heap.top().key), -40);
            if (rest * largest <= kFaAccuracy * marginalSquares)
                break;
        }
    }
    result.fa = 1.0 / marginalSquares;

    // Members descending from each main ancestor, by one walk down each.
    std::vector<int> seen(std::size_t(size), -1);
    std::vector<int> stack;
    for (std::size_t t = 0; t < tableLocals.size(); ++t) {
        int count = 0;
        stack.assign(1, tableLocals[t]);
        seen[std::size_t(tableLocals[t])] = int(t);
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            if (s.member[std::size_t(k)] && k != tableLocals[t])
                ++count;
            for (int i = s.childStart[std::size_t(k)]; i < s.childStart[std::size_t(k) + 1]; ++i) {
                const int child = s.children[std::size_t(i)];
                if (seen[std::size_t(child)] != int(t)) {
                    seen[std::size_t(child)] = int(t);
                    stack.push_back(child);
                }
            }
        }
        result.mainAncestors[t].descendants = count;
    }
    return result;
}

} // namespace sorvane
