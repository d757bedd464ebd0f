// Reading pedigree_graph.json in one streaming pass. The file stores per-node
// data column by column; each column is converted as it is met, type problems
// are remembered, and the checks then run in the order the format defines, so
// the first failing check gives the message whatever the key order in the file.

#include "models/pedigree_graph.h"

#include "data/data_error.h"
#include "data/json_stream.h"

#include <algorithm>
#include <cmath>

namespace sorvane {

namespace {

using namespace json::stream;

constexpr std::string_view kFile = "pedigree_graph.json";
constexpr char kFormat[] = "pedigree_graph/1";

// What one array key of the file gave.
struct ColumnRead
{
    bool seen = false; // the key was met (later duplicates are ignored)
    std::string typeError; // set when the value was neither an array nor null
    std::int64_t length = 0; // elements read
};

struct RosterDraft
{
    ColumnRead idx, f, eg, maxGen, xid;
    std::vector<int> nodes;
    std::vector<std::optional<double>> fs, egs;
    std::vector<std::optional<int>> maxGens;
    std::vector<std::optional<QString>> xids;
};

struct GraphDraft
{
    std::int64_t textSize = 0;
    std::optional<QString> format; // text form; none when the key is missing
    bool nSeen = false;
    std::int64_t n = 0;
    ColumnRead id, name, born, sire, dam, flags;
    bool sexSeen = false;
    QString sex;
    bool founderSeen = false;
    bool rosterSeen = false;
    std::string rosterTypeError;
    bool sourceSeen = false;
    std::string sourceTypeError;
    std::optional<QString> backboneBuild;
    PedigreeGraph::Columns columns;
    RosterDraft roster;
};

std::string where(std::string_view key)
{
    return std::string(kFile) + "." + std::string(key);
}

// Iterates an array value, or notes why it is not one. Null counts as empty.
template<class Visit>
void readColumn(od::value &value, std::string_view key, ColumnRead &column, Visit visit)
{
    if (column.seen)
        return;
    column.seen = true;
    const od::json_type type = typeOf(value, kFile);
    if (type == od::json_type::null)
        return;
    if (type != od::json_type::array) {
        column.typeError = expectedMessage(where(key), "an array", value, kFile);
        return;
    }
    od::array array = take(value.get_array(), kFile);
    for (auto element : array) {
        od::value v = take(std::move(element), kFile);
        visit(v);
        ++column.length;
    }
}

// A number truncated to a 32-bit integer; fallback for any other kind.
// outOfRange is used when a number does not fit.
qint32 intOr(od::value &v, qint32 fallback, qint32 outOfRange)
{
    const auto number = numberOrNone(v, kFile);
    if (!number)
        return fallback;
    return truncatedToInt(*number).value_or(outOfRange);
}

void readRoster(od::value &value, GraphDraft &d)
{
    if (d.rosterSeen)
        return;
    d.rosterSeen = true;
    const od::json_type type = typeOf(value, kFile);
    if (type == od::json_type::null)
        return;
    if (type != od::json_type::object) {
        d.rosterTypeError = expectedMessage(where("roster"), "an object", value, kFile);
        return;
    }
    RosterDraft &r = d.roster;
    od::object object = take(value.get_object(), kFile);
    for (auto member : object) {
        od::field field = take(std::move(member), kFile);
        const std::string_view key = take(field.unescaped_key(), kFile);
        od::value v = field.value();
        if (key == "idx") {
            readColumn(v, "roster.idx", r.idx, [&](od::value &e) { r.nodes.push_back(intOr(e, -1, -1)); });
        } else if (key == "f") {
            readColumn(v, "roster.f", r.f, [&](od::value &e) { r.fs.push_back(numberOrNone(e, kFile)); });
        } else if (key == "eg") {
            readColumn(v, "roster.eg", r.eg, [&](od::value &e) { r.egs.push_back(numberOrNone(e, kFile)); });
        } else if (key == "max_gen") {
            readColumn(v, "roster.max_gen", r.maxGen, [&](od::value &e) {
                const auto number = numberOrNone(e, kFile);
                r.maxGens.push_back(number ? truncatedToInt(*number) : std::nullopt);
            });
        } else if (key == "xid") {
            readColumn(v, "roster.xid", r.xid, [&](od::value &e) {
                if (typeOf(e, kFile) == od::json_type::null)
                    r.xids.emplace_back();
                else
                    r.xids.emplace_back(textForm(e, kFile));
            });
        }
    }
}

void readSource(od::value &value, GraphDraft &d)
{
    if (d.sourceSeen)
        return;
    d.sourceSeen = true;
    const od::json_type type = typeOf(value, kFile);
    if (type == od::json_type::null)
        return;
    if (type != od::json_type::object) {
        d.sourceTypeError = expectedMessage(where("source"), "an object", value, kFile);
        return;
    }
    od::object object = take(value.get_object(), kFile);
    bool seen = false;
    for (auto member : object) {
        od::field field = take(std::move(member), kFile);
        if (take(field.unescaped_key(), kFile) != "backbone_build" || seen)
            continue;
        seen = true;
        od::value v = field.value();
        if (typeOf(v, kFile) != od::json_type::null)
            d.backboneBuild = textForm(v, kFile);
    }
}

void readFounders(od::value &value, GraphDraft &d)
{
    if (d.founderSeen)
        return;
    d.founderSeen = true;
    if (typeOf(value, kFile) != od::json_type::object)
        return; // anything but an object is ignored
    od::object object = take(value.get_object(), kFile);
    for (auto member : object) {
        od::field field = take(std::move(member), kFile);
        const std::string_view key = take(field.unescaped_key(), kFile);
        bool ok = false;
        const int node = QByteArray(key.data(), qsizetype(key.size())).trimmed().toInt(&ok);
        od::value v = field.value();
        if (!ok || typeOf(v, kFile) == od::json_type::null)
            continue;
        d.columns.founder.insert(node, textForm(v, kFile)); // a later entry for a node replaces an earlier one
    }
}

void readField(std::string_view key, od::value &v, GraphDraft &d)
{
    PedigreeGraph::Columns &c = d.columns;
    if (key == "format") {
        if (!d.format)
            d.format = textForm(v, kFile);
    } else if (key == "n") {
        if (!d.nSeen) {
            d.nSeen = true;
            if (const auto number = numberOrNone(v, kFile))
                d.n = std::int64_t(std::clamp(std::trunc(*number), -1e15, 1e15));
            // n usually comes first: size the columns once. A node takes at
            // least two characters of text per column, which bounds a damaged n.
            const std::size_t nodes = std::size_t(std::clamp<std::int64_t>(d.n, 0, d.textSize / 2));
            for (auto *column : {&c.born, &c.sire, &c.dam, &c.flags})
                column->reserve(nodes);
            c.nameEnd.reserve(nodes);
        }
    } else if (key == "id") {
        readColumn(v, key, d.id, [](od::value &) {}); // counted, not used
    } else if (key == "name") {
        readColumn(v, key, d.name, [&](od::value &e) {
            if (typeOf(e, kFile) != od::json_type::null)
                appendTextForm(c.nameText, e, kFile);
            c.nameEnd.push_back(quint32(c.nameText.size()));
        });
    } else if (key == "born") {
        readColumn(v, key, d.born, [&](od::value &e) {
            c.born.push_back(intOr(e, PedigreeGraph::kUnknownYear, PedigreeGraph::kUnknownYear));
        });
    } else if (key == "sire" || key == "dam") {
        // A number that does not fit keeps a value the parent check rejects.
        auto &column = key == "sire" ? c.sire : c.dam;
        readColumn(v, key, key == "sire" ? d.sire : d.dam,
                   [&](od::value &e) { column.push_back(intOr(e, -1, std::numeric_limits<qint32>::min())); });
    } else if (key == "flags") {
        readColumn(v, key, d.flags, [&](od::value &e) { c.flags.push_back(intOr(e, 0, 0)); });
    } else if (key == "sex") {
        if (!d.sexSeen) {
            d.sexSeen = true;
            if (typeOf(v, kFile) != od::json_type::null)
                d.sex = textForm(v, kFile);
        }
    } else if (key == "founder") {
        readFounders(v, d);
    } else if (key == "roster") {
        readRoster(v, d);
    } else if (key == "source") {
        readSource(v, d);
    }
    // generated_utc and unknown keys are skipped.
}

[[noreturn]] void fail(const std::string &message)
{
    throw DataFormatError(std::string(kFile) + ": " + message);
}

void checkColumn(const ColumnRead &column, std::string_view key, std::int64_t n)
{
    if (!column.typeError.empty())
        throw DataFormatError(column.typeError);
    if (column.length != n)
        fail(std::string(key) + " has " + std::to_string(column.length) + " != " + std::to_string(n));
}

std::vector<PedigreeRosterEntry> buildRoster(const RosterDraft &r, const PedigreeGraph::Columns &c, int n)
{
    for (const auto *column : {&r.idx, &r.f, &r.eg, &r.maxGen, &r.xid}) {
        if (!column->typeError.empty())
            throw DataFormatError(column->typeError);
    }
    const std::int64_t rows = r.idx.length;
    if (r.f.length != rows || r.eg.length != rows || r.maxGen.length != rows || r.xid.length != rows)
        fail("roster arrays differ");
    std::vector<PedigreeRosterEntry> roster;
    roster.reserve(std::size_t(rows));
    for (std::size_t i = 0; i < std::size_t(rows); ++i) {
        const int node = r.nodes[i];
        if (node < 0 || node >= n)
            continue; // a row naming no node is dropped silently
        const quint32 begin = node == 0 ? 0 : c.nameEnd[std::size_t(node) - 1];
        PedigreeRosterEntry e;
        e.node = node;
        e.name = QString::fromUtf8(c.nameText.constData() + begin, qsizetype(c.nameEnd[std::size_t(node)] - begin));
        if (c.born[std::size_t(node)] != PedigreeGraph::kUnknownYear)
            e.born = c.born[std::size_t(node)];
        e.f = r.fs[i];
        e.eg = r.egs[i];
        e.maxGen = r.maxGens[i];
        e.xid = r.xids[i];
        roster.push_back(std::move(e));
    }
    return roster;
}

} // namespace

PedigreeGraph PedigreeGraph::fromJson(QByteArray jsonText)
{
    StreamDocument document(std::move(jsonText), kFile);
    if (document.rootType() != od::json_type::object)
        document.failRootExpected("an object");
    GraphDraft d;
    d.textSize = document.textSize();
    od::object root = take(document.document().get_object(), kFile);
    for (auto member : root) {
        od::field field = take(std::move(member), kFile);
        const std::string_view key = take(field.unescaped_key(), kFile);
        od::value value = field.value();
        readField(key, value, d);
    }
    document.requireEnd();

    if (d.format != QLatin1StringView(kFormat))
        fail("format " + d.format.value_or(QStringLiteral("null")).toStdString());
    const std::int64_t n = d.n;
    if (n == 0)
        return PedigreeGraph();
    checkColumn(d.id, "id", n);
    checkColumn(d.name, "name", n);
    checkColumn(d.born, "born", n);
    checkColumn(d.sire, "sire", n);
    checkColumn(d.dam, "dam", n);
    checkColumn(d.flags, "flags", n);
    if (d.sex.size() != n)
        fail("sex has " + std::to_string(d.sex.size()) + " != " + std::to_string(n));

    Columns &c = d.columns;
    for (std::int64_t i = 0; i < n; ++i) {
        const qint32 s = c.sire[std::size_t(i)];
        const qint32 m = c.dam[std::size_t(i)];
        if (s < -1 || s >= n || m < -1 || m >= n || s == i || m == i)
            fail("bad parent index at " + std::to_string(i));
    }
    if (!d.rosterTypeError.empty())
        throw DataFormatError(d.rosterTypeError);
    c.roster = buildRoster(d.roster, c, int(n));
    if (!d.sourceTypeError.empty())
        throw DataFormatError(d.sourceTypeError);
    c.backboneBuild = d.backboneBuild;
    c.sex = d.sex;
    return PedigreeGraph(std::move(c));
}

} // namespace sorvane
