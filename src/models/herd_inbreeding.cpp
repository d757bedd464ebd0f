#include "models/herd_inbreeding.h"

#include "models/pedigree_graph.h"
#include "models/pedigree_order.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <thread>

namespace sorvane {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// Threads for the sire families of one generation height, and the least
// number of families worth a thread of its own.
constexpr unsigned kMaxThreads = 8;
constexpr std::size_t kFamiliesPerThread = 16;

// Relationships of one sire with each of its mates, by the indirect method
// (Colleau 2002): with A = T D T', where T(x,k) sums (1/2)^length over the
// paths from x up to k and D holds the Mendelian sampling variances, the
// sire's column of A is T u with u = D T' e(sire). T' e(sire) is one walk up
// the sire's ancestors; T u is one pass, oldest first, over the ancestors of
// all its mates together, u(x) + (T u of the sire of x + T u of its dam) / 2.
// A sire's mates share most of their ancestors, so a family costs little more
// than one animal does in a walk per animal.
class SireFamilies
{
public:
    SireFamilies(const PedigreeOrder &order, const std::vector<double> &f)
        : m_order(order)
        , m_f(f)
        , m_u(std::size_t(order.size()), 0.0)
        , m_tu(std::size_t(order.size()), 0.0)
        , m_pending(std::size_t(order.size()) / 64 + 1, 0)
        , m_summary(m_pending.size() / 64 + 1, 0)
        , m_inUnion(m_pending.size(), 0)
    {
    }

    // The relationship A(sire, dam) = 2 · kinship, for each dam.
    void relationships(int sire, const std::vector<int> &dams, std::vector<double> &out)
    {
        walkUpFromSire(sire);
        passOverMates(dams);
        out.clear();
        for (const int dam : dams)
            out.push_back(m_tu[std::size_t(dam)]);
        for (const int k : m_sireAncestors)
            m_u[std::size_t(k)] = 0;
        for (const int x : m_union)
            m_tu[std::size_t(x)] = 0;
    }

private:
    // u = D T' e(sire) over the sire's ancestors, youngest first, so that
    // each one's path sum is complete before half of it passes to its
    // parents. Pending ancestors are bits in two levels (one summary bit per
    // 64 words), so finding the next costs a few word scans.
    void walkUpFromSire(int sire)
    {
        m_sireAncestors.clear();
        m_u[std::size_t(sire)] = 1.0;
        mark(sire);
        for (int top = sire >> 12; top >= 0;) {
            const std::uint64_t summary = m_summary[std::size_t(top)];
            if (summary == 0) {
                --top;
                continue;
            }
            const int word = top * 64 + 63 - std::countl_zero(summary);
            const std::uint64_t bits = m_pending[std::size_t(word)];
            const int bit = 63 - std::countl_zero(bits);
            const std::uint64_t rest = bits & ~(std::uint64_t(1) << bit);
            m_pending[std::size_t(word)] = rest;
            if (rest == 0)
                m_summary[std::size_t(top)] = summary & ~(std::uint64_t(1) << (word & 63));
            const int k = word * 64 + bit;
            const double t = m_u[std::size_t(k)];
            double variance = 1.0;
            for (const int parent : {m_order.sireAt(k), m_order.damAt(k)}) {
                if (parent < 0)
                    continue;
                variance -= 0.25 * (1.0 + m_f[std::size_t(parent)]);
                m_u[std::size_t(parent)] += 0.5 * t;
                mark(parent);
            }
            m_u[std::size_t(k)] = t * variance;
            m_sireAncestors.push_back(k);
        }
    }

    // T u at every ancestor of the mates, oldest first.
    void passOverMates(const std::vector<int> &dams)
    {
        m_union.clear();
        int lowWord = int(m_inUnion.size()), highWord = -1;
        // Each ancestor is marked when first met, so it is stacked only once.
        auto meet = [&](int x) {
            std::uint64_t &word = m_inUnion[std::size_t(x >> 6)];
            const std::uint64_t bit = std::uint64_t(1) << (x & 63);
            if (word & bit)
                return;
            word |= bit;
            m_stack.push_back(x);
        };
        for (const int dam : dams) {
            meet(dam);
            while (!m_stack.empty()) {
                const int x = m_stack.back();
                m_stack.pop_back();
                lowWord = std::min(lowWord, x >> 6);
                highWord = std::max(highWord, x >> 6);
                const int sire = m_order.sireAt(x), dam2 = m_order.damAt(x);
                if (sire >= 0)
                    meet(sire);
                if (dam2 >= 0)
                    meet(dam2);
            }
        }
        for (int w = lowWord; w <= highWord; ++w) {
            for (std::uint64_t bits = m_inUnion[std::size_t(w)]; bits != 0; bits &= bits - 1) {
                const int x = w * 64 + std::countr_zero(bits);
                double tu = m_u[std::size_t(x)];
                for (const int parent : {m_order.sireAt(x), m_order.damAt(x)}) {
                    if (parent >= 0)
                        tu += 0.5 * m_tu[std::size_t(parent)];
                }
                m_tu[std::size_t(x)] = tu;
                m_union.push_back(x);
            }
            m_inUnion[std::size_t(w)] = 0;
        }
    }

    void mark(int position)
    {
        const int word = position >> 6;
        m_pending[std::size_t(word)] |= std::uint64_t(1) << (position & 63);
        m_summary[std::size_t(word >> 6)] |= std::uint64_t(1) << (word & 63);
    }

    const PedigreeOrder &m_order;
    const std::vector<double> &m_f;
    std::vector<double> m_u, m_tu; // 0 outside a family
    std::vector<std::uint64_t> m_pending, m_summary, m_inUnion;
    std::vector<int> m_sireAncestors, m_union, m_stack;
};

struct Mating
{
    int sire, dam, foal; // positions
    bool operator<(const Mating &o) const
    {
        return sire != o.sire ? sire < o.sire : (dam != o.dam ? dam < o.dam : foal < o.foal);
    }
};

} // namespace

HerdInbreeding::HerdInbreeding(const PedigreeGraph &graph, const PedigreeOrder &order)
    : m_f(std::size_t(graph.n()), kNone)
    , m_eg(std::size_t(graph.n()), kNone)
    , m_depth(std::size_t(graph.n()), -1)
{
    const int count = order.size();
    std::vector<double> f(std::size_t(count), 0.0);
    std::vector<double> eg(std::size_t(count), 0.0);
    std::vector<int> depth(std::size_t(count), 0);
    std::vector<Mating> matings;
    for (int i = 0; i < count; ++i) {
        const int s = order.sireAt(i), d = order.damAt(i);
        for (const int parent : {s, d}) {
            if (parent < 0)
                continue;
            eg[std::size_t(i)] += 0.5 * (1.0 + eg[std::size_t(parent)]);
            depth[std::size_t(i)] = std::max(depth[std::size_t(i)], 1 + depth[std::size_t(parent)]);
        }
        if (s >= 0 && d >= 0)
            matings.push_back({s, d, i});
    }

    // Families by the sire's generation height: the variances a family needs
    // are those of the sire's ancestors, whose parents' F came from families
    // of sires at least two heights lower, so the families of one height are
    // independent and share the work of the threads.
    std::sort(matings.begin(), matings.end(), [&depth](const Mating &a, const Mating &b) {
        const int ha = depth[std::size_t(a.sire)], hb = depth[std::size_t(b.sire)];
        return ha != hb ? ha < hb : a < b;
    });
    std::vector<std::pair<std::size_t, std::size_t>> families; // [begin, end) of one sire's matings
    for (std::size_t begin = 0; begin < matings.size();) {
        std::size_t end = begin;
        while (end < matings.size() && matings[end].sire == matings[begin].sire)
            ++end;
        families.emplace_back(begin, end);
        begin = end;
    }
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
    std::vector<std::unique_ptr<SireFamilies>> scratch;
    for (int t = 0; t < threads; ++t)
        scratch.push_back(std::make_unique<SireFamilies>(order, f));
    auto runFamily = [&](SireFamilies &work, std::size_t family, std::vector<int> &dams,
                         std::vector<double> &relationship) {
        const auto [begin, end] = families[family];
        dams.clear();
        for (std::size_t m = begin; m < end; ++m) {
            if (dams.empty() || dams.back() != matings[m].dam)
                dams.push_back(matings[m].dam);
        }
        work.relationships(matings[begin].sire, dams, relationship);
        std::size_t damIndex = 0;
        for (std::size_t m = begin; m < end; ++m) {
            if (matings[m].dam != dams[damIndex])
                ++damIndex;
            // Rounding can leave a hair below zero for unrelated parents.
            f[std::size_t(matings[m].foal)] = std::max(0.0, 0.5 * relationship[damIndex]);
        }
    };
    for (std::size_t levelBegin = 0; levelBegin < families.size();) {
        const int height = depth[std::size_t(matings[families[levelBegin].first].sire)];
        std::size_t levelEnd = levelBegin;
        while (levelEnd < families.size() && depth[std::size_t(matings[families[levelEnd].first].sire)] == height)
            ++levelEnd;
        std::atomic<std::size_t> next{levelBegin};
        auto worker = [&](int t) {
            std::vector<int> dams;
            std::vector<double> relationship;
            for (std::size_t family = next++; family < levelEnd; family = next++)
                runFamily(*scratch[std::size_t(t)], family, dams, relationship);
        };
        const int used = std::min(threads, int((levelEnd - levelBegin + kFamiliesPerThread - 1) / kFamiliesPerThread));
        std::vector<std::thread> pool;
        for (int t = 1; t < used; ++t)
            pool.emplace_back(worker, t);
        worker(0);
        for (std::thread &thread : pool)
            thread.join();
        levelBegin = levelEnd;
    }

    for (int i = 0; i < count; ++i) {
        const std::size_t node = std::size_t(order.nodes()[std::size_t(i)]);
        m_f[node] = f[std::size_t(i)];
        m_eg[node] = eg[std::size_t(i)];
        m_depth[node] = depth[std::size_t(i)];
    }
}

std::optional<double> HerdInbreeding::f(int node) const
{
    const double v = m_f[std::size_t(node)];
    return std::isnan(v) ? std::nullopt : std::optional(v);
}

std::optional<double> HerdInbreeding::equivalentGenerations(int node) const
{
    const double v = m_eg[std::size_t(node)];
    return std::isnan(v) ? std::nullopt : std::optional(v);
}

std::optional<int> HerdInbreeding::maxGeneration(int node) const
{
    const int v = m_depth[std::size_t(node)];
    return v < 0 ? std::nullopt : std::optional(v);
}

std::optional<double> HerdInbreeding::deltaF(int node) const
{
    const double f = m_f[std::size_t(node)];
    const double t = m_eg[std::size_t(node)];
    if (std::isnan(f) || std::isnan(t) || t <= 1.0)
        return std::nullopt;
    return 1.0 - std::pow(1.0 - f, 1.0 / (t - 1.0));
}

} // namespace sorvane
