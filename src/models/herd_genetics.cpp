/*
 * Computes the herd's genetic figures in the constructor: mean F and pedigree depth by birth year,
 * and a founder analysis for each of two groups of roster animals. Both analyses use the same
 * pedigree order and inbreeding values and differ in how members are picked, by birth year or by
 * name. The accessors then hand out the stored results.
 */
#include "models/herd_genetics.h"

#include "models/name_key.h"
#include "models/pedigree_cross_table.h"
#include "models/pedigree_graph.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>

namespace sorvane {

namespace {

std::vector<BirthYearTrend> trendByBirthYear(const PedigreeGraph &graph, const HerdInbreeding &inbreeding)
{
    struct Sums
    {
        int animals = 0;
        double f = 0, eg = 0;
    };
    std::map<int, Sums> byYear;
    QSet<int> counted;
    for (const PedigreeRosterEntry &entry : graph.roster()) {
        const auto f = inbreeding.f(entry.node);
        // A node listed twice in the roster counts once, under the year of its first entry that
        // has one.
        if (!entry.born || !f || counted.contains(entry.node))
            continue;
        counted.insert(entry.node);
        Sums &sums = byYear[*entry.born];
        ++sums.animals;
        sums.f += *f;
        // Read without a check because HerdInbreeding fills F and equivalent generations for the
        // same nodes, so a known F implies both.
        sums.eg += *inbreeding.equivalentGenerations(entry.node);
    }
    std::vector<BirthYearTrend> result;
    // The map yields the years in ascending order, and a year exists in it only once an animal was
    // added, so the divisor is at least 1.
    for (const auto &[year, sums] : byYear)
        result.push_back({year, sums.animals, sums.f / sums.animals, sums.eg / sums.animals});
    return result;
}

} // namespace

HerdGenetics::HerdGenetics(const PedigreeGraph &graph, const QStringList &genotypedNames)
    : m_order(graph)
    , m_inbreeding(graph, m_order)
    , m_trend(trendByBirthYear(graph, m_inbreeding))
{
    // Done in the body because recentMembers writes m_recentFrom and m_recentTo, which are
    // declared after m_recent: from the initialiser list, their own construction would follow and
    // clear them.
    m_recent =
        analyseFounders(graph, m_order, m_inbreeding, recentMembers(graph, kRecentYears, &m_recentFrom, &m_recentTo));
    m_genotyped = analyseFounders(graph, m_order, m_inbreeding, genotypedMembers(graph, genotypedNames));
}

const FounderAnalysis &HerdGenetics::analysis(ReferencePopulation population) const
{
    return population == ReferencePopulation::genotypedHerd ? m_genotyped : m_recent;
}

std::vector<int> HerdGenetics::recentMembers(const PedigreeGraph &graph, int years, std::optional<int> *from,
                                             std::optional<int> *to)
{
    // The records end with the last foal crop, so the last years are counted
    // back from it and not from the clock: the figures stay the same for the
    // same data.
    std::optional<int> last;
    for (const PedigreeRosterEntry &entry : graph.roster()) {
        if (entry.born && (!last || *entry.born > *last))
            last = entry.born;
    }
    std::vector<int> members;
    // Without birth years, from and to are left as the caller set them.
    if (!last)
        return members;
    // Both end years belong to the span: with 2023 as the last year and 10 years, first is 2014.
    const int first = *last - years + 1;
    for (const PedigreeRosterEntry &entry : graph.roster()) {
        if (entry.born && *entry.born >= first)
            members.push_back(entry.node);
    }
    if (from)
        *from = first;
    if (to)
        *to = last;
    return members;
}

std::vector<int> HerdGenetics::genotypedMembers(const PedigreeGraph &graph, const QStringList &names)
{
    QHash<QString, int> rosterNodes;
    // When two roster names give the same key, the later entry replaces the earlier one.
    for (const PedigreeRosterEntry &entry : graph.roster())
        rosterNodes.insert(nameKey(graph.name(entry.node)), entry.node);
    std::vector<int> members;
    for (const QString &name : names) {
        const auto it = rosterNodes.constFind(nameKey(name));
        if (it != rosterNodes.cend())
            members.push_back(*it);
    }
    return members;
}

} // namespace sorvane
