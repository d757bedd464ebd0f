#include "models/kinship.h"

#include "models/pedigree_graph.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace sorvane {

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// Marks over the nodes of the whole graph that are forgotten in O(1) at the
// start of each query, so a query costs what its ancestors cost and not what
// 200,000 nodes would.
class LocalIndex
{
public:
    void begin(std::size_t nodeCount)
    {
        if (m_stamp.size() < nodeCount) {
            m_stamp.resize(nodeCount, 0);
            m_local.resize(nodeCount, -1);
        }
        if (++m_epoch == 0) {
            std::fill(m_stamp.begin(), m_stamp.end(), 0);
            m_epoch = 1;
        }
    }
    int get(int node) const { return m_stamp[std::size_t(node)] == m_epoch ? m_local[std::size_t(node)] : -1; }
    void set(int node, int local)
    {
        m_stamp[std::size_t(node)] = m_epoch;
        m_local[std::size_t(node)] = local;
    }

private:
    std::vector<std::uint32_t> m_stamp;
    std::vector<int> m_local;
    std::uint32_t m_epoch = 0;
};

enum class Visit : char { open, done };

} // namespace

// The gathered ancestors of one query. They are numbered locally by height
// (0 without known parents, else 1 + the higher parent), so every parent has
// a lower local number than its offspring, and the per-local arrays of a
// query stay small and close together.
struct KinshipScratch
{
    LocalIndex localOf;
    // In order of discovery while gathering.
    std::vector<int> found;
    std::vector<int> foundSire, foundDam, foundHeight;
    std::vector<Visit> state;
    // By local number once gathered.
    std::vector<int> node;
    std::vector<int> sire, dam; // local parents, -1 when unknown
    std::vector<int> height;
    std::vector<double> mendelian; // d(k) of each gathered animal
    // Between walks every weight is 0 and every bit clear.
    std::vector<double> weight;
    std::vector<std::uint64_t> pending; // one bit per local still to pass on
    std::vector<double> other; // the first animal's weights during a kinship sum
    QHash<quint64, double> fullSiblingF; // by local sire and dam, within one query

    int discover(int graphNode)
    {
        const int index = int(found.size());
        localOf.set(graphNode, index);
        found.push_back(graphNode);
        foundSire.push_back(-1);
        foundDam.push_back(-1);
        foundHeight.push_back(0);
        state.push_back(Visit::open);
        return index;
    }

    // Walks up from local, passing half of each animal's weight to each
    // parent; visit(k, w) sees every ancestor k (local included) once with
    // w = T(local, k), the sum of (1/2)^length over the paths up to k. The
    // highest pending number is always an animal none of whose remaining
    // relatives below it in the walk can still add weight.
    template<class Visitor>
    void walkUp(int local, Visitor visit)
    {
        weight[std::size_t(local)] = 1.0;
        pending[std::size_t(local) >> 6] |= std::uint64_t(1) << (local & 63);
        for (int word = local >> 6; word >= 0;) {
            const std::uint64_t bits = pending[std::size_t(word)];
            if (bits == 0) {
                --word;
                continue;
            }
            const int bit = 63 - std::countl_zero(bits);
            pending[std::size_t(word)] = bits & ~(std::uint64_t(1) << bit);
            const int k = word * 64 + bit;
            const double w = weight[std::size_t(k)];
            weight[std::size_t(k)] = 0;
            visit(k, w);
            for (const int parent : {sire[std::size_t(k)], dam[std::size_t(k)]}) {
                if (parent < 0)
                    continue;
                weight[std::size_t(parent)] += 0.5 * w;
                pending[std::size_t(parent) >> 6] |= std::uint64_t(1) << (parent & 63);
            }
        }
    }
};

KinshipCalculator::KinshipCalculator(const PedigreeGraph &graph)
    : m_graph(graph)
    , m_f(std::size_t(graph.n()), kUnknown)
    , m_s(std::make_unique<KinshipScratch>())
{
}

KinshipCalculator::~KinshipCalculator() = default;

bool KinshipCalculator::gather(std::initializer_list<int> roots)
{
    KinshipScratch &s = *m_s;
    s.localOf.begin(std::size_t(m_graph.n()));
    s.found.clear();
    s.foundSire.clear();
    s.foundDam.clear();
    s.foundHeight.clear();
    s.state.clear();

    // Depth-first over parent links with an explicit stack, so that a long
    // line of ancestors cannot exhaust the call stack; a parent still open on
    // the stack is a loop in the recorded pedigree.
    struct Frame
    {
        int index;
        int nextParent; // 0 sire, 1 dam, 2 finished
    };
    std::vector<Frame> stack;
    for (const int root : roots) {
        if (s.localOf.get(root) >= 0)
            continue;
        stack.push_back({s.discover(root), 0});
        while (!stack.empty()) {
            Frame &top = stack.back();
            if (top.nextParent < 2) {
                const int child = top.index;
                const bool isSire = top.nextParent == 0;
                ++top.nextParent;
                const int graphNode = s.found[std::size_t(child)];
                const int parent = isSire ? m_graph.sire(graphNode) : m_graph.dam(graphNode);
                if (parent < 0)
                    continue;
                int index = s.localOf.get(parent);
                if (index < 0) {
                    index = s.discover(parent);
                    stack.push_back({index, 0}); // top is no longer valid
                } else if (s.state[std::size_t(index)] == Visit::open) {
                    return false;
                }
                (isSire ? s.foundSire : s.foundDam)[std::size_t(child)] = index;
                continue;
            }
            const int index = top.index;
            stack.pop_back();
            int h = 0;
            for (const int parent : {s.foundSire[std::size_t(index)], s.foundDam[std::size_t(index)]}) {
                if (parent >= 0)
                    h = std::max(h, s.foundHeight[std::size_t(parent)] + 1);
            }
            s.foundHeight[std::size_t(index)] = h;
            s.state[std::size_t(index)] = Visit::done;
        }
    }

    // Number by height with a counting sort.
    const std::size_t count = s.found.size();
    int maxHeight = 0;
    for (const int h : s.foundHeight)
        maxHeight = std::max(maxHeight, h);
    std::vector<int> next(std::size_t(maxHeight) + 2, 0);
    for (const int h : s.foundHeight)
        ++next[std::size_t(h) + 1];
    for (std::size_t h = 1; h < next.size(); ++h)
        next[h] += next[h - 1];
    std::vector<int> localOfFound(count);
    for (std::size_t i = 0; i < count; ++i)
        localOfFound[i] = next[std::size_t(s.foundHeight[i])]++;

    s.node.assign(count, -1);
    s.sire.assign(count, -1);
    s.dam.assign(count, -1);
    s.height.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const int local = localOfFound[i];
        s.node[std::size_t(local)] = s.found[i];
        s.localOf.set(s.found[i], local);
        s.height[std::size_t(local)] = s.foundHeight[i];
        if (s.foundSire[i] >= 0)
            s.sire[std::size_t(local)] = localOfFound[std::size_t(s.foundSire[i])];
        if (s.foundDam[i] >= 0)
            s.dam[std::size_t(local)] = localOfFound[std::size_t(s.foundDam[i])];
    }
    s.mendelian.assign(count, 0);
    s.fullSiblingF.clear();
    if (s.weight.size() < count) {
        s.weight.resize(count, 0);
        s.other.resize(count, 0);
    }
    if (s.pending.size() < (count + 63) / 64)
        s.pending.resize((count + 63) / 64, 0);
    return true;
}

void KinshipCalculator::fillInbreeding()
{
    KinshipScratch &s = *m_s;
    const auto fOf = [this, &s](int local) { return local < 0 ? 0.0 : m_f[std::size_t(s.node[std::size_t(local)])]; };
    for (int local = 0; local < int(s.node.size()); ++local) {
        const int sire = s.sire[std::size_t(local)];
        const int dam = s.dam[std::size_t(local)];
        // The share of the additive variance that the parents do not explain.
        // Parents come first, so their inbreeding is known by now.
        double &d = s.mendelian[std::size_t(local)];
        if (sire >= 0 && dam >= 0)
            d = 0.5 - 0.25 * (fOf(sire) + fOf(dam));
        else if (sire >= 0 || dam >= 0)
            d = 0.75 - 0.25 * fOf(std::max(sire, dam));
        else
            d = 1.0;

        double &f = m_f[std::size_t(s.node[std::size_t(local)])];
        if (!std::isnan(f))
            continue;
        if (sire < 0 || dam < 0) {
            f = 0;
            continue;
        }
        // Full siblings share their inbreeding: with embryo transfer a pair of
        // parents can leave many foals.
        const quint64 parents = (quint64(quint32(sire)) << 32) | quint32(dam);
        if (const auto known = s.fullSiblingF.constFind(parents); known != s.fullSiblingF.cend()) {
            f = *known;
            continue;
        }
        // The diagonal of the relationship matrix, 1 + F, is the sum of the
        // squared path weights times each ancestor's Mendelian variance.
        double diagonal = 0;
        s.walkUp(local, [&s, &diagonal](int k, double w) { diagonal += w * w * s.mendelian[std::size_t(k)]; });
        f = std::max(0.0, diagonal - 1.0);
        s.fullSiblingF.insert(parents, f);
    }
}

PedigreeCoefficient KinshipCalculator::kinship(int a, int b)
{
    PedigreeCoefficient result;
    if (!m_graph.contains(a) || !m_graph.contains(b))
        return result;
    if (!gather({a, b})) {
        result.pedigreeLoop = true;
        return result;
    }
    fillInbreeding();
    KinshipScratch &s = *m_s;
    const int la = s.localOf.get(a);
    const int lb = s.localOf.get(b);

    // Kinship is half the relationship 1/2 Σ T(a,k) T(b,k) d(k): a's weights
    // are kept aside while b's walk meets them.
    std::vector<int> &touchedA = s.found; // free once gathered
    touchedA.clear();
    double egA = 0;
    s.walkUp(la, [&](int k, double w) {
        s.other[std::size_t(k)] = w;
        touchedA.push_back(k);
        egA += w;
    });
    double sum = 0, egB = 0;
    s.walkUp(lb, [&](int k, double w) {
        sum += s.other[std::size_t(k)] * w * s.mendelian[std::size_t(k)];
        egB += w;
    });
    for (const int k : touchedA)
        s.other[std::size_t(k)] = 0;
    result.value = a == b ? 0.5 * (1.0 + m_f[std::size_t(a)]) : 0.5 * sum;

    result.basis.depth = 1 + std::max(s.height[std::size_t(la)], s.height[std::size_t(lb)]);
    result.basis.completenessByGen = PedigreeGraph::completenessByGen(m_graph.slotsFor({.sireRoot = a, .damRoot = b}));
    // The foal's parents are one full generation; their ancestors count half.
    // (Each walk's sum includes the animal itself with weight 1.)
    result.basis.equivalentGenerations = 1.0 + 0.5 * ((egA - 1.0) + (egB - 1.0));
    return result;
}

PedigreeCoefficient KinshipCalculator::inbreeding(int node)
{
    PedigreeCoefficient result;
    if (!m_graph.contains(node))
        return result;
    if (!gather({node})) {
        result.pedigreeLoop = true;
        return result;
    }
    fillInbreeding();
    const int local = m_s->localOf.get(node);
    double eg = 0;
    m_s->walkUp(local, [&eg](int, double w) { eg += w; });
    result.value = m_f[std::size_t(node)];
    result.basis.depth = m_s->height[std::size_t(local)];
    result.basis.completenessByGen = PedigreeGraph::completenessByGen(m_graph.slotsFor({.focal = node}));
    result.basis.equivalentGenerations = eg - 1.0;
    return result;
}

} // namespace sorvane
