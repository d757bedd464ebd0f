#pragma once

// The pieces the streaming reader of crosses.json is built from: where a
// value sits, the first problem of an object in the order its keys are
// checked, a pool that shares repeated texts, and typed reads of one value.
// Internal to that reader.

#include "json/json_reader.h"
#include "json/json_stream.h"
#include "json/text_limits.h"
#include "models/probability_map.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane::crosses_stream {

using namespace json::stream;

inline constexpr std::string_view kFile = "crosses.json";

// The first problem of one object, in the order its keys are checked (rank).
// At equal rank the first one offered stays: elements of an array are checked
// in file order.
class FirstError
{
public:
    void offer(int rank, std::string message)
    {
        if (rank < m_rank) {
            m_rank = rank;
            m_message = std::move(message);
        }
    }
    // Passes this object's problem on to its container, at the container's rank for it.
    void passTo(FirstError &outer, int rank)
    {
        if (any())
            outer.offer(rank, std::move(m_message));
    }
    bool any() const { return m_rank != INT_MAX; }
    const std::string &message() const { return m_message; }

private:
    int m_rank = INT_MAX;
    std::string m_message;
};

// Texts that repeat across crosses (names, reason codes and their values)
// share one string each: fewer allocations, less memory.
class TextPool
{
public:
    explicit TextPool(QByteArrayView documentText)
        : m_documentText(documentText)
    {
    }

    QString text(std::string_view utf8)
    {
        const QByteArrayView bytes(utf8.data(), qsizetype(utf8.size()));
        const auto it = m_pool.constFind(bytes);
        if (it != m_pool.cend())
            return *it;
        // A key that views the document's text outlives the pool. A text
        // with escapes is viewed in the parser's buffer, which the next part
        // of a document read by parts overwrites, so its key is a copy.
        const bool inText = bytes.data() >= m_documentText.data()
            && bytes.data() + bytes.size() <= m_documentText.data() + m_documentText.size();
        if (inText)
            return *m_pool.insert(bytes, QString::fromUtf8(bytes));
        m_ownedKeys.push_back(bytes.toByteArray());
        return *m_pool.insert(QByteArrayView(m_ownedKeys.back()), QString::fromUtf8(bytes));
    }

private:
    QByteArrayView m_documentText;
    QHash<QByteArrayView, QString> m_pool;
    std::vector<QByteArray> m_ownedKeys; // their bytes stay put when the vector grows
};

struct Reading
{
    StreamDocument &doc;
    TextPool &pool;
    ProbabilityMap::KeyLists keyLists; // the member lists the maps share
};

// Where a value sits: "crosses.json[12].bsi.distribution[\"3\"]". Built as
// the reader descends and written out only for a message.
struct Place
{
    enum Kind { cross, member, element };
    Kind kind = cross;
    const Place *parent = nullptr;
    std::string_view key; // a member name, valid while the document is read
    std::size_t index = 0;

    std::string render() const
    {
        switch (kind) {
        case cross:
            return std::string(kFile) + "[" + std::to_string(index) + "]";
        case member:
            return parent->render() + json::memberPath(key);
        case element:
            break;
        }
        return parent->render() + "[" + std::to_string(index) + "]";
    }
};

template<class Visit>
void forEachMember(od::value &object, Reading &r, const Place &where, Visit visit)
{
    for (auto member : take(object.get_object(), r.doc)) {
        od::field field = take(std::move(member), r.doc);
        const Place path{Place::member, &where, memberName(field, r.doc)};
        od::value v = field.value();
        placed([&] { return path.render(); }, [&] { visit(path.key, v, path); });
    }
}

template<class Visit>
void forEachElement(od::value &array, Reading &r, const Place &where, Visit visit)
{
    Place path{Place::element, &where, {}, 0};
    for (auto element : take(array.get_array(), r.doc)) {
        od::value v = take(std::move(element), r.doc);
        placed([&] { return path.render(); }, [&] { visit(v, path); });
        ++path.index;
    }
}

// Is the value an object? Null counts as missing; any other kind is the
// problem "expected an object". Anything but an object is consumed.
inline bool isObjectOr(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (takeNull(v, r.doc))
        return false;
    if (typeOf(v, r.doc) == od::json_type::object)
        return true;
    error.offer(rank, expectedMessage(where.render(), "an object", v, r.doc));
    return false;
}

inline bool isArrayOr(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (takeNull(v, r.doc))
        return false;
    if (typeOf(v, r.doc) == od::json_type::array)
        return true;
    error.offer(rank, expectedMessage(where.render(), "an array", v, r.doc));
    return false;
}

// An optional number: null gives none, any other kind is a problem.
inline std::optional<double> optionalNumber(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (takeNull(v, r.doc))
        return std::nullopt;
    if (typeOf(v, r.doc) == od::json_type::number)
        return number(v, r.doc);
    error.offer(rank, expectedMessage(where.render(), "a number", v, r.doc));
    return std::nullopt;
}

// A number truncated toward zero within int range.
inline std::optional<int> optionalTruncated(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (takeNull(v, r.doc))
        return std::nullopt;
    if (typeOf(v, r.doc) != od::json_type::number) {
        error.offer(rank, expectedMessage(where.render(), "a number", v, r.doc));
        return std::nullopt;
    }
    const auto [value, digits] = numberWithText(v, r.doc);
    const auto truncated = truncatedToInt(value);
    if (!truncated)
        error.offer(rank, where.render() + ": number " + digits.toStdString() + " is out of range");
    return truncated;
}

inline std::optional<QString> optionalText(od::value &v, Reading &r, const Place &where, FirstError &error, int rank,
                                           int maxCharacters = limits::kShortText)
{
    if (takeNull(v, r.doc))
        return std::nullopt;
    if (typeOf(v, r.doc) == od::json_type::string)
        return r.pool.text(text(v, r.doc, maxCharacters));
    error.offer(rank, expectedMessage(where.render(), "text", v, r.doc));
    return std::nullopt;
}

inline std::optional<bool> optionalBoolean(od::value &v, Reading &r, const Place &where, FirstError &error, int rank)
{
    if (takeNull(v, r.doc))
        return std::nullopt;
    if (typeOf(v, r.doc) == od::json_type::boolean)
        return describe(v, r.doc) == "true";
    error.offer(rank, expectedMessage(where.render(), "true or false", v, r.doc));
    return std::nullopt;
}

// The text form of any value; null gives none.
inline std::optional<QString> optionalTextForm(od::value &v, Reading &r, int maxCharacters = limits::kShortText)
{
    if (takeNull(v, r.doc))
        return std::nullopt;
    if (typeOf(v, r.doc) == od::json_type::string)
        return r.pool.text(text(v, r.doc, maxCharacters));
    return textForm(v, r.doc, maxCharacters);
}

// Marks a key as met; false when it was met before (a repeated key is
// checked and otherwise ignored: the first one counts).
template<class Flags>
inline bool firstTime(Flags &seen, int slot)
{
    const Flags bit = Flags(1) << slot;
    if (seen & bit)
        return false;
    seen |= bit;
    return true;
}

} // namespace sorvane::crosses_stream
