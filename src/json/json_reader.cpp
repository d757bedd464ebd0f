/*
 * Reads JSON into typed C++ values over the simdjson tree and throws DataFormatError, with the
 * file and the path to the value, where the data does not fit. Document::parse() builds the tree
 * and root() gives the first Value; object() and array() turn a Value into a container, which
 * hands out further Values. A container holds its own copy of its path, while a Value points at
 * its container's path and adds one segment, so the container has to stay in a variable while its
 * values are used. Paths become text here only when an error is thrown.
 */
#include "json/json_reader.h"

#include "json/data_error.h"
#include "json/json_stream.h"
#include "json/message_excerpt.h"
#include "json/text_limits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sorvane::json {

std::string shortestRealText(double value)
{
    // The longest shortest form of a double takes 24 characters, so the conversion cannot run out
    // of room and its error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Keep a real recognisable as one: 2.0 stays "2.0", not "2".
    if (std::isfinite(value) && text.find_first_of(".eE") == std::string::npos)
        text += ".0";
    return text;
}

namespace {

bool isIdentifierKey(std::string_view key)
{
    if (key.empty())
        return false;
    for (const char c : key) {
        // Plain byte ranges do not depend on the locale, and the bytes of non-ASCII letters fall
        // outside them, so such names get the quoted form.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    // A leading digit rules the name out: "2nd" is shown quoted, "nd2" as a plain member.
    return !(key.front() >= '0' && key.front() <= '9');
}

// Containers are only named and strings are cut, so a message stays short however large the value
// is.
std::string describe(simdjson::dom::element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE:
        return "null";
    case element_type::BOOL:
        return element.get_bool().value() ? "true" : "false";
    case element_type::INT64:
        return std::to_string(element.get_int64().value());
    // simdjson gives this type to integers above the int64 maximum, such as 9223372036854775808;
    // smaller ones arrive as INT64.
    case element_type::UINT64:
        return std::to_string(element.get_uint64().value());
    case element_type::DOUBLE:
        return shortestRealText(element.get_double().value());
    case element_type::STRING:
        return "text \"" + messageExcerpt(element.get_string().value()) + "\"";
    case element_type::ARRAY:
        return "an array";
    case element_type::OBJECT:
        return "an object";
    }
    return "an unknown value";
}

} // namespace

Path Path::with(const Segment &segment) const
{
    Path child = *this;
    // The ninth segment and later ones are dropped and only the mark is set. The rendered path
    // then shows the eight outermost steps followed by "…", and the mark passes on to children
    // because they start as copies.
    if (m_depth < kMaxDepth)
        child.m_segments[child.m_depth++] = segment;
    else
        child.m_truncated = true;
    return child;
}

std::string memberPath(std::string_view key)
{
    // A member name of megabytes must not make a message of megabytes: it is
    // shown cut, like a text value.
    constexpr std::size_t kShownBytes = 40;
    // Built by appending: GCC 12 at -O3 takes an operator+ chain here for an
    // overlapping copy (a false -Wrestrict).
    std::string out;
    if (key.size() <= kShownBytes && isIdentifierKey(key)) {
        out.reserve(key.size() + 1);
        out.append(".").append(key);
        return out;
    }
    const std::string excerpt = messageExcerpt(key);
    // The four extra bytes are the opening and closing bracket and the two quotes.
    out.reserve(excerpt.size() + 4);
    out.append("[\"").append(excerpt).append("\"]");
    return out;
}

std::string Path::render() const
{
    std::string out(m_file);
    for (int i = 0; i < m_depth; ++i) {
        const Segment &s = m_segments[i];
        if (s.isIndex) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
        } else {
            out += memberPath(s.key);
        }
    }
    if (m_truncated)
        out += "…";
    return out;
}

Kind Value::kind() const
{
    using simdjson::dom::element_type;
    // Both integer widths become Integer, so integer() has to check the range itself. A number
    // written with a fraction or exponent, such as 2.0, is a DOUBLE and so Real, even when its
    // value is whole.
    switch (m_element.type()) {
    case element_type::NULL_VALUE:
        return Kind::Null;
    case element_type::BOOL:
        return Kind::Bool;
    case element_type::INT64:
    case element_type::UINT64:
        return Kind::Integer;
    case element_type::DOUBLE:
        return Kind::Real;
    case element_type::STRING:
        return Kind::Text;
    case element_type::ARRAY:
        return Kind::Array;
    case element_type::OBJECT:
        return Kind::Object;
    }
    return Kind::Null;
}

bool Value::isNumber() const
{
    const Kind k = kind();
    return k == Kind::Integer || k == Kind::Real;
}

bool Value::isTrue() const
{
    // The type test comes first because value() throws on a value of another type.
    return m_element.is_bool() && m_element.get_bool().value();
}

void Value::failExpected(std::string_view expected) const
{
    throw DataFormatError(path().render() + ": expected " + std::string(expected) + ", got " + describe(m_element));
}

void Value::fail(std::string_view message) const
{
    throw DataFormatError(path().render() + ": " + std::string(message));
}

std::string_view Value::textView() const
{
    if (!m_element.is_string())
        failExpected("text");
    return m_element.get_string().value();
}

void Value::checkLength(std::string_view utf8, int maxCharacters) const
{
    // A zero result means the text fits; any other result is the length quoted in the message.
    if (const qsizetype characters = limits::excessLength(utf8, maxCharacters))
        fail(limits::tooLongMessage(utf8, characters, maxCharacters));
}

void Value::checkKeyLength(std::string_view key) const
{
    // The path in the message ends with this same key, which memberPath() cuts, so a huge name
    // does not make a huge message.
    if (const qsizetype characters = limits::excessLength(key, limits::kShortText))
        fail("member name " + limits::tooLongMessage(key, characters, limits::kShortText));
}

QString Value::text() const
{
    const std::string_view s = textView();
    // The length is checked before the conversion, so an overlong string is refused without
    // building a QString from it.
    checkLength(s, limits::kShortText);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString Value::longText() const
{
    const std::string_view s = textView();
    checkLength(s, limits::kLongText);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

double Value::number() const
{
    switch (m_element.type()) {
    case simdjson::dom::element_type::INT64:
        // Integers beyond 2^53 may be rounded here: 9007199254740993 becomes 9007199254740992.
        return double(m_element.get_int64().value());
    case simdjson::dom::element_type::UINT64:
        return double(m_element.get_uint64().value());
    case simdjson::dom::element_type::DOUBLE:
        return m_element.get_double().value();
    default:
        failExpected("a number");
    }
}

int Value::integer() const
{
    const Kind k = kind();
    if (k != Kind::Integer)
        failExpected("an integer");
    // An integer above the int64 range also has Kind::Integer, but get_int64() would fail on it,
    // so it is turned away before that call.
    if (!m_element.is_int64())
        fail("integer " + describe(m_element) + " is out of range");
    const std::int64_t v = m_element.get_int64().value();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        fail("integer " + describe(m_element) + " is out of range");
    return int(v);
}

double Value::fraction() const
{
    const double v = number();
    // The negated form would also refuse a NaN, for which both comparisons are false. 0 and 1
    // themselves pass.
    if (!(v >= 0 && v <= 1))
        fail("proportion " + describe(m_element) + " is outside 0 to 1");
    return v;
}

int Value::truncatedInt() const
{
    // Truncating before the range check lets 2147483647.9 through as 2147483647. The check has to
    // come before the cast, since converting a double outside the int range is undefined.
    const double v = std::trunc(number());
    if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
        fail("number " + describe(m_element) + " is out of range");
    return int(v);
}

bool Value::boolean() const
{
    if (!m_element.is_bool())
        failExpected("true or false");
    return m_element.get_bool().value();
}

Object Value::object() const
{
    if (!m_element.is_object())
        failExpected("an object");
    // The new container gets its own copy of the full path, so it does not depend on this Value or
    // on the container the Value came from.
    return Object(m_element.get_object().value(), path());
}

Array Value::array() const
{
    if (!m_element.is_array())
        failExpected("an array");
    return Array(m_element.get_array().value(), path());
}

namespace {

// Unlike describe(), this gives strings whole and unquoted and containers with their content.
// Integers, booleans and null share describe(), which does not shorten them.
std::string textFormOf(simdjson::dom::element element)
{
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::STRING:
        return std::string(element.get_string().value());
    case element_type::DOUBLE:
        return shortestRealText(element.get_double().value());
    case element_type::ARRAY:
    case element_type::OBJECT:
        return simdjson::minify(element);
    default:
        return describe(element);
    }
}

} // namespace

QString Value::textForm() const
{
    const std::string form = textFormOf(m_element);
    // The limit applies to the compact form, so white space between the tokens of a container does
    // not count.
    checkLength(form, limits::kShortText);
    return QString::fromStdString(form);
}

QString Value::longTextForm() const
{
    const std::string form = textFormOf(m_element);
    checkLength(form, limits::kLongText);
    return QString::fromStdString(form);
}

// The lookup walks the members in order, so its cost grows with the object and the first of
// several equal keys wins. The Value keeps the key as a view and points at this object's path: the
// characters of the key and this Object must both outlive it.
std::optional<Value> Object::find(std::string_view key) const
{
    simdjson::dom::element element;
    if (m_object.at_key(key).get(element) != simdjson::SUCCESS)
        return std::nullopt;
    return Value(element, m_path, Path::Segment{key, 0, false, false});
}

// Treats an explicit null like a missing key. The optional readers build on this, so they return
// none for both but still throw when the member has the wrong type.
std::optional<Value> Object::present(std::string_view key) const
{
    auto value = find(key);
    if (value && value->isNull())
        return std::nullopt;
    return value;
}

// Only a missing key fails here. A null member is returned, and requireText() then reports it as
// "expected text, got null".
Value Object::require(std::string_view key) const
{
    auto value = find(key);
    if (!value)
        throw DataFormatError(m_path.withKey(key).render() + ": required key is missing");
    return *value;
}

QString Object::requireText(std::string_view key) const
{
    return require(key).text();
}

Array Object::requireArray(std::string_view key) const
{
    return require(key).array();
}

std::optional<QString> Object::optionalText(std::string_view key) const
{
    if (auto value = present(key))
        return value->text();
    return std::nullopt;
}

std::optional<QString> Object::optionalLongText(std::string_view key) const
{
    if (auto value = present(key))
        return value->longText();
    return std::nullopt;
}

std::optional<int> Object::optionalInteger(std::string_view key) const
{
    if (auto value = present(key))
        return value->integer();
    return std::nullopt;
}

std::optional<int> Object::optionalTruncatedInt(std::string_view key) const
{
    if (auto value = present(key))
        return value->truncatedInt();
    return std::nullopt;
}

std::optional<double> Object::optionalNumber(std::string_view key) const
{
    if (auto value = present(key))
        return value->number();
    return std::nullopt;
}

std::optional<double> Object::optionalFraction(std::string_view key) const
{
    if (auto value = present(key))
        return value->fraction();
    return std::nullopt;
}

std::optional<bool> Object::optionalBoolean(std::string_view key) const
{
    if (auto value = present(key))
        return value->boolean();
    return std::nullopt;
}

std::optional<Object> Object::optionalObject(std::string_view key) const
{
    if (auto value = present(key))
        return value->object();
    return std::nullopt;
}

std::optional<Array> Object::optionalArray(std::string_view key) const
{
    if (auto value = present(key))
        return value->array();
    return std::nullopt;
}

bool Object::flag(std::string_view key) const
{
    // Values of other types are not errors: the number 1 and the string "true" both give false.
    const auto value = find(key);
    return value && value->isTrue();
}

// The tree keeps its own copy of the strings, so the text may be released once this returns.
Document Document::parse(const QByteArray &text, std::string_view fileName)
{
    if (const std::string bom = byteOrderMarkMessage(fileName, std::string_view(text)); !bom.empty())
        throw DataFormatError(bom);
    auto state = std::make_unique<State>();
    state->fileName = std::string(fileName);
    // The path is a view of state->fileName, so the name must be set first and stay where it is.
    // Keeping State on the heap ensures that when the Document is moved.
    state->rootPath = Path(state->fileName);
    // Parse in place when the buffer carries the parser's padding, else let it copy.
    const bool padded = text.capacity() - text.size() >= kParsePadding;
    const auto error =
        state->parser.parse(reinterpret_cast<const std::uint8_t *>(text.constData()), std::size_t(text.size()), !padded)
            .get(state->root);
    if (error) {
        // Looked at only after the parser has failed, so a good file does not pay for the scan.
        if (text.trimmed().isEmpty())
            throw DataFormatError(state->fileName + ": the file is empty, expected a JSON document");
        // The tree parser does not say where it stopped; a second, checking
        // walk over the text finds the place for the message.
        const auto place = stream::syntaxErrorPlace(text);
        throw DataFormatError(state->fileName + ": malformed JSON (" + simdjson::error_message(error) + ")"
                              + (place ? " " + *place : std::string()));
    }
    return Document(std::move(state));
}

Value Document::root() const
{
    // The root has no segment of its own, so errors about it show just the file name. The Value
    // points into the State and must not outlive the Document.
    return Value::root(m_state->root, m_state->rootPath);
}

} // namespace sorvane::json
