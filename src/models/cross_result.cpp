// Reading crosses.json in one streaming pass: each cross is built as its
// members are met, without a document tree, so the memory of the load stays
// close to the size of the text plus the records. Each cross is parsed on its
// own (the parser's index of a whole file is as large as its text); a file
// with any problem is read again whole, which reports it.
//
// The checks and their messages are those of a reader that looks the keys up
// in a fixed order: a cross's members may come in any order, so each object
// keeps the first problem in that order (FirstError) and reports it once the
// object is read. Every value met is read or checked token by token, also the
// keys that are not kept, and a malformed token anywhere in the file wins over
// any type problem, as it does for the readers that parse the whole file first.

#include "models/cross_result.h"

#include "json/data_error.h"
#include "json/json_array_elements.h"
#include "json/json_reader.h"
#include "json/json_stream.h"
#include "models/cross_result_stream.h"

#include <algorithm>
#include <array>

namespace sorvane {

namespace {

using namespace json::stream;
using namespace crosses_stream;

// Missing or null gives an empty map; otherwise an object whose members are
// numbers or null.
ProbabilityMap readMap(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (!isObjectOr(v, r, where, error, rank))
        return {};
    ProbabilityMap::Builder builder;
    FirstError local;
    forEachMember(v, r, where, [&](std::string_view key, od::value &member, const Place &path) {
        std::optional<double> p;
        if (!takeNull(member, r.doc)) {
            if (typeOf(member, r.doc) != od::json_type::number)
                return local.offer(0, expectedMessage(path.render(), "a number or null", member, r.doc));
            p = number(member, r.doc);
        }
        if (const qsizetype characters = limits::excessLength(key, limits::kShortText))
            return local.offer(
                0, path.render() + ": member name " + limits::tooLongMessage(key, characters, limits::kShortText));
        builder.add(key, p);
    });
    local.passTo(error, rank);
    return builder.finish(&r.keyLists);
}

ScoreComponents readComponents(od::value &v, Reading &r, const Place &where, FirstError &error, int rank,
                               std::optional<double> &uncappedScore)
{
    ScoreComponents c;
    if (!isObjectOr(v, r, where, error, rank))
        return c;
    static constexpr std::array<std::string_view, 7> kKeys = {"tc_raw",   "mstn_raw",       "diversity_raw", "bsi_raw",
                                                              "drd3_raw", "diseasePenalty", "uncappedScore"};
    double *const fields[] = {&c.tcRaw, &c.mstnRaw, &c.diversityRaw, &c.bsiRaw, &c.drd3Raw, &c.diseasePenalty};
    FirstError local;
    unsigned seen = 0;
    forEachMember(v, r, where, [&](std::string_view key, od::value &member, const Place &path) {
        const int slot = int(std::find(kKeys.begin(), kKeys.end(), key) - kKeys.begin());
        if (slot == int(kKeys.size()) || !firstTime(seen, slot))
            return skip(member, r.doc);
        const auto value = optionalNumber(member, r, path, local, slot);
        if (slot == 6)
            uncappedScore = value;
        else if (value)
            *fields[slot] = *value;
    });
    local.passTo(error, rank);
    return c;
}

void checkSiblingEntry(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (typeOf(v, r.doc) != od::json_type::object)
        return error.offer(rank, expectedMessage(where.render(), "an object", v, r.doc));
    static constexpr std::array<std::string_view, 6> kKeys = {"name", "class", "cs", "nMatches", "tcEver", "ghost"};
    FirstError local;
    unsigned seen = 0;
    forEachMember(v, r, where, [&](std::string_view key, od::value &member, const Place &path) {
        const int slot = int(std::find(kKeys.begin(), kKeys.end(), key) - kKeys.begin());
        if (slot == int(kKeys.size()) || !firstTime(seen, slot))
            return skip(member, r.doc);
        if (slot < 2)
            optionalText(member, r, path, local, slot);
        else if (slot < 4)
            optionalNumber(member, r, path, local, slot);
        else
            optionalBoolean(member, r, path, local, slot);
    });
    local.passTo(error, rank);
}

SiblingsData readSiblings(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    SiblingsData s;
    if (!isObjectOr(v, r, where, error, rank))
        return s;
    static constexpr std::array<std::string_view, 6> kKeys = {"reliable",   "fewResults", "neverPlayed",
                                                              "ghostCount", "tcScore",    "total"};
    FirstError local;
    unsigned seen = 0;
    forEachMember(v, r, where, [&](std::string_view key, od::value &member, const Place &path) {
        const int slot = int(std::find(kKeys.begin(), kKeys.end(), key) - kKeys.begin());
        if (slot == int(kKeys.size()) || !firstTime(seen, slot))
            return skip(member, r.doc);
        switch (slot) {
        case 0:
        case 1:
            if (isArrayOr(member, r, path, local, slot))
                forEachElement(member, r, path, [&](od::value &entry, const Place &entryPath) {
                    checkSiblingEntry(entry, r, entryPath, local, slot);
                });
            break;
        case 2:
            if (isArrayOr(member, r, path, local, slot))
                forEachElement(member, r, path, [&](od::value &name, const Place &namePath) {
                    if (typeOf(name, r.doc) == od::json_type::string)
                        text(name, r.doc);
                    else
                        local.offer(slot, expectedMessage(namePath.render(), "text", name, r.doc));
                });
            break;
        case 3:
            optionalNumber(member, r, path, local, slot);
            break;
        case 4:
            s.tcScore = optionalNumber(member, r, path, local, slot).value_or(50);
            break;
        default:
            s.total = optionalTruncated(member, r, path, local, slot).value_or(0);
        }
    });
    local.passTo(error, rank);
    return s;
}

// Anything but an object gives no relationship, and no problem.
std::optional<CrossRelationship> readRelationship(od::value &v, Reading &r, const Place &where, FirstError &error,
                                                  int rank)
{
    if (typeOf(v, r.doc) != od::json_type::object) {
        skip(v, r.doc);
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 6> kKeys = {"code", "pedigreeNotation", "equivalent",
                                                              "phi",  "source",           "gate"};
    CrossRelationship rel;
    std::optional<QString> *const texts[] = {&rel.code, &rel.pedigreeNotation, &rel.equivalent, nullptr, nullptr,
                                             &rel.gate};
    FirstError local;
    unsigned seen = 0;
    forEachMember(v, r, where, [&](std::string_view key, od::value &member, const Place &path) {
        const int slot = int(std::find(kKeys.begin(), kKeys.end(), key) - kKeys.begin());
        if (slot == int(kKeys.size()) || !firstTime(seen, slot))
            return skip(member, r.doc); // "closeRelative" and unknown keys: checked, not kept
        if (slot == 3)
            rel.phi = optionalNumber(member, r, path, local, slot);
        else if (slot == 4)
            optionalTextForm(member, r); // taken and discarded
        else
            *texts[slot] = optionalTextForm(member, r);
    });
    local.passTo(error, rank);
    return rel;
}

std::vector<ReasonCode> readReasonCodes(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    std::vector<ReasonCode> codes;
    if (!isArrayOr(v, r, where, error, rank))
        return codes;
    FirstError local;
    forEachElement(v, r, where, [&](od::value &element, const Place &path) {
        if (typeOf(element, r.doc) != od::json_type::object)
            return local.offer(0, expectedMessage(path.render(), "an object", element, r.doc));
        ReasonCode code;
        unsigned seen = 0;
        forEachMember(element, r, path, [&](std::string_view key, od::value &member, const Place &) {
            const int slot = key == "code" ? 0 : key == "v" ? 1 : -1;
            if (slot < 0 || !firstTime(seen, slot))
                return skip(member, r.doc);
            if (slot == 0)
                code.code = optionalTextForm(member, r).value_or(QString());
            else
                code.v = optionalTextForm(member, r, limits::kLongText);
        });
        codes.push_back(std::move(code));
    });
    local.passTo(error, rank);
    return codes;
}

QStringList readReasons(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    QStringList lines;
    if (!isArrayOr(v, r, where, error, rank))
        return lines;
    FirstError local;
    forEachElement(v, r, where, [&](od::value &line, const Place &path) {
        if (typeOf(line, r.doc) == od::json_type::string)
            lines.append(r.pool.text(text(line, r.doc, limits::kLongText)));
        else
            local.offer(0, expectedMessage(path.render(), "text", line, r.doc));
    });
    local.passTo(error, rank);
    return lines;
}

// The keys of a cross in the order they are checked; their position is the
// rank of their problems. "bsi" is checked to be an object first and its
// members after "diversityImpact".
enum Slot : int {
    bsi,
    scoreComponents,
    stallion,
    mare,
    score,
    mstn,
    temperament,
    inbreedingDelta,
    expectedInbreeding,
    expectedPedigreeF,
    riskLevel,
    diversityImpact,
    bsiMembers,
    coat,
    dw20,
    sabiano,
    fibrosis,
    wffs,
    reasons,
    reasonCodes,
    siblings,
    relationship,
    slotCount
};

constexpr std::array<std::string_view, slotCount> kCrossKeys = {
    "bsi",
    "scoreComponents",
    "stallion",
    "mare",
    "score",
    "mstn",
    "temperament",
    "inbreedingDelta",
    "expectedInbreeding",
    "expectedPedigreeF",
    "riskLevel",
    "diversityImpact",
    "",
    "coat",
    "dw20",
    "sabiano",
    "fibrosis",
    "wffs",
    "reasons",
    "reasonCodes",
    "siblings",
    "relationship",
};

Slot slotOf(std::string_view key)
{
    for (int slot = 0; slot < slotCount; ++slot) {
        if (slot != bsiMembers && kCrossKeys[std::size_t(slot)] == key)
            return Slot(slot);
    }
    return slotCount;
}

void readBsi(od::value &v, Reading &r, const Place &where, FirstError &error, CrossResult &c)
{
    if (!isObjectOr(v, r, where, error, bsi))
        return;
    FirstError local;
    unsigned seen = 0;
    forEachMember(v, r, where, [&](std::string_view key, od::value &member, const Place &path) {
        const int slot = key == "distribution" ? 0 : key == "expectedMean" ? 1 : -1;
        if (slot < 0 || !firstTime(seen, slot))
            return skip(member, r.doc);
        if (slot == 0)
            c.bsiDistribution = readMap(member, r, path, local, 0);
        else
            c.expectedMean = optionalNumber(member, r, path, local, 1);
    });
    local.passTo(error, bsiMembers);
}

// One cross; its first problem, if any, is left in error.
CrossResult readCross(od::value &element, Reading &r, const Place &where, FirstError &error)
{
    CrossResult c;
    if (typeOf(element, r.doc) != od::json_type::object) {
        error.offer(0, expectedMessage(where.render(), "an object", element, r.doc));
        return c;
    }
    std::uint32_t seen = 0;
    std::optional<double> uncappedScore;
    std::optional<CrossRelationship> relation;
    forEachMember(element, r, where, [&](std::string_view key, od::value &v, const Place &path) {
        const Slot slot = slotOf(key);
        if (slot == slotCount || !firstTime(seen, slot))
            return skip(v, r.doc); // unknown or repeated keys: checked, not used
        switch (slot) {
        case bsi:
            readBsi(v, r, path, error, c);
            break;
        case scoreComponents:
            c.scoreComponents = readComponents(v, r, path, error, slot, uncappedScore);
            break;
        case stallion:
        case mare:
            // Required text: null is a problem too.
            if (typeOf(v, r.doc) != od::json_type::string)
                error.offer(slot, expectedMessage(path.render(), "text", v, r.doc));
            else
                (slot == stallion ? c.stallion : c.mare) = r.pool.text(text(v, r.doc));
            break;
        case score: {
            FirstError local;
            const bool isNull = takeNull(v, r.doc);
            if (isNull)
                local.offer(0, path.render() + ": expected a number, got null");
            else if (const auto value = optionalTruncated(v, r, path, local, 0))
                c.score = *value;
            local.passTo(error, slot);
            break;
        }
        case mstn:
            c.mstn = readMap(v, r, path, error, slot);
            break;
        case temperament:
            c.temperament = readMap(v, r, path, error, slot);
            break;
        case inbreedingDelta:
            c.inbreedingDelta = optionalNumber(v, r, path, error, slot);
            break;
        case expectedInbreeding:
            optionalNumber(v, r, path, error, slot); // checked, then discarded
            break;
        case expectedPedigreeF:
            c.expectedPedigreeF = optionalNumber(v, r, path, error, slot);
            break;
        case riskLevel:
        case diversityImpact:
            optionalText(v, r, path, error, slot); // checked, not kept
            break;
        case coat:
            c.coat = readMap(v, r, path, error, slot);
            break;
        case dw20:
            c.dw20 = readMap(v, r, path, error, slot);
            break;
        case sabiano:
            readMap(v, r, path, error, slot); // read with the same rules, then discarded
            break;
        case fibrosis:
            c.fibrosis = readMap(v, r, path, error, slot);
            break;
        case wffs:
            c.wffs = readMap(v, r, path, error, slot);
            break;
        case reasons:
            c.reasons = readReasons(v, r, path, error, slot);
            break;
        case reasonCodes:
            c.reasonCodes = readReasonCodes(v, r, path, error, slot);
            break;
        case siblings:
            c.siblings = readSiblings(v, r, path, error, slot);
            break;
        case relationship:
            relation = readRelationship(v, r, path, error, slot);
            break;
        default:
            skip(v, r.doc);
        }
    });
    for (const Slot required : {stallion, mare, score}) {
        if (!(seen & (1u << required)))
            error.offer(required,
                        where.render() + json::memberPath(kCrossKeys[required]) + ": required key is missing");
    }
    if (relation) {
        relation->uncappedScore = uncappedScore;
        c.relationship = std::move(relation);
    }
    return c;
}

// Reads each element of a top-level array of objects as a document of its
// own, so that the parser never indexes more than one cross. Gives none on
// anything unexpected (a problem in a record, a malformed token, anything the
// parser refuses), for the reading of the whole document to report it with
// its place in the file.
std::optional<std::vector<CrossResult>> readEachElement(StreamDocument &document,
                                                        const std::vector<QByteArrayView> &elements)
{
    TextPool pool(document.text());
    Reading reading{document, pool, {}};
    std::vector<CrossResult> crosses;
    crosses.reserve(elements.size());
    try {
        for (std::size_t index = 0; index < elements.size(); ++index) {
            od::value value;
            if (!document.parsePart(elements[index]) || document.document().get_value().get(value) != simdjson::SUCCESS)
                return std::nullopt;
            FirstError error;
            CrossResult cross = readCross(value, reading, Place{Place::cross, nullptr, {}, index}, error);
            if (error.any())
                return std::nullopt;
            document.requireEnd();
            crosses.push_back(std::move(cross));
        }
    } catch (const DataFormatError &) {
        return std::nullopt;
    }
    return crosses;
}

} // namespace

std::vector<CrossResult> CrossResult::readAll(QByteArray jsonText)
{
    StreamDocument document(std::move(jsonText), kFile, StreamDocument::Parsing::byPart);
    if (const auto elements = json::arrayObjectElements(document.text())) {
        if (auto crosses = readEachElement(document, *elements))
            return std::move(*crosses);
    }
    document.parseWhole();
    if (document.rootType() != od::json_type::array)
        document.failRootExpected("an array");
    TextPool pool(document.text());
    Reading reading{document, pool, {}};
    // The vector is reserved at its exact size: growing it would hold two
    // copies of the records at the peak of the load. Counting walks the
    // structure the parser has already indexed, so it costs little; when it
    // fails on a malformed file, reading starts again and the element where
    // the fault lies names it.
    std::vector<CrossResult> crosses;
    od::array all;
    std::size_t count = 0;
    if (document.document().get_array().get(all) == simdjson::SUCCESS
        && all.count_elements().get(count) == simdjson::SUCCESS) {
        // Never more than a file of this size could hold: the shortest
        // valid cross, {"stallion":"","mare":"","score":0}, has 35 characters.
        crosses.reserve(std::min(count, std::size_t(document.textSize() / 35)));
    } else {
        document.restart();
        all = take(document.document().get_array(), document);
    }
    std::optional<std::string> firstProblem;
    std::size_t index = 0;
    for (auto element : all) {
        od::value value = take(std::move(element), document);
        const Place where{Place::cross, nullptr, {}, index++};
        placed([&] { return where.render(); },
               [&] {
                   // After the first problem the rest is still read, so that
                   // a malformed token further on is reported with its key.
                   FirstError error;
                   CrossResult cross = readCross(value, reading, where, error);
                   if (firstProblem)
                       return;
                   if (error.any())
                       firstProblem = error.message();
                   else
                       crosses.push_back(std::move(cross));
               });
    }
    document.requireEnd();
    if (firstProblem)
        throw DataFormatError(*firstProblem);
    return crosses;
}

} // namespace sorvane
