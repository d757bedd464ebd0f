/*
 * Holds a pedigree as parallel per-node columns and answers lookups by node number. Nodes are
 * appended to Columns first; the PedigreeGraph constructor then takes the columns over, checks
 * them against each other and builds the roster lookup. The accessors index the columns directly
 * and rely on those checks and on a node number in range. An AncestorMap has to be sealed before
 * find can see its entries. slotsFor lays out a tree that completenessByGen then measures.
 */
#include "models/pedigree_graph.h"

#include "json/data_error.h"

namespace sorvane {

QString PedigreeRosterEntry::label() const
{
    return born ? name + QStringLiteral(" (") + QString::number(*born) + u')' : name;
}

QString PedigreeCommonAncestor::notation() const
{
    return QString::number(sireGen) + u'x' + QString::number(damGen);
}

// Binary search in the sorted lookup, which stays empty until seal has run. The pointer refers
// into the map's own entries.
const AncestorHit *AncestorMap::find(int node) const
{
    const auto it = std::lower_bound(m_byNode.begin(), m_byNode.end(), node,
                                     [](const std::pair<int, int> &e, int key) { return e.first < key; });
    if (it == m_byNode.end() || it->first != node)
        return nullptr;
    return &m_entries[std::size_t(it->second)].hit;
}

// Sorts a separate list of node and position, so the entries keep their order of discovery. Nodes
// 7, 2, 5 give the lookup (2,1), (5,2), (7,0).
void AncestorMap::seal()
{
    m_byNode.resize(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_byNode[i] = {m_entries[i].node, int(i)};
    std::sort(m_byNode.begin(), m_byNode.end());
}

// Parents are stored unchecked, so they may refer to nodes appended later. For the names "Ada" and
// "Bo" nameEnd becomes 3 and 5, counted in UTF-8 bytes.
void PedigreeGraph::Columns::append(QStringView name, std::optional<int> bornYear, int sireNode, int damNode,
                                    int nodeFlags, QChar sexCode)
{
    nameText.append(name.toUtf8());
    nameEnd.push_back(quint32(nameText.size()));
    born.push_back(bornYear.value_or(kUnknownYear));
    sire.push_back(sireNode);
    dam.push_back(damNode);
    flags.push_back(nodeFlags);
    sex.append(sexCode);
}

PedigreeGraph::PedigreeGraph(Columns columns)
    : m_c(std::move(columns))
{
    const std::size_t count = m_c.sire.size();
    // The last name must end exactly where the text ends. The count test comes first because
    // back() must not be called on an empty vector.
    if (m_c.nameEnd.size() != count || m_c.born.size() != count || m_c.dam.size() != count || m_c.flags.size() != count
        || std::size_t(m_c.sex.size()) != count || (count > 0 && m_c.nameEnd.back() != quint32(m_c.nameText.size())))
        throw DataFormatError("pedigree graph: per-node columns of unequal length");
    // Rejects a node that is its own parent, but not longer cycles, so any walk up the graph needs
    // its own limit.
    for (std::size_t i = 0; i < count; ++i) {
        for (const qint32 parent : {m_c.sire[i], m_c.dam[i]}) {
            if (parent < -1 || parent >= qint32(count) || parent == qint32(i))
                throw DataFormatError("pedigree graph: bad parent index at " + std::to_string(i));
        }
    }
    m_rosterIndex.reserve(qsizetype(m_c.roster.size()));
    for (std::size_t i = 0; i < m_c.roster.size(); ++i) {
        const int node = m_c.roster[i].node;
        if (!contains(node))
            throw DataFormatError("pedigree graph: roster row " + std::to_string(i) + " names no node");
        m_rosterIndex.insert(node, int(i)); // a later row replaces an earlier one
    }
    // The names do not grow any more, so the spare room left by appending is given back.
    m_c.nameText.squeeze();
}

const PedigreeGraph &PedigreeGraph::empty()
{
    static const PedigreeGraph graph;
    return graph;
}

// A name starts where the previous one ends; with ends 3 and 5, node 1 is bytes 3 to 4.
QString PedigreeGraph::name(int node) const
{
    const quint32 begin = node == 0 ? 0 : m_c.nameEnd[std::size_t(node) - 1];
    const quint32 end = m_c.nameEnd[std::size_t(node)];
    return QString::fromUtf8(m_c.nameText.constData() + begin, qsizetype(end - begin));
}

std::optional<int> PedigreeGraph::born(int node) const
{
    const qint32 year = m_c.born[std::size_t(node)];
    return year == kUnknownYear ? std::nullopt : std::optional<int>(year);
}

std::optional<QString> PedigreeGraph::founder(int node) const
{
    const auto it = m_c.founder.constFind(node);
    return it == m_c.founder.cend() ? std::nullopt : std::optional<QString>(*it);
}

const PedigreeRosterEntry *PedigreeGraph::rosterByNode(int node) const
{
    const auto it = m_rosterIndex.constFind(node);
    return it == m_rosterIndex.cend() ? nullptr : &m_c.roster[std::size_t(*it)];
}

std::array<int, 32> PedigreeGraph::slotsFor(SlotRoots roots) const
{
    const auto valid = [this](int node) { return contains(node) ? node : -1; };
    std::array<int, 32> s;
    s.fill(-1);
    // A negative focal means a prospective mating, and slot 1 stays -1. A focal beyond the last
    // node leaves the whole tree empty.
    if (roots.focal < 0) {
        s[2] = valid(roots.sireRoot);
        s[3] = valid(roots.damRoot);
    } else if (contains(roots.focal)) {
        s[1] = roots.focal;
        s[2] = sire(roots.focal);
        s[3] = dam(roots.focal);
    }
    // Ascending order fills each slot before its own parents are looked up. Slot 5 puts its sire
    // in 10 and its dam in 11, and slot 15 reaches the last slot, 31.
    for (std::size_t i = 2; i < 16; ++i) {
        if (s[i] >= 0) {
            s[2 * i] = sire(s[i]);
            s[2 * i + 1] = dam(s[i]);
        }
    }
    return s;
}

// Generation g occupies slots 2^g to 2^(g+1) - 1. For g = 3 these are 8 to 15, and six filled
// slots give 0.75. An ancestor standing in two slots counts twice.
std::array<double, 4> PedigreeGraph::completenessByGen(const std::array<int, 32> &tree)
{
    std::array<double, 4> shares{};
    for (int g = 1; g <= 4; ++g) {
        int filled = 0;
        for (int i = 1 << g; i < (2 << g); ++i)
            filled += tree[std::size_t(i)] >= 0;
        shares[std::size_t(g - 1)] = double(filled) / double(1 << g);
    }
    return shares;
}

} // namespace sorvane
