// Reading pedigree_graph.json in one streaming pass. The file stores per-node
// data column by column; each column is converted as it is met, type problems
// are remembered, and the checks then run in the order the format defines, so
// the first failing check gives the message whatever the key order in the file.
// Every value met is read or checked token by token (skip()): a malformed
// token anywhere, also in a key the reader ignores, makes the file unavailable
// with the element and key where it stands.

#include "models/pedigree_graph.h"

#include "json/data_error.h"
#include "json/json_stream.h"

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
    bool nGiven = false; // a number; a missing or null n counts as 0
    std::string nTypeError; // set when n was neither a number nor null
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
// A later value for the same key is checked and otherwise ignored.
template<class Visit>
void readColumn(od::value &value, StreamDocument &doc, std::string_view key, ColumnRead &column, Visit visit)
{
    if (column.seen)
        return skip(value, doc);
    column.seen = true;
    placed([&] { return where(key); },
           [&] {
               if (takeNull(value, doc))
                   return;
               if (typeOf(value, doc) != od::json_type::array) {
                   column.typeError = expectedMessage(where(key), "an array", value, doc);
                   return;
               }
               for (auto element : take(value.get_array(), doc)) {
                   od::value v = take(std::move(element), doc);
                   placed([&] { return where(key) + "[" + std::to_string(column.length) + "]"; }, [&] { visit(v); });
                   ++column.length;
               }
           });
}

// A number truncated to a 32-bit integer; fallback for any other kind.
// outOfRange is used when a number does not fit.
qint32 intOr(od::value &v, StreamDocument &doc, qint32 fallback, qint32 outOfRange)
{
    const auto number = numberOrNone(v, doc);
    if (!number)
        return fallback;
    return truncatedToInt(*number).value_or(outOfRange);
}

void readRoster(od::value &value, StreamDocument &doc, GraphDraft &d)
{
    if (d.rosterSeen)
        return skip(value, doc);
    d.rosterSeen = true;
    if (takeNull(value, doc))
        return;
    if (typeOf(value, doc) != od::json_type::object) {
        d.rosterTypeError = expectedMessage(where("roster"), "an object", value, doc);
        return;
    }
    RosterDraft &r = d.roster;
    for (auto member : take(value.get_object(), doc)) {
        od::field field = take(std::move(member), doc);
        const std::string_view key = memberName(field, doc);
        od::value v = field.value();
        if (key == "idx") {
            readColumn(v, doc, "roster.idx", r.idx, [&](od::value &e) { r.nodes.push_back(intOr(e, doc, -1, -1)); });
        } else if (key == "f") {
            readColumn(v, doc, "roster.f", r.f, [&](od::value &e) { r.fs.push_back(numberOrNone(e, doc)); });
        } else if (key == "eg") {
            readColumn(v, doc, "roster.eg", r.eg, [&](od::value &e) { r.egs.push_back(numberOrNone(e, doc)); });
        } else if (key == "max_gen") {
            readColumn(v, doc, "roster.max_gen", r.maxGen, [&](od::value &e) {
                const auto number = numberOrNone(e, doc);
                r.maxGens.push_back(number ? truncatedToInt(*number) : std::nullopt);
            });
        } else if (key == "xid") {
            readColumn(v, doc, "roster.xid", r.xid, [&](od::value &e) {
                if (takeNull(e, doc))
                    r.xids.emplace_back();
                else
                    r.xids.emplace_back(textForm(e, doc));
            });
        } else {
            placed([&] { return where("roster.") + std::string(key); }, [&] { skip(v, doc); });
        }
    }
}

void readSource(od::value &value, StreamDocument &doc, GraphDraft &d)
{
    if (d.sourceSeen)
        return skip(value, doc);
    d.sourceSeen = true;
    if (takeNull(value, doc))
        return;
    if (typeOf(value, doc) != od::json_type::object) {
        d.sourceTypeError = expectedMessage(where("source"), "an object", value, doc);
        return;
    }
    bool seen = false;
    for (auto member : take(value.get_object(), doc)) {
        od::field field = take(std::move(member), doc);
        const std::string_view key = memberName(field, doc);
        od::value v = field.value();
        placed([&] { return where("source.") + std::string(key); },
               [&] {
                   if (key != "backbone_build" || seen)
                       return skip(v, doc);
                   seen = true;
                   if (!takeNull(v, doc))
                       d.backboneBuild = textForm(v, doc);
               });
    }
}

void readFounders(od::value &value, StreamDocument &doc, GraphDraft &d)
{
    if (d.founderSeen || typeOf(value, doc) != od::json_type::object)
        return skip(value, doc); // anything but an object is ignored
    d.founderSeen = true;
    for (auto member : take(value.get_object(), doc)) {
        od::field field = take(std::move(member), doc);
        const std::string_view key = memberName(field, doc);
        od::value v = field.value();
        placed([&] { return where("founder[\"") + std::string(key) + "\"]"; },
               [&] {
                   bool ok = false;
                   const int node = QByteArray(key.data(), qsizetype(key.size())).trimmed().toInt(&ok);
                   if (!ok || takeNull(v, doc))
                       return skip(v, doc);
                   d.columns.founder.insert(node, textForm(v, doc)); // a later entry for a node replaces an earlier one
               });
    }
}

void readField(std::string_view key, od::value &v, StreamDocument &doc, GraphDraft &d)
{
    PedigreeGraph::Columns &c = d.columns;
    if (key == "format") {
        if (d.format)
            return skip(v, doc);
        d.format = textForm(v, doc);
    } else if (key == "n") {
        if (d.nSeen) {
            skip(v, doc);
        } else {
            d.nSeen = true;
            if (takeNull(v, doc))
                return;
            if (typeOf(v, doc) != od::json_type::number) {
                d.nTypeError = expectedMessage(where(key), "a number", v, doc);
                return;
            }
            d.nGiven = true;
            d.n = std::int64_t(std::clamp(std::trunc(*numberOrNone(v, doc)), -1e15, 1e15));
            // n usually comes first: size the columns once. A node takes at
            // least two characters of text per column, which bounds a damaged n.
            const std::size_t nodes = std::size_t(std::clamp<std::int64_t>(d.n, 0, d.textSize / 2));
            for (auto *column : {&c.born, &c.sire, &c.dam, &c.flags})
                column->reserve(nodes);
            c.nameEnd.reserve(nodes);
        }
    } else if (key == "id") {
        readColumn(v, doc, key, d.id, [&](od::value &e) { skip(e, doc); }); // counted, not used
    } else if (key == "name") {
        readColumn(v, doc, key, d.name, [&](od::value &e) {
            if (!takeNull(e, doc))
                appendTextForm(c.nameText, e, doc);
            c.nameEnd.push_back(quint32(c.nameText.size()));
        });
    } else if (key == "born") {
        readColumn(v, doc, key, d.born, [&](od::value &e) {
            c.born.push_back(intOr(e, doc, PedigreeGraph::kUnknownYear, PedigreeGraph::kUnknownYear));
        });
    } else if (key == "sire" || key == "dam") {
        // A number that does not fit keeps a value the parent check rejects.
        auto &column = key == "sire" ? c.sire : c.dam;
        readColumn(v, doc, key, key == "sire" ? d.sire : d.dam,
                   [&](od::value &e) { column.push_back(intOr(e, doc, -1, std::numeric_limits<qint32>::min())); });
    } else if (key == "flags") {
        readColumn(v, doc, key, d.flags, [&](od::value &e) { c.flags.push_back(intOr(e, doc, 0, 0)); });
    } else if (key == "sex") {
        if (d.sexSeen)
            return skip(v, doc);
        d.sexSeen = true;
        // One character per node: as long as the graph is large.
        if (!takeNull(v, doc))
            d.sex = textForm(v, doc, std::numeric_limits<int>::max());
    } else if (key == "founder") {
        readFounders(v, doc, d);
    } else if (key == "roster") {
        readRoster(v, doc, d);
    } else if (key == "source") {
        readSource(v, doc, d);
    } else {
        skip(v, doc); // generated_utc and unknown keys: checked, not used
    }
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
    for (auto member : take(document.document().get_object(), document)) {
        od::field field = take(std::move(member), document);
        const std::string_view key = memberName(field, document);
        od::value value = field.value();
        placed([&] { return where(key); }, [&] { readField(key, value, document, d); });
    }
    document.requireEnd();

    if (d.format != QLatin1StringView(kFormat))
        fail("format " + d.format.value_or(QStringLiteral("null")).toStdString());
    if (!d.nTypeError.empty())
        throw DataFormatError(d.nTypeError);
    const std::int64_t n = d.n;
    if (n == 0) {
        // An empty graph is one without nodes: columns holding nodes while n
        // says none are a damaged file, not a graph to leave out silently.
        const std::pair<std::string_view, std::int64_t> columns[] = {
            {"id", d.id.length},
            {"name", d.name.length},
            {"born", d.born.length},
            {"sire", d.sire.length},
            {"dam", d.dam.length},
            {"flags", d.flags.length},
            {"sex", std::int64_t(d.sex.size())},
        };
        const ColumnRead *typed[] = {&d.id, &d.name, &d.born, &d.sire, &d.dam, &d.flags};
        const auto filled =
            std::find_if(std::begin(columns), std::end(columns), [](const auto &column) { return column.second != 0; });
        const bool mistyped = std::any_of(std::begin(typed), std::end(typed),
                                          [](const ColumnRead *column) { return !column->typeError.empty(); });
        if (filled == std::end(columns) && !mistyped)
            return PedigreeGraph();
        if (!d.nGiven && filled != std::end(columns)) {
            throw DataFormatError(where("n") + ": missing, but " + std::string(filled->first) + " has "
                                  + std::to_string(filled->second) + " entries");
        }
    }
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
