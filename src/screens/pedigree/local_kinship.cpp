/*
 * Computes kinship for pairs given as graph nodes or as names. Names go through nodeOf, which
 * fills two lookup tables on first use, one from the roster and one from the whole graph, and the
 * nodes found go on to forPair. forPair makes its calculator when first needed and passes on only
 * results that have a value.
 */
#include "screens/pedigree/local_kinship.h"

#include "models/name_key.h"
#include "models/pedigree_cross_table.h"
#include "models/pedigree_graph.h"

namespace sorvane {

namespace {

// Records node under key; a second, different node makes the key ambiguous.
void remember(QHash<QString, int> &index, const QString &key, int node)
{
    // The stored -1 differs from every node, so a third animal under the same key leaves it
    // ambiguous.
    const auto it = index.constFind(key);
    if (it == index.cend())
        index.insert(key, node);
    else if (*it != node)
        index[key] = -1;
}

} // namespace

LocalKinship::LocalKinship(const PedigreeGraph &graph)
    : m_graph(graph)
{
}

LocalKinship::~LocalKinship() = default;

std::optional<PedigreeCoefficient> LocalKinship::forPair(int sireNode, int damNode)
{
    if (!m_graph.contains(sireNode) || !m_graph.contains(damNode))
        return std::nullopt;
    if (!m_calculator)
        m_calculator = std::make_unique<KinshipCalculator>(m_graph);
    PedigreeCoefficient coefficient = m_calculator->kinship(sireNode, damNode);
    if (coefficient.pedigreeLoop || !coefficient.value)
        return std::nullopt;
    return coefficient;
}

std::optional<PedigreeCoefficient> LocalKinship::forNames(const QString &stallionName, const QString &mareName)
{
    return forPair(nodeOf(stallionName), nodeOf(mareName));
}

int LocalKinship::nodeOf(const QString &name)
{
    indexNames();
    const QString key = nameKey(name);
    // A roster hit is final: if the name is ambiguous there, -1 is returned and the graph's table
    // is not consulted.
    if (const auto it = m_rosterNodes.constFind(key); it != m_rosterNodes.cend())
        return *it;
    return m_graphNodes.value(key, -1);
}

void LocalKinship::indexNames()
{
    if (m_indexed)
        return;
    m_indexed = true;
    for (const PedigreeRosterEntry &entry : m_graph.roster())
        remember(m_rosterNodes, nameKey(entry.name), entry.node);
    for (int node = 0; node < m_graph.n(); ++node)
        remember(m_graphNodes, nameKey(m_graph.name(node)), node);
}

} // namespace sorvane
