/*
 * Wraps simdjson's On-Demand parser so that parser errors surface as DataFormatError with the
 * file's name, and turns single values into text, numbers or short descriptions. A StreamDocument
 * owns the padded text together with the parser state that reads it, and the free functions work
 * on values of such a document. They look at the kind through typeOf, which leaves the value
 * unread, before choosing how to read it; take and check turn error codes into the exception. A
 * value is read once and in file order, so a function that consumes it must be its last user.
 */
#include "data/json_stream.h"

#include "data/data_error.h"
#include "data/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sorvane::json::stream {

namespace {

// The parser's raw token may run on through the white space before the next token: "12 " from "12
// ," becomes "12".
std::string trimmedToken(std::string_view raw)
{
    std::string text(raw);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// Digits of an integer, the shortest form of a real; the raw token when the
// number fits neither (a huge integer).
std::pair<double, std::string> readNumber(od::value &value, std::string_view fileName)
{
    // When this read fails, the number is taken as a double and its digits are kept as written.
    // The token is copied first, because get_double consumes the value; a token that is no number
    // at all fails there and throws.
    od::number number;
    if (value.get_number().get(number) != simdjson::SUCCESS) {
        std::string text = trimmedToken(value.raw_json_token());
        return {take(value.get_double(), fileName), std::move(text)};
    }
    switch (number.get_number_type()) {
    case od::number_type::signed_integer:
        // Above 2^53 the double may be rounded while the text stays exact: 9007199254740993 gives
        // 9007199254740992.0 beside its own digits.
        return {double(number.get_int64()), std::to_string(number.get_int64())};
    case od::number_type::unsigned_integer:
        return {double(number.get_uint64()), std::to_string(number.get_uint64())};
    default:
        return {number.get_double(), shortestRealText(number.get_double())};
    }
}

std::string compactContainer(od::value &value, std::string_view fileName)
{
    const std::string_view raw = take(simdjson::to_json_string(value), fileName);
    // Minifying only removes white space, so a buffer of the raw size is always enough. The resize
    // then drops the unused tail: { "a": 1 } takes 10 bytes and leaves 7.
    std::string out(raw.size(), '\0');
    std::size_t length = 0;
    check(simdjson::minify(raw.data(), raw.size(), out.data(), length), fileName);
    out.resize(length);
    return out;
}

} // namespace

StreamDocument::StreamDocument(QByteArray text, std::string_view fileName)
    : m_text(std::move(text))
    , m_fileName(fileName)
{
    // Large buffers grow in place (the allocator remaps their pages), so the
    // padding rarely costs a copy.
    if (m_text.capacity() - m_text.size() < qsizetype(simdjson::SIMDJSON_PADDING))
        m_text.reserve(m_text.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    // Also true for a text of zero bytes, so both cases get this clearer message instead of a
    // parser error.
    const bool blank = std::all_of(m_text.cbegin(), m_text.cend(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    if (blank)
        throw DataFormatError(m_fileName + ": the file is empty, expected a JSON document");
    // The document keeps pointing into m_text and m_parser, so neither may be changed or moved
    // while values are being read. The capacity passed here is what proves to the parser that the
    // padding exists.
    const auto error = m_parser.iterate(m_text.constData(), std::size_t(m_text.size()), std::size_t(m_text.capacity()))
                           .get(m_document);
    check(error, m_fileName);
}

od::json_type StreamDocument::rootType()
{
    return take(m_document.type(), m_fileName);
}

void StreamDocument::requireEnd()
{
    // Past the last token the parser reports a location outside the document.
    const char *location = nullptr;
    // Call this only after the top-level value has been read to its end; earlier, the location
    // still lies inside the text and this throws for a valid file.
    if (m_document.current_location().get(location) != simdjson::OUT_OF_BOUNDS)
        throw DataFormatError(m_fileName + ": malformed JSON (content after the top-level value)");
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
    // Numbers, booleans and null are shown as they stand in the file, as in "expected an object,
    // got 42".
    default: {
        std::string_view raw;
        check(m_document.raw_json_token().get(raw), m_fileName);
        got = std::string(raw);
        while (!got.empty() && std::isspace(static_cast<unsigned char>(got.back())))
            got.pop_back();
    }
    }
    throw DataFormatError(m_fileName + ": expected " + std::string(what) + ", got " + got);
}

void check(simdjson::error_code error, std::string_view fileName)
{
    if (error != simdjson::SUCCESS)
        throw DataFormatError(std::string(fileName) + ": malformed JSON (" + simdjson::error_message(error) + ")");
}

od::json_type typeOf(od::value &value, std::string_view fileName)
{
    return take(value.type(), fileName);
}

std::string describe(od::value &value, std::string_view fileName)
{
    switch (typeOf(value, fileName)) {
    case od::json_type::array:
        return "an array";
    case od::json_type::object:
        return "an object";
    case od::json_type::null:
        return "null";
    case od::json_type::boolean:
    case od::json_type::number:
        return trimmedToken(value.raw_json_token());
    case od::json_type::string: {
        // This consumes the string, so the caller can't read the value again after describing it.
        const std::string_view s = take(value.get_string(), fileName);
        if (s.size() <= 40)
            return "text \"" + std::string(s) + "\"";
        // Cut at a character boundary, not inside a UTF-8 sequence.
        std::size_t cut = 40;
        // s[cut] is the first byte left out. If a two-byte character fills bytes 39 and 40, s[40]
        // is a continuation byte, so the cut moves back to 39 and drops the whole character.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
            --cut;
        return "text \"" + std::string(s.substr(0, cut)) + "…\"";
    }
    }
    return "an unknown value";
}

std::string expectedMessage(const std::string &where, std::string_view what, od::value &value,
                            std::string_view fileName)
{
    return where + ": expected " + std::string(what) + ", got " + describe(value, fileName);
}

void appendTextForm(QByteArray &out, od::value &value, std::string_view fileName)
{
    switch (typeOf(value, fileName)) {
    case od::json_type::string: {
        // The view has its escapes resolved, so a \n written in the file is appended as a real
        // line break.
        const std::string_view s = take(value.get_string(), fileName);
        out.append(s.data(), qsizetype(s.size()));
        return;
    }
    case od::json_type::number: {
        const std::string text = readNumber(value, fileName).second;
        out.append(text.data(), qsizetype(text.size()));
        return;
    }
    case od::json_type::boolean:
        out.append(take(value.get_bool(), fileName) ? "true" : "false");
        return;
    case od::json_type::null:
        out.append("null");
        return;
    case od::json_type::array:
    case od::json_type::object: {
        const std::string text = compactContainer(value, fileName);
        out.append(text.data(), qsizetype(text.size()));
        return;
    }
    }
}

QString textForm(od::value &value, std::string_view fileName)
{
    QByteArray utf8;
    appendTextForm(utf8, value, fileName);
    return QString::fromUtf8(utf8);
}

std::pair<double, QString> numberWithText(od::value &value, std::string_view fileName)
{
    auto [number, text] = readNumber(value, fileName);
    return {number, QString::fromStdString(text)};
}

std::optional<double> numberOrNone(od::value &value, std::string_view fileName)
{
    // Only the kind is looked at here, so after an empty result the caller can still read or
    // describe the value.
    if (typeOf(value, fileName) != od::json_type::number)
        return std::nullopt;
    return take(value.get_double(), fileName);
}

std::optional<int> truncatedToInt(double value)
{
    // The range is tested before the cast because casting an out-of-range double to int is
    // undefined. The negated form also rejects NaN, whose comparisons are false. 2023.9 gives
    // 2023, -1.5 gives -1 and 3e9 gives none.
    const double t = std::trunc(value);
    if (!(t >= double(std::numeric_limits<int>::min()) && t <= double(std::numeric_limits<int>::max())))
        return std::nullopt;
    return int(t);
}

} // namespace sorvane::json::stream
