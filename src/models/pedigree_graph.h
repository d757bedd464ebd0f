#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace sorvane {

// A roster row: an animal of the graph with the statistics of the upstream
// pedigree pipeline and its identifier in the pedigree crosses table.
struct PedigreeRosterEntry
{
    int node = -1;
    QString name;
    std::optional<int> born;
    std::optional<double> f; // pedigree inbreeding F, a fraction
    std::optional<double> eg; // equivalent generations
    std::optional<int> maxGen; // deepest traced generation
    std::optional<QString> xid;

    // "Name (1998)", or the name alone without a birth year.
    QString label() const;
};

// Where an ancestor search first met a node, and by how many paths.
struct AncestorHit
{
    int generation = 0;
    double paths = 0;
};

// The result of an ancestor search: nodes in order of first discovery, with a
// lookup by node.
class AncestorMap
{
public:
    struct Entry
    {
        int node;
        AncestorHit hit;
    };

    const std::vector<Entry> &entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.empty(); }
    const AncestorHit *find(int node) const;
    bool contains(int node) const { return find(node) != nullptr; }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    friend class PedigreeGraph;
    void seal(); // builds the lookup once the entries are complete

    std::vector<Entry> m_entries;
    std::vector<std::pair<int, int>> m_byNode; // (node, entry index), sorted by node
};

// One common ancestor of a sire and a dam.
struct PedigreeCommonAncestor
{
    int node = -1;
    QString name;
    int sireGen = 0; // the sire itself is 1, its parents 2, …
    int damGen = 0;
    double paths = 0; // paths on both sides together
    bool offChart = false; // beyond the four generations the tree draws on a side
    bool direct = false; // reached from both sides without passing another common ancestor

    // "3x4": sire generation, "x", dam generation.
    QString notation() const;
};

// The nodes of a four-generation tree: the animal (or a prospective mating).
struct SlotRoots
{
    int focal = -1;
    int sireRoot = -1;
    int damRoot = -1;
};

// The known pedigree of the breeder's animals and all their recorded
// ancestors. Per-node data lives in flat arrays indexed by node number, names
// in one UTF-8 block, so 200,000 nodes cost a few megabytes. Immutable once
// built; every walk is bounded by a generation limit, so a cycle in the data
// cannot make a query run forever.
class PedigreeGraph
{
public:
    static constexpr int kCloneFlag = 1;
    static constexpr int kEmbryoTransferFlag = 2; // the "T/E" mark
    static constexpr int kSearchGuard = 500000;

    // Everything a graph is built from.
    struct Columns
    {
        QByteArray nameText; // all names, UTF-8, back to back
        std::vector<quint32> nameEnd; // end of node i's name in nameText
        std::vector<qint32> born; // kUnknownYear when unknown
        std::vector<qint32> sire; // -1 when unknown
        std::vector<qint32> dam;
        std::vector<qint32> flags;
        QString sex; // one character per node: M, F, anything else unknown
        QHash<int, QString> founder;
        std::vector<PedigreeRosterEntry> roster;
        std::optional<QString> backboneBuild;

        // Appends one node; sex defaults to unknown.
        void append(QStringView name, std::optional<int> bornYear, int sireNode, int damNode, int nodeFlags = 0,
                    QChar sexCode = u'?');
    };
    static constexpr qint32 kUnknownYear = std::numeric_limits<qint32>::min();

    PedigreeGraph() = default;
    // Checks the invariants (equal lengths, parents in range and not the node
    // itself; DataFormatError otherwise) and builds the roster lookup.
    explicit PedigreeGraph(Columns columns);

    // The one shared empty graph.
    static const PedigreeGraph &empty();
    // Reads pedigree_graph.json; throws DataFormatError with the file's own
    // messages (format, array lengths, parent indexes, roster lengths).
    static PedigreeGraph fromJson(QByteArray jsonText);

    int n() const { return int(m_c.sire.size()); }
    bool isEmpty() const { return n() == 0; }
    bool contains(int node) const { return node >= 0 && node < n(); }

    // Per node; node must be in 0 … n-1.
    QString name(int node) const;
    std::optional<int> born(int node) const;
    int sire(int node) const { return m_c.sire[std::size_t(node)]; }
    int dam(int node) const { return m_c.dam[std::size_t(node)]; }
    int flags(int node) const { return m_c.flags[std::size_t(node)]; }
    bool isClone(int node) const { return flags(node) & kCloneFlag; }
    bool isEmbryoTransfer(int node) const { return flags(node) & kEmbryoTransferFlag; }
    QChar sex(int node) const { return m_c.sex[node]; }
    const QString &sexCodes() const { return m_c.sex; }
    // For a clone, the founder animal it is a clone of.
    std::optional<QString> founder(int node) const;
    const QHash<int, QString> &founders() const { return m_c.founder; }

    const std::vector<PedigreeRosterEntry> &roster() const { return m_c.roster; }
    // The last roster row of the node, or null.
    const PedigreeRosterEntry *rosterByNode(int node) const;
    const std::optional<QString> &backboneBuild() const { return m_c.backboneBuild; }

    // Ancestors of start up to maxGen generations back, in order of first
    // discovery, each with the generation where it first appears and the
    // number of distinct paths to it. Empty for a start outside the graph.
    // Throws DataStateError "ancestor search exploded at generation g" when a
    // generation holds more than kSearchGuard nodes.
    AncestorMap ancestors(int start, int maxGen) const;

    // Common ancestors of a prospective sire and dam, direct ones first, then
    // by sire generation, dam generation, paths (most first) and name.
    std::vector<PedigreeCommonAncestor> commonAncestors(int sire, int dam) const;

    // The members of common reached from root without passing through another
    // member (the root counts when it is one), at most 12 generations back.
    QSet<int> directCommon(int root, const QSet<int> &common) const;

    // ("slots" is taken by a Qt keyword macro.)
    // The 32 slots of a four-generation tree: slot 1 the focal animal (-1 for
    // a prospective foal), slots 2i and 2i+1 the sire and dam of slot i.
    std::array<int, 32> slotsFor(SlotRoots roots) const;
    // For generations 1 to 4, the share of their slots that hold a node.
    static std::array<double, 4> completenessByGen(const std::array<int, 32> &tree);

private:
    // One parent of a mating: the parent itself at generation 1 and its
    // ancestors 11 generations back, generations counted from the foal.
    AncestorMap side(int parent) const;
    template<class IsCommon>
    std::vector<int> directCommonWhere(int root, IsCommon isCommon) const;

    Columns m_c;
    QHash<int, int> m_rosterIndex; // node → index of its last roster row
};

} // namespace sorvane
