/*
 * Reads JSON in a single forward pass with simdjson's On-Demand parser, without building a tree.
 * StreamDocument owns the padded text, the parser and the current position; the free functions
 * each take a value from it, consume it and check its syntax. Values have to be read in document
 * order and once each, and requireEnd() belongs after the root has been read. Skipped parts are
 * walked token by token too, so an error in ignored data is still found. Syntax errors carry a
 * line and column worked out from a pointer into the text.
 */
#include "json/json_stream.h"

#include "json/json_reader.h"
#include "json/message_excerpt.h"
#include "json/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace sorvane::json::stream {

namespace {

// As deep as the document-tree parser goes by default.
constexpr int kMaxDepth = 1024;

bool isJsonSpace(char c)
{
    // The four characters JSON allows between tokens; isspace() would also accept a form feed or a
    // vertical tab.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmedToken(std::string_view raw)
{
    // A raw token from the parser runs on to the start of the next one, so it can end in white
    // space. The front is left alone, so data() still marks where the token starts.
    while (!raw.empty() && isJsonSpace(raw.back()))
        raw.remove_suffix(1);
    return raw;
}

// A token as a message shows it: at most 40 bytes, cut at a character boundary.
std::string excerpt(std::string_view raw)
{
    return messageExcerpt(trimmedToken(raw));
}

[[noreturn]] void failAt(StreamDocument &doc, const char *location, const std::string &reason)
{
    throw UnplacedError(doc.fileName(), "malformed JSON (" + reason + ")", doc.placeOf(location));
}

// A scalar whose first character promised a kind that its token does not keep.
[[noreturn]] void failToken(StreamDocument &doc, std::string_view raw)
{
    // The raw view starts at the offending token, so the place is right even if the parser has
    // moved past it.
    failAt(doc, raw.data(), "cannot read " + excerpt(raw));
}

std::string_view readString(od::value &value, StreamDocument &doc)
{
    // Taken before the value is read, because reading moves the parser on and a failure must still
    // be able to show this token.
    const std::string_view raw = value.raw_json_token();
    if (!raw.empty() && raw.front() == '"') {
        if (const auto inPlace = doc.unescapedInPlace(raw.data() + 1)) {
            // The first pass checked the string's bytes; reading it raw
            // still checks that the value is a string, and consumes it.
            od::raw_json_string consumed;
            if (value.get_raw_json_string().get(consumed) != simdjson::SUCCESS)
                failToken(doc, raw);
            return *inPlace;
        }
    }
    std::string_view s;
    if (value.get_string().get(s) != simdjson::SUCCESS)
        failToken(doc, raw);
    return s;
}

bool readBool(od::value &value, StreamDocument &doc)
{
    const std::string_view raw = value.raw_json_token();
    bool b = false;
    if (value.get_bool().get(b) != simdjson::SUCCESS)
        failToken(doc, raw);
    return b;
}

od::number readNumberValue(od::value &value, StreamDocument &doc)
{
    const std::string_view raw = value.raw_json_token();
    od::number number;
    if (value.get_number().get(number) != simdjson::SUCCESS)
        failToken(doc, raw);
    return number;
}

// Digits of an integer, the shortest form of a real.
std::pair<double, std::string> readNumber(od::value &value, StreamDocument &doc)
{
    // Integers keep all their digits, while reals are rewritten: 1.50 gives "1.5" and 1e2 gives
    // "100.0".
    od::number number = readNumberValue(value, doc);
    switch (number.get_number_type()) {
    case od::number_type::signed_integer:
        return {double(number.get_int64()), std::to_string(number.get_int64())};
    case od::number_type::unsigned_integer:
        return {double(number.get_uint64()), std::to_string(number.get_uint64())};
    default:
        return {number.get_double(), shortestRealText(number.get_double())};
    }
}

void checkLength(StreamDocument &doc, std::string_view utf8, int maxCharacters)
{
    // No place is passed on: this function sees only the decoded text, not where it stood.
    if (const qsizetype characters = limits::excessLength(utf8, maxCharacters))
        throw UnplacedError(doc.fileName(), limits::tooLongMessage(utf8, characters, maxCharacters));
}

// On-Demand does not check what it jumps over, so this walk reads every scalar and member name
// just to have it checked, and drops the results.
void skipAt(od::value &value, StreamDocument &doc, int depth)
{
    switch (typeOf(value, doc)) {
    case od::json_type::array: {
        // The outermost container has depth 0, so 1024 nested levels pass and the next one fails.
        // The limit also bounds the recursion, and so the stack.
        if (depth >= kMaxDepth)
            failAt(doc, value.raw_json_token().data(), "nested deeper than 1024 levels");
        for (auto element : take(value.get_array(), doc)) {
            od::value v = take(std::move(element), doc);
            skipAt(v, doc, depth + 1);
        }
        return;
    }
    case od::json_type::object: {
        if (depth >= kMaxDepth)
            failAt(doc, value.raw_json_token().data(), "nested deeper than 1024 levels");
        for (auto member : take(value.get_object(), doc)) {
            od::field field = take(std::move(member), doc);
            // The name is not used, but decoding it finds a bad escape in a key.
            memberName(field, doc);
            od::value v = field.value();
            skipAt(v, doc, depth + 1);
        }
        return;
    }
    case od::json_type::string:
        readString(value, doc);
        return;
    case od::json_type::number:
        readNumberValue(value, doc);
        return;
    case od::json_type::boolean:
        readBool(value, doc);
        return;
    case od::json_type::null:
        takeNull(value, doc);
        return;
    }
}

// An array or object as compact JSON, checked token by token.
std::string compactContainer(od::value &value, StreamDocument &doc)
{
    // The start has to be noted before skip() consumes the value.
    const char *start = value.raw_json_token().data();
    skip(value, doc);
    // After the skip the parser stands at the token behind the container, or at the end of the
    // text, so the span covers the container and perhaps white space, which is trimmed.
    const std::string_view raw = trimmedToken(std::string_view(start, std::size_t(doc.currentLocation() - start)));
    // Minifying only removes bytes, so the raw size is room enough; the string is cut to the real
    // length afterwards.
    std::string out(raw.size(), '\0');
    std::size_t length = 0;
    check(simdjson::minify(raw.data(), raw.size(), out.data(), length), doc);
    out.resize(length);
    return out;
}

// Where the first pass of the parser stopped, for the errors it reports
// before any value is read.
std::optional<qsizetype> stageOneErrorOffset(QByteArrayView text, simdjson::error_code error)
{
    if (error == simdjson::UTF8_ERROR)
        return firstInvalidUtf8(text);
    // The text stopped inside a container, so its end is the place to show.
    if (error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT)
        return text.size();
    if (error != simdjson::UNCLOSED_STRING)
        return std::nullopt;
    // The opening quote of the string that never closes.
    bool inString = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Steps over the escaped character, so that an escaped quote does not close the string.
        if (inString && c == '\\')
            ++i;
        else if (c == '"') {
            inString = !inString;
            // Set at closing quotes too, but used only if the walk ends inside a string, when the
            // last quote seen is the opening one. In ["a", "b] the quotes are at 0-based offsets
            // 1, 3 and 6, and the result is 6.
            start = i;
        }
    }
    return inString ? std::optional<qsizetype>(start) : std::nullopt;
}

} // namespace

// The padding is added before any parsing because the parser and the views it gives point into
// m_text; the buffer must not be reallocated after that. Unless the whole text is parsed here,
// m_document holds nothing to read until parsePart() or restart() has run.
StreamDocument::StreamDocument(QByteArray text, std::string_view fileName, Parsing parsing)
    : m_text(std::move(text))
    , m_fileName(fileName)
{
    // Large buffers grow in place (the allocator remaps their pages), so the
    // padding rarely costs a copy.
    if (m_text.capacity() - m_text.size() < qsizetype(simdjson::SIMDJSON_PADDING))
        m_text.reserve(m_text.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    if (const std::string bom = byteOrderMarkMessage(m_fileName, std::string_view(m_text)); !bom.empty())
        throw DataFormatError(bom);
    // This also holds for a text of no bytes at all.
    if (std::all_of(m_text.cbegin(), m_text.cend(), isJsonSpace))
        throw DataFormatError(m_fileName + ": the file is empty, expected a JSON document");
    if (parsing == Parsing::whole)
        parseWhole();
}

void StreamDocument::parseWhole()
{
    // This runs the first pass only, which checks the UTF-8 and finds the tokens. A bad number or
    // a missing comma shows up later, when the value is read.
    const auto error = m_parser.iterate(m_text.constData(), std::size_t(m_text.size()), std::size_t(m_text.capacity()))
                           .get(m_document);
    if (error != simdjson::SUCCESS) {
        const auto offset = stageOneErrorOffset(m_text, error);
        throw UnplacedError(m_fileName, std::string("malformed JSON (") + simdjson::error_message(error) + ")",
                            offset ? placeIn(m_text, *offset) : std::string());
    }
}

// The part must be a view into this document's own text, not a copy. A failing first pass gives
// false rather than an exception. Success replaces the current document, so values and decoded
// strings from before must no longer be used.
bool StreamDocument::parsePart(QByteArrayView part)
{
    // The bytes after a part, up to the padding at the end of the text, are
    // the readable padding the parser needs.
    const qsizetype offset = part.data() - m_text.constData();
    // Comparing with the remaining size avoids adding two lengths, which could overflow.
    if (offset < 0 || part.size() > m_text.size() - offset)
        return false;
    // Counted from the start of the part: with a capacity of 164 and a part at offset 40, 124
    // bytes are readable.
    const std::size_t readable = std::size_t(m_text.capacity() - offset);
    return m_parser.iterate(part.data(), std::size_t(part.size()), readable).get(m_document) == simdjson::SUCCESS;
}

// Starts again from the first byte by repeating the first pass. Values and decoded strings from
// the earlier reading are no longer valid.
void StreamDocument::restart()
{
    check(m_parser.iterate(m_text.constData(), std::size_t(m_text.size()), std::size_t(m_text.capacity()))
              .get(m_document),
          *this);
}

od::json_type StreamDocument::rootType()
{
    od::json_type type;
    if (m_document.type().get(type) != simdjson::SUCCESS) {
        std::string_view raw;
        // With no token to show, an empty view at the start of the text still gives failToken() a
        // pointer it can turn into a place.
        if (m_document.raw_json_token().get(raw) != simdjson::SUCCESS)
            raw = std::string_view(m_text.constData(), 0);
        failToken(*this, raw);
    }
    return type;
}

const char *StreamDocument::currentLocation()
{
    const char *location = nullptr;
    // The parser gives an error instead of a pointer once the last token is behind it; the end of
    // the text stands in for that.
    if (m_document.current_location().get(location) != simdjson::SUCCESS)
        location = m_text.constData() + m_text.size();
    return location;
}

std::string StreamDocument::placeOf(const char *location) const
{
    // A pointer outside the text is moved to the nearer end, so the place always lies within the
    // document.
    const qsizetype offset = std::clamp<qsizetype>(location - m_text.constData(), 0, m_text.size());
    return placeIn(m_text, offset);
}

std::optional<std::string_view> StreamDocument::unescapedInPlace(const char *afterQuote) const
{
    const char *end = m_text.constData() + m_text.size();
    if (afterQuote < m_text.constData() || afterQuote >= end)
        return std::nullopt;
    // This quote closes the string unless it is escaped, and then the slice before it holds a
    // backslash and is refused below. For say \"hi\" the search stops at the first inner quote,
    // and the backslash before it leads to none.
    const auto *quote = static_cast<const char *>(std::memchr(afterQuote, '"', std::size_t(end - afterQuote)));
    if (!quote)
        return std::nullopt;
    const std::string_view text(afterQuote, std::size_t(quote - afterQuote));
    if (text.find('\\') != std::string_view::npos)
        return std::nullopt;
    return text;
}

// Call this once the root has been read in full, since anything unread would be reported as extra
// content. With "[1] [2]", reading the first array leaves the parser at the second "[", which is
// the place shown.
void StreamDocument::requireEnd()
{
    // Past the last token the parser reports a location outside the document.
    const char *location = nullptr;
    if (m_document.current_location().get(location) != simdjson::OUT_OF_BOUNDS)
        failAt(*this, location ? location : currentLocation(), "content after the top-level value");
}

void StreamDocument::failRootExpected(std::string_view what)
{
    std::string got;
    switch (rootType()) {
    case od::json_type::array:
        got = "an array";
        break;
    case od::json_type::object:
        got = "an object";
        break;
    case od::json_type::string:
        got = "text";
        break;
    default: {
        std::string_view raw;
        // Numbers, booleans and null are shown as written, since a short token says more than the
        // name of its type.
        check(m_document.raw_json_token().get(raw), *this);
        got = trimmedToken(raw);
    }
    }
    throw DataFormatError(m_fileName + ": expected " + std::string(what) + ", got " + got);
}

void check(simdjson::error_code error, StreamDocument &doc)
{
    if (error == simdjson::SUCCESS)
        return;
    // A document that ends inside an array or object fails where the text ends.
    const char *location = error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT ? doc.textEnd() : doc.currentLocation();
    failAt(doc, location, simdjson::error_message(error));
}

// The type is judged from the first character alone: 12x counts as a number here and fails only
// when it is read. A caller that ignores the value must therefore still skip() it.
od::json_type typeOf(od::value &value, StreamDocument &doc)
{
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS)
        failToken(doc, value.raw_json_token());
    return type;
}

std::string_view memberName(od::field &field, StreamDocument &doc)
{
    // The raw key pointer stands just behind the opening quote, which is where unescapedInPlace()
    // expects to start.
    if (const auto inPlace = doc.unescapedInPlace(field.key().raw()))
        return *inPlace;
    // Decoding consumes the key, so a name with escapes can be asked for once per field.
    return take(field.unescaped_key(), doc);
}

void skip(od::value &value, StreamDocument &doc)
{
    // Depth is counted from this value, not from the root of the document.
    skipAt(value, doc, 0);
}

bool takeNull(od::value &value, StreamDocument &doc)
{
    // Any other type is left unread, so the caller can go on to read the value after a false
    // result.
    if (typeOf(value, doc) != od::json_type::null)
        return false;
    const std::string_view raw = value.raw_json_token();
    bool isNull = false;
    if (value.is_null().get(isNull) != simdjson::SUCCESS || !isNull)
        failToken(doc, raw);
    return true;
}

// Consumes the value. Containers are walked to their end first, so a syntax error inside one is
// thrown in place of the description.
std::string describe(od::value &value, StreamDocument &doc)
{
    switch (typeOf(value, doc)) {
    case od::json_type::array:
        skip(value, doc);
        return "an array";
    case od::json_type::object:
        skip(value, doc);
        return "an object";
    case od::json_type::null:
        takeNull(value, doc);
        return "null";
    case od::json_type::boolean:
        return readBool(value, doc) ? "true" : "false";
    case od::json_type::number: {
        // The number is read to check it but shown as written, so 1.50 stays "1.50".
        const std::string_view raw = value.raw_json_token();
        readNumberValue(value, doc);
        return std::string(trimmedToken(raw));
    }
    case od::json_type::string:
        return "text \"" + excerpt(readString(value, doc)) + "\"";
    }
    return "an unknown value";
}

std::string expectedMessage(const std::string &where, std::string_view what, od::value &value, StreamDocument &doc)
{
    // Returns the message and leaves throwing it to the caller, though malformed syntax in the
    // value throws from describe().
    return where + ": expected " + std::string(what) + ", got " + describe(value, doc);
}

std::string_view text(od::value &value, StreamDocument &doc, int maxCharacters)
{
    const std::string_view s = readString(value, doc);
    checkLength(doc, s, maxCharacters);
    return s;
}

// In each case the value is read and checked before anything is appended, so a value that fails
// leaves the buffer as it was. The length limit concerns strings and containers; the other forms
// are short by nature.
void appendTextForm(QByteArray &out, od::value &value, StreamDocument &doc, int maxCharacters)
{
    switch (typeOf(value, doc)) {
    case od::json_type::string: {
        const std::string_view s = text(value, doc, maxCharacters);
        out.append(s.data(), qsizetype(s.size()));
        return;
    }
    case od::json_type::number: {
        const std::string digits = readNumber(value, doc).second;
        out.append(digits.data(), qsizetype(digits.size()));
        return;
    }
    case od::json_type::boolean:
        out.append(readBool(value, doc) ? "true" : "false");
        return;
    case od::json_type::null:
        takeNull(value, doc);
        out.append("null");
        return;
    case od::json_type::array:
    case od::json_type::object: {
        const std::string compact = compactContainer(value, doc);
        checkLength(doc, compact, maxCharacters);
        out.append(compact.data(), qsizetype(compact.size()));
        return;
    }
    }
}

QString textForm(od::value &value, StreamDocument &doc, int maxCharacters)
{
    QByteArray utf8;
    appendTextForm(utf8, value, doc, maxCharacters);
    return QString::fromUtf8(utf8);
}

double number(od::value &value, StreamDocument &doc)
{
    od::number n = readNumberValue(value, doc);
    switch (n.get_number_type()) {
    case od::number_type::signed_integer:
        return double(n.get_int64());
    case od::number_type::unsigned_integer:
        return double(n.get_uint64());
    default:
        return n.get_double();
    }
}

// The text can be more exact than the double: 9007199254740993 keeps its last digit as text, while
// the double is 9007199254740992.
std::pair<double, QString> numberWithText(od::value &value, StreamDocument &doc)
{
    auto [number, text] = readNumber(value, doc);
    return {number, QString::fromStdString(text)};
}

std::optional<double> numberOrNone(od::value &value, StreamDocument &doc)
{
    if (typeOf(value, doc) != od::json_type::number) {
        // The value is consumed even though it is not wanted, so the reader can move on to the
        // next one. A malformed number still throws in number().
        skip(value, doc);
        return std::nullopt;
    }
    return number(value, doc);
}

std::optional<int> truncatedToInt(double value)
{
    const double t = std::trunc(value);
    // The range is tested before the cast, which is undefined outside it. A NaN fails both
    // comparisons and gives none, as does 3e9, while -2.9 gives -2.
    if (!(t >= double(std::numeric_limits<int>::min()) && t <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(t);
}

std::string placeIn(QByteArrayView text, qsizetype offset)
{
    // An offset equal to the size is valid: it marks an error at the end of the text.
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    qsizetype line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    const qsizetype column =
        1 + limits::characterCount(std::string_view(text.data() + lineStart, std::size_t(offset - lineStart)));
    return "at line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<std::string> syntaxErrorPlace(QByteArrayView text)
{
    try {
        // The walk needs padding behind the text, so it works on a copy. The file name stays empty
        // because only the place is taken from the error.
        StreamDocument doc(text.toByteArray(), "");
        od::document &root = doc.document();
        switch (doc.rootType()) {
        case od::json_type::array:
        case od::json_type::object: {
            // Only a container at the root can be taken as a value; On-Demand refuses this for a
            // scalar, so the cases below read scalars through the document itself.
            od::value value = take(root.get_value(), doc);
            skip(value, doc);
            break;
        }
        case od::json_type::string: {
            const std::string_view raw = take(root.raw_json_token(), doc);
            std::string_view s;
            if (root.get_string().get(s) != simdjson::SUCCESS)
                failToken(doc, raw);
            break;
        }
        case od::json_type::number: {
            const std::string_view raw = take(root.raw_json_token(), doc);
            od::number n;
            if (root.get_number().get(n) != simdjson::SUCCESS)
                failToken(doc, raw);
            break;
        }
        case od::json_type::boolean: {
            const std::string_view raw = take(root.raw_json_token(), doc);
            bool b = false;
            if (root.get_bool().get(b) != simdjson::SUCCESS)
                failToken(doc, raw);
            break;
        }
        case od::json_type::null: {
            const std::string_view raw = take(root.raw_json_token(), doc);
            bool isNull = false;
            if (root.is_null().get(isNull) != simdjson::SUCCESS || !isNull)
                failToken(doc, raw);
            break;
        }
        }
        // Finds errors that lie behind a complete root value.
        doc.requireEnd();
    } catch (const UnplacedError &e) {
        // An error without a place falls through to the none below, and the caller then gives its
        // message without one.
        if (!e.place().empty())
            return e.place();
    } catch (const DataFormatError &) {
    }
    // Also reached when this walk finds nothing wrong with the text.
    return std::nullopt;
}

} // namespace sorvane::json::stream
