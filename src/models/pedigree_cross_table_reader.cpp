// Reading pedigree_crosses.json in one streaming pass. The versioned form's
// matrix is millions of cells, so the cells go straight into the flat array
// the table keeps; type problems are remembered with their position and the
// checks run afterwards in the order the format defines. Every value met is
// read or checked token by token, so a malformed token anywhere makes the file
// unavailable with the element and key where it stands.

#include "models/pedigree_cross_table.h"

#include "json/data_error.h"
#include "json/json_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace sorvane {

namespace {

using namespace json::stream;

// Goes into the document reader and starts the paths in this reader's error messages, such as
// pedigree_crosses.json.mares[3].
constexpr std::string_view kFile = "pedigree_crosses.json";
constexpr char kV2Format[] = "pedigree_crosses/v2";

// For faults of the table as a whole, where row counts or lengths disagree; a value of the wrong
// type is reported with its path instead.
[[noreturn]] void failV2(const std::string &message)
{
    throw DataFormatError("pedigree_crosses v2: " + message);
}

// Callers add the rest of the path themselves, for instance ".id" for a party's member or "[2]"
// for a cell of a row.
std::string at(std::string_view key, std::size_t index)
{
    return std::string(kFile) + "." + std::string(key) + "[" + std::to_string(index) + "]";
}

// The mares or the stallions of the versioned form.
struct PartyList
{
    // Set at the first occurrence of the key, even when its value is null, so a repeated key
    // cannot add to the list or replace it.
    bool seen = false;
    // Only the first type error is kept. readV2 throws it after the whole document is read and the
    // format is accepted.
    std::string typeError;
    // Grows in step with names, so one index fits both. An element that is not an object adds to
    // neither, but it also sets typeError, which stops the list from being used.
    QStringList ids;
    QStringList names;
};

// The value of "f" as it was read. It cannot be judged while reading, because the mares and
// stallions that fix its size may come later in the file.
struct MatrixDraft
{
    bool seen = false;
    std::string typeError; // f itself is not an array
    std::vector<double> cells; // rows back to back, NaN for null
    std::vector<qint64> rowLength; // -1: the row is not an array
    std::string firstRowError; // the first row that is not an array
    // Kept together with its row, so buildMatrix can rank this error against row length errors by
    // position in the file.
    std::optional<std::size_t> badCellRow;
    std::string badCellError; // the first cell that is neither a number nor null
};

struct PairEntry
{
    // Already truncated to a whole number but not yet checked against the list of mares;
    // buildPairs does that once the counts are final.
    qint64 mare = 0;
    qint64 stallion = 0;
    std::optional<double> f; // none: null, skipped
    std::string error; // an entry of the wrong shape
};

struct PairsDraft
{
    bool seen = false;
    std::string typeError;
    // Holds null and faulty entries too, so an entry's position here is its position in the file,
    // which buildPairs needs for its messages.
    std::vector<PairEntry> entries;
};

// Collects the members of the object in whatever order they come. Faults that depend on several
// members wait here until the end of the document.
struct V2Draft
{
    // None until the key has been met, which fails the format comparison in readV2 just as a wrong
    // text does.
    std::optional<QString> format;
    PartyList mares;
    PartyList stallions;
    // Kept apart from layoutIsMatrix, since a missing layout is not the same as "pairs": without
    // the key, the presence of "f" decides.
    bool layoutSeen = false;
    bool layoutIsMatrix = false;
    MatrixDraft matrix;
    PairsDraft pairs;
};

// A null gives an empty string rather than no value, so the member counts as found and a later
// repeat in the same object is skipped.
QString textFormOrEmpty(od::value &v, StreamDocument &doc)
{
    return takeNull(v, doc) ? QString() : textForm(v, doc);
}

// Appends one id and one name for each object of the array. Wrong types are only noted in the
// list, and reading goes on so that the rest of the file is still checked.
void readParties(od::value &value, StreamDocument &doc, std::string_view key, PartyList &list)
{
    if (list.seen)
        return skip(value, doc);
    list.seen = true;
    // A null list is accepted and means no parties; the row count or the index range check then
    // decides whether the rest of the table fits that.
    if (takeNull(value, doc))
        return;
    if (typeOf(value, doc) != od::json_type::array) {
        list.typeError = expectedMessage(std::string(kFile) + "." + std::string(key), "an array", value, doc);
        return;
    }
    std::size_t index = 0;
    for (auto element : take(value.get_array(), doc)) {
        od::value party = take(std::move(element), doc);
        if (typeOf(party, doc) != od::json_type::object) {
            // Built for every element of the wrong type, not just the first, because this call is
            // the only step that deals with the element's content. Only the first message is
            // stored.
            const std::string error = expectedMessage(at(key, index), "an object", party, doc);
            if (list.typeError.empty())
                list.typeError = error;
            ++index;
            continue;
        }
        // Optional, so an id that was read as empty differs from one not met yet. The first
        // occurrence of each key wins.
        std::optional<QString> id, name;
        for (auto member : take(party.get_object(), doc)) {
            od::field field = take(std::move(member), doc);
            const std::string_view k = memberName(field, doc);
            od::value v = field.value();
            placed([&] { return at(key, index) + "." + std::string(k); },
                   [&] {
                       if (k == "id" && !id)
                           id = textFormOrEmpty(v, doc);
                       else if (k == "name" && !name)
                           name = textFormOrEmpty(v, doc);
                       else
                           skip(v, doc);
                   });
        }
        // A missing id or name becomes an empty string. Skipping it would shift every later party
        // and attach the matrix rows or pair indexes to the wrong animals.
        list.ids.append(id.value_or(QString()));
        list.names.append(name.value_or(QString()));
        ++index;
    }
}

// Appends the cells of all rows to one flat vector and notes each row's length for buildMatrix.
// The reserved size is only a hint: 1,000 mares and 500 stallions ask for 500,000 cells, but a
// text of size 200,000 caps that at 100,000. If "f" stands before either list, expectedCells is 0
// and the vector grows as it is read.
void readMatrix(od::value &value, StreamDocument &doc, MatrixDraft &m, std::size_t expectedCells, std::size_t cellLimit)
{
    if (m.seen)
        return skip(value, doc);
    // Set before the null test, so a null "f" without a layout still selects the matrix form. It
    // has no rows then, and buildMatrix accepts it only when there are no mares.
    m.seen = true;
    if (takeNull(value, doc))
        return;
    if (typeOf(value, doc) != od::json_type::array) {
        m.typeError = expectedMessage(std::string(kFile) + ".f", "an array", value, doc);
        return;
    }
    // A cell takes at least two characters of text, which bounds what a
    // damaged mare or stallion count can make us reserve.
    m.cells.reserve(std::min(expectedCells, cellLimit));
    std::size_t row = 0;
    for (auto element : take(value.get_array(), doc)) {
        od::value cells = take(std::move(element), doc);
        if (typeOf(cells, doc) != od::json_type::array) {
            const std::string error = expectedMessage(at("f", row), "an array", cells, doc);
            if (m.firstRowError.empty())
                m.firstRowError = error;
            // The marker keeps rowLength at one entry per row. No cells are stored for the row, so
            // the flat vector is out of step from here on, but buildMatrix throws before using it.
            m.rowLength.push_back(-1);
            ++row;
            continue;
        }
        qint64 length = 0;
        // Reads row and length by reference, so it names the cell being read at the moment it is
        // called. For that, length may only grow after the cell is done.
        const auto cellPlace = [&] { return at("f", row) + "[" + std::to_string(length) + "]"; };
        for (auto cellElement : take(cells.get_array(), doc)) {
            od::value cell = take(std::move(cellElement), doc);
            // NaN is the table's mark for no value. It stays in place for a null, and also for a
            // cell of the wrong type, which is reported later.
            double f = std::numeric_limits<double>::quiet_NaN();
            placed(cellPlace, [&] {
                switch (typeOf(cell, doc)) {
                case od::json_type::number:
                    f = number(cell, doc);
                    break;
                case od::json_type::null:
                    takeNull(cell, doc);
                    break;
                default: {
                    const std::string error = expectedMessage(cellPlace(), "a number or null", cell, doc);
                    if (!m.badCellRow) {
                        m.badCellRow = row;
                        m.badCellError = error;
                    }
                }
                }
            });
            // A faulty cell is stored and counted as well, so a wrong type does not also make its
            // row look too short.
            m.cells.push_back(f);
            ++length;
        }
        m.rowLength.push_back(length);
        ++row;
    }
}

// Turns each element into one PairEntry, with either its values or the first error found in it. A
// null "pairs" leaves no entries and so gives a table without pairs.
void readPairs(od::value &value, StreamDocument &doc, PairsDraft &p)
{
    if (p.seen)
        return skip(value, doc);
    p.seen = true;
    if (takeNull(value, doc))
        return;
    if (typeOf(value, doc) != od::json_type::array) {
        p.typeError = expectedMessage(std::string(kFile) + ".pairs", "an array", value, doc);
        return;
    }
    std::size_t index = 0;
    for (auto element : take(value.get_array(), doc)) {
        od::value entryValue = take(std::move(element), doc);
        PairEntry entry;
        if (typeOf(entryValue, doc) != od::json_type::array) {
            entry.error = expectedMessage(at("pairs", index), "an array [mare, stallion, F]", entryValue, doc);
        } else {
            std::size_t part = 0;
            for (auto partElement : take(entryValue.get_array(), doc)) {
                od::value v = take(std::move(partElement), doc);
                const auto partPlace = [&] { return at("pairs", index) + "[" + std::to_string(part) + "]"; };
                placed(partPlace, [&] {
                    // Elements after the third are read and ignored, so [1, 2, 0.05, "x"] is mare
                    // 1, stallion 2, F 0.05. After an error the remaining parts are skipped too,
                    // which keeps the first message.
                    if (part > 2 || !entry.error.empty())
                        return skip(v, doc);
                    const od::json_type t = typeOf(v, doc);
                    if (part < 2) {
                        // Fractions are cut towards zero: 2.9 becomes 2 and -0.5 becomes 0. The
                        // clamp comes before the cast because converting a double beyond the range
                        // of qint64 is undefined; a clamped index still lies outside any list and
                        // fails the range check in buildPairs.
                        if (t == od::json_type::number)
                            (part == 0 ? entry.mare : entry.stallion) =
                                qint64(std::clamp(std::trunc(number(v, doc)), -1e15, 1e15));
                        else
                            entry.error = expectedMessage(partPlace(), "an index", v, doc);
                    } else if (t == od::json_type::number) {
                        entry.f = number(v, doc);
                    } else if (!takeNull(v, doc)) {
                        entry.error = expectedMessage(partPlace(), "a number or null", v, doc);
                    }
                });
                ++part;
            }
            // An entry such as [4, 7] ends with part at 2 and is reported as having 2 elements. An
            // error already noted for one of its parts takes precedence.
            if (part < 3 && entry.error.empty())
                entry.error =
                    at("pairs", index) + ": expected [mare, stallion, F], got " + std::to_string(part) + " elements";
        }
        p.entries.push_back(std::move(entry));
        ++index;
    }
}

// Checks the rows in file order and throws at the first fault: a row that is not an array, then a
// wrong length, then a bad cell. A short row 2 is therefore reported before a bad cell in row 5.
// On success the lists and the cells are moved out of the draft, which must not be used
// afterwards.
PedigreeCrossTable buildMatrix(V2Draft &d)
{
    MatrixDraft &m = d.matrix;
    if (!m.typeError.empty())
        throw DataFormatError(m.typeError);
    const qsizetype mares = d.mares.ids.size();
    const qsizetype stallions = d.stallions.ids.size();
    // Rows that are not arrays are counted here as well, so a wrong number of rows is reported
    // before any fault inside a row.
    if (qsizetype(m.rowLength.size()) != mares)
        failV2(std::to_string(m.rowLength.size()) + " F rows for " + std::to_string(mares) + " mares");
    for (std::size_t row = 0; row < m.rowLength.size(); ++row) {
        // The loop stops at the first negative length, so the stored message is the one for this
        // very row.
        if (m.rowLength[row] < 0)
            throw DataFormatError(m.firstRowError);
        if (m.rowLength[row] != stallions)
            failV2("row " + std::to_string(row) + " has " + std::to_string(m.rowLength[row]) + " cols, want "
                   + std::to_string(stallions));
        // An empty badCellRow equals no row, so a matrix without bad cells passes. The row's
        // length has already been found right at this point.
        if (m.badCellRow == row)
            throw DataFormatError(m.badCellError);
    }
    // Every row holds exactly one cell per stallion, so the cells as read are the matrix.
    return PedigreeCrossTable(std::move(d.mares.ids), std::move(d.mares.names), std::move(d.stallions.ids),
                              std::move(d.stallions.names), std::move(m.cells));
}

// Goes through the entries in file order, so an index out of range in entry 3 is reported before a
// malformed entry 5. The draft's lists are moved into the table at the end.
PedigreeCrossTable buildPairs(V2Draft &d)
{
    if (!d.pairs.typeError.empty())
        throw DataFormatError(d.pairs.typeError);
    const qint64 mares = d.mares.ids.size();
    const qint64 stallions = d.stallions.ids.size();
    PedigreeCrossTable::Pairs pairs;
    for (std::size_t index = 0; index < d.pairs.entries.size(); ++index) {
        const PairEntry &e = d.pairs.entries[index];
        if (!e.error.empty())
            throw DataFormatError(e.error);
        // Comes before the range check, so the indexes of a null entry are not checked. A null
        // does not remove a value that an earlier entry gave the same pair.
        if (!e.f)
            continue;
        // An unchecked index could land on another pair's cell: with 10 stallions, mare 2 and
        // stallion 12 give 2 × 10 + 12 = 32, which is the cell of mare 3 and stallion 2.
        if (e.mare < 0 || e.mare >= mares || e.stallion < 0 || e.stallion >= stallions)
            throw DataFormatError(at("pairs", index) + ": pair [" + std::to_string(e.mare) + ", "
                                  + std::to_string(e.stallion) + "] lies outside the " + std::to_string(mares)
                                  + " mares and " + std::to_string(stallions) + " stallions");
        pairs.insert(e.mare * stallions + e.stallion, *e.f); // a later entry replaces an earlier one
    }
    return PedigreeCrossTable(std::move(d.mares.ids), std::move(d.mares.names), std::move(d.stallions.ids),
                              std::move(d.stallions.names), std::move(pairs));
}

// Reads the whole object into a draft and only then judges it: first the format, then the mares,
// the stallions and finally the chosen layout. A file with several such faults thus gives the same
// message whatever the order of its keys.
PedigreeCrossTable readV2(StreamDocument &document)
{
    V2Draft d;
    for (auto member : take(document.document().get_object(), document)) {
        od::field field = take(std::move(member), document);
        const std::string_view key = memberName(field, document);
        od::value v = field.value();
        placed([&] { return std::string(kFile) + "." + std::string(key); },
               [&] {
                   // A second "format" fails this test and falls through to the last branch, so
                   // the first one counts.
                   if (key == "format" && !d.format) {
                       d.format = textForm(v, document);
                   } else if (key == "mares") {
                       readParties(v, document, key, d.mares);
                   } else if (key == "stallions") {
                       readParties(v, document, key, d.stallions);
                   } else if (key == "layout" && !d.layoutSeen) {
                       d.layoutSeen = true;
                       // Any value but the text "matrix" reads as "pairs"; it is not kept, so any length will do.
                       if (typeOf(v, document) == od::json_type::string)
                           d.layoutIsMatrix =
                               text(v, document, std::numeric_limits<int>::max()) == std::string_view("matrix");
                       else
                           skip(v, document);
                   } else if (key == "f") {
                       // The usual order puts mares and stallions first, so the matrix size is known.
                       readMatrix(v, document, d.matrix,
                                  std::size_t(d.mares.ids.size()) * std::size_t(d.stallions.ids.size()),
                                  std::size_t(document.textSize() / 2));
                   } else if (key == "pairs") {
                       readPairs(v, document, d.pairs);
                   } else {
                       skip(v, document); // repeated and unknown keys: checked, not used
                   }
               });
    }
    // Comes before the format check, so text left over after the object is reported ahead of a
    // wrong or missing format.
    document.requireEnd();

    // A missing format compares unequal and is shown as "null" in the message.
    if (d.format != QLatin1StringView(kV2Format))
        throw DataFormatError(std::string(kFile) + ": unknown format \""
                              + d.format.value_or(QStringLiteral("null")).toStdString() + "\"");
    // The mares come first, so their error wins when both lists are faulty, even if the file has
    // the stallions first.
    for (const PartyList *list : {&d.mares, &d.stallions}) {
        if (!list->typeError.empty())
            throw DataFormatError(list->typeError);
    }
    // An explicit layout outranks the presence of "f". With layout "pairs" a matrix in the file is
    // still read through, but its type errors and row lengths are not reported.
    const bool matrix = d.layoutSeen ? d.layoutIsMatrix : d.matrix.seen;
    return matrix ? buildMatrix(d) : buildPairs(d);
}

// One group of the older form's keys, the first present one wins.
struct V1Value
{
    // Missing stands for a null as well as for an absent key.
    enum Kind { Missing, Text, Number, Other } kind = Missing;
    // Filled for numbers, booleans, arrays and objects too, since an identifier may be any of
    // them.
    QString text; // text form
    double number = 0;
    std::string description; // for type errors
};

// The older form: an array of pair objects; a mare (a stallion) is each
// distinct combination of identifier and name.
PedigreeCrossTable readV1(StreamDocument &document)
{
    // The order is fixed: the calls further down pick keys by position, 0–1 for the stallion's
    // identifier, 2–4 for its name, 5–6 and 7–9 for the mare's, and 10 for F. Moving or inserting
    // a key means changing those numbers.
    static constexpr std::array<std::string_view, 11> kKeys = {
        "stallion_id", "stallionId", "stallion", "stallion_name", "stallionName", "mare_id", "mareId", "mare",
        "mare_name",   "mareName",   "F"};
    QStringList mareIds, mareNames, stallionIds, stallionNames;
    QHash<std::pair<QString, QString>, int> mareIndex, stallionIndex;
    // Holds indexes instead of a cell number because the stallion count still grows. Mare 1 with
    // stallion 0 would be cell 1 while one stallion is known, but is cell 4 once there are four.
    struct Cell
    {
        int mare;
        int stallion;
        double f;
    };
    std::vector<Cell> cells;

    // Returns the index of a known combination or appends a new one, so indexes follow the order
    // of first appearance. The same identifier under two names gives two entries.
    const auto indexOf = [](QHash<std::pair<QString, QString>, int> &index, QStringList &ids, QStringList &names,
                            const QString &id, const QString &name) {
        const auto key = std::make_pair(id, name);
        const auto it = index.constFind(key);
        if (it != index.cend())
            return *it;
        ids.append(id);
        names.append(name);
        return *index.insert(key, int(ids.size() - 1));
    };

    std::size_t row = 0;
    for (auto element : take(document.document().get_array(), document)) {
        od::value object = take(std::move(element), document);
        const std::string where = "pedigree_crosses.json[" + std::to_string(row) + "]";
        // Wrong types throw at once in this form, unlike in readV2, so the first one in the file
        // ends the reading and later text is not looked at.
        if (typeOf(object, document) != od::json_type::object)
            throw DataFormatError(expectedMessage(where, "an object", object, document));
        // Slots 0–9 as in kKeys; F has three spellings.
        std::array<V1Value, 13> found;
        for (auto member : take(object.get_object(), document)) {
            od::field field = take(std::move(member), document);
            const std::string_view key = memberName(field, document);
            std::size_t slot = 0;
            if (key == "f")
                slot = 11;
            else if (key == "expectedF")
                slot = 12;
            else
                slot = std::size_t(std::find(kKeys.begin(), kKeys.end(), key) - kKeys.begin());
            od::value v = field.value();
            placed([&] { return where + "." + std::string(key); },
                   [&] {
                       if (slot >= found.size() || found[slot].kind != V1Value::Missing)
                           return skip(v, document); // unknown or repeated: checked, not used
                       // Leaves the slot free, so another spelling can supply the value: with
                       // "stallion" null and "stallionName" "X" the name is X.
                       if (takeNull(v, document))
                           return; // null counts as missing
                       V1Value &out = found[slot];
                       switch (typeOf(v, document)) {
                       case od::json_type::string:
                           out.kind = V1Value::Text;
                           out.text = textForm(v, document);
                           // Cut to 40 characters so that a long text does not flood the error
                           // message.
                           out.description = "text \"" + out.text.left(40).toStdString() + "\"";
                           break;
                       case od::json_type::number:
                           out.kind = V1Value::Number;
                           // Both forms are kept because the slot's use is not known here: F needs
                           // the number, an identifier needs the text.
                           std::tie(out.number, out.text) = numberWithText(v, document);
                           out.description = out.text.toStdString();
                           break;
                       case od::json_type::boolean:
                           out.kind = V1Value::Other;
                           out.text = textForm(v, document);
                           out.description = out.text.toStdString();
                           break;
                       default:
                           out.kind = V1Value::Other;
                           // The type is asked for before textForm reads the value, since the
                           // stream only moves forward.
                           out.description = typeOf(v, document) == od::json_type::array ? "an array" : "an object";
                           out.text = textForm(v, document);
                       }
                   });
        }
        // The order of the candidates decides, not the order in the file: with both "stallionId"
        // and "stallion_id" present, the latter wins. The pointer refers to this row's slots and
        // ends with them.
        const auto first = [&](std::initializer_list<std::size_t> candidates) -> const V1Value * {
            for (const std::size_t s : candidates) {
                if (found[s].kind != V1Value::Missing)
                    return &found[s];
            }
            return nullptr;
        };
        // Takes a value of any type by its text form. An absent identifier becomes empty, and such
        // animals are then told apart by name alone.
        const auto identifier = [&](std::initializer_list<std::size_t> candidates) {
            const V1Value *v = first(candidates);
            return v ? v->text : QString();
        };
        // Only the first present spelling is looked at, and it must be text. The message names the
        // group, whichever spelling the file used.
        const auto name = [&](std::initializer_list<std::size_t> candidates, const char *group) {
            const V1Value *v = first(candidates);
            if (!v)
                return QString();
            if (v->kind != V1Value::Text)
                throw DataFormatError(where + "." + group + ": expected text, got " + v->description);
            return v->text;
        };
        const QString stallionId = identifier({0, 1});
        const QString stallionName = name({2, 3, 4}, "stallion");
        const QString mareId = identifier({5, 6});
        const QString mareName = name({7, 8, 9}, "mare");
        // An object without F, or with a null one, is stored as a pair with the value 0. In the
        // versioned form a null means that the pair has no value.
        double f = 0;
        if (const V1Value *v = first({10, 11, 12})) {
            if (v->kind != V1Value::Number)
                throw DataFormatError(where + ".F: expected a number, got " + v->description);
            f = v->number;
        }
        const int mare = indexOf(mareIndex, mareIds, mareNames, mareId, mareName);
        const int stallion = indexOf(stallionIndex, stallionIds, stallionNames, stallionId, stallionName);
        cells.push_back({mare, stallion, f});
        ++row;
    }
    document.requireEnd();

    // Cell numbers need the final stallion count.
    const qint64 stallions = stallionIds.size();
    PedigreeCrossTable::Pairs pairs;
    // An upper limit, since objects that repeat a pair share one cell.
    pairs.reserve(qsizetype(cells.size()));
    for (const Cell &c : cells)
        pairs.insert(qint64(c.mare) * stallions + c.stallion, c.f); // the later object wins
    return PedigreeCrossTable(std::move(mareIds), std::move(mareNames), std::move(stallionIds),
                              std::move(stallionNames), std::move(pairs));
}

} // namespace

// The type of the root value picks the form: an array is the older list of pair objects, an object
// the versioned form. Anything else is refused before its content is read.
PedigreeCrossTable PedigreeCrossTable::fromJson(QByteArray jsonText)
{
    StreamDocument document(std::move(jsonText), kFile);
    switch (document.rootType()) {
    case od::json_type::array:
        return readV1(document);
    case od::json_type::object:
        return readV2(document);
    default:
        throw DataFormatError(std::string(kFile) + ": neither list nor map");
    }
}

} // namespace sorvane
