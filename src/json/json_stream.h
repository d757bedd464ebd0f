#pragma once

// Streaming reading of the largest data files (pedigree graph, pedigree
// crosses, genomic crosses) with simdjson's On-Demand API: values are
// converted as the parser meets them, so no document tree is built and the
// memory of a load stays close to the size of its text. Internal to the data
// library.
//
// A value can be read only once and only in file order, so the readers make
// one pass over the document, keep what they find (type problems included)
// and apply their checks afterwards in the order the format defines.
//
// The On-Demand parser only checks a token when it is read: a value that is
// skipped, or whose kind is looked at without reading it, may be anything
// ("nul", "tru", "nan", "\q"). So every value a reader meets is either read
// with the helpers below or passed to skip(), which reads and checks every
// token in it. A reader is as strict as the document-tree readers.

#include "json/data_error.h"
#include "json/text_limits.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

namespace sorvane::json::stream {

namespace od = simdjson::ondemand;

// The parser and the text of one document, alive together.
class StreamDocument
{
public:
    // Parsing::whole parses the text at once. Parsing::byPart parses nothing
    // yet: the reader then gives one part of the text at a time (parsePart,
    // say each element of a top-level array), so that the parser's index of
    // the text, four bytes per token, never covers more than one part; or it
    // still parses the text whole (parseWhole).
    enum class Parsing { whole, byPart };

    // Takes the text and gives it the readable padding the parser needs.
    StreamDocument(QByteArray text, std::string_view fileName, Parsing parsing = Parsing::whole);
    StreamDocument(const StreamDocument &) = delete;
    StreamDocument &operator=(const StreamDocument &) = delete;

    od::document &document() { return m_document; }
    const QByteArray &text() const { return m_text; }
    // Parses the whole text as the document (what Parsing::whole does).
    void parseWhole();
    // Parses a part of the text (a view into text()) as if it were the whole
    // document; false when the parser refuses it. Places in messages stay
    // those of the whole text.
    bool parsePart(QByteArrayView part);
    qsizetype textSize() const { return m_text.size(); }
    const std::string &fileName() const { return m_fileName; }
    // The kind of the top-level value.
    od::json_type rootType();
    // Starts reading the document again from its beginning.
    void restart();
    // Fails unless nothing but white space follows the top-level value.
    void requireEnd();
    // "<file>: expected <what>, got <the top-level value>".
    [[noreturn]] void failRootExpected(std::string_view what);

    // Where the parser stands: the next token, or the end of the text.
    const char *currentLocation();
    const char *textEnd() const { return m_text.constData() + m_text.size(); }
    // "at line 3, column 17" for a place in this document's text.
    std::string placeOf(const char *location) const;
    // The text of a string without escapes, viewed where it stands in the
    // document (afterQuote: just past its opening quote); none when it holds
    // any escape. Saves the copy the parser would make into its string buffer,
    // which for a large file is a good part of the peak memory of a load.
    std::optional<std::string_view> unescapedInPlace(const char *afterQuote) const;

private:
    QByteArray m_text;
    std::string m_fileName;
    od::parser m_parser;
    od::document m_document;
};

// A problem found by a helper that does not know which element it reads: a
// malformed token ("malformed JSON (cannot read nul) at line 1, column 40") or
// a text over its length limit. Its own text puts the file name in front of
// the detail; placed() puts the element and key there instead.
class UnplacedError : public DataFormatError
{
public:
    // place: "at line L, column C", or empty when it is not known.
    UnplacedError(const std::string &fileName, const std::string &reason, std::string place = {})
        : DataFormatError(fileName + ": " + joined(reason, place))
        , m_detail(joined(reason, place))
        , m_place(std::move(place))
    {
    }
    const std::string &detail() const { return m_detail; }
    const std::string &place() const { return m_place; }

private:
    static std::string joined(const std::string &reason, const std::string &place)
    {
        return place.empty() ? reason : reason + " " + place;
    }
    std::string m_detail;
    std::string m_place;
};

// Runs read(); an UnplacedError leaving it becomes "<where()>: <detail>".
template<class Where, class Read>
decltype(auto) placed(const Where &where, Read &&read)
{
    try {
        return read();
    } catch (const UnplacedError &e) {
        throw DataFormatError(where() + ": " + e.detail());
    }
}

// Throws UnplacedError "malformed JSON (<reason>) at line L, column C" for any error.
void check(simdjson::error_code error, StreamDocument &doc);

template<class T>
T take(simdjson::simdjson_result<T> &&result, StreamDocument &doc)
{
    T out{};
    check(std::move(result).get(out), doc);
    return out;
}

// The kind of a value, from its first character; the value is not consumed.
od::json_type typeOf(od::value &value, StreamDocument &doc);

// The name of an object member, read in place when it holds no escapes.
std::string_view memberName(od::field &field, StreamDocument &doc);

// Reads and checks every token of the value, then leaves it.
void skip(od::value &value, StreamDocument &doc);

// True, and the value consumed, when it is null; false, and the value
// untouched, for any other kind. "nul" or "nan" are malformed, not null.
bool takeNull(od::value &value, StreamDocument &doc);

// A short description of a value for messages: "5", "text \"x\"", "an array".
// Consumes (and checks) the value.
std::string describe(od::value &value, StreamDocument &doc);

// "<where>: expected <what>, got <description>". Consumes the value.
std::string expectedMessage(const std::string &where, std::string_view what, od::value &value, StreamDocument &doc);

// A JSON string value, checked to hold at most maxCharacters characters.
std::string_view text(od::value &value, StreamDocument &doc, int maxCharacters = limits::kShortText);

// The text form of any value: a string as it is, an integer in digits, a real
// in its shortest form keeping ".0", true/false, null as "null", arrays and
// objects as compact JSON; at most maxCharacters characters. Consumes the value.
QString textForm(od::value &value, StreamDocument &doc, int maxCharacters = limits::kShortText);
// The same, appended to a UTF-8 buffer without going through UTF-16.
void appendTextForm(QByteArray &out, od::value &value, StreamDocument &doc, int maxCharacters = limits::kShortText);

// A value of the kind number: its value, and the value with its text form.
double number(od::value &value, StreamDocument &doc);
std::pair<double, QString> numberWithText(od::value &value, StreamDocument &doc);

// A number as a real; none for any other kind, which is checked and skipped.
std::optional<double> numberOrNone(od::value &value, StreamDocument &doc);

// A real truncated toward zero, when it fits in 32 bits.
std::optional<int> truncatedToInt(double value);

// "at line 3, column 17": the line and the character within it (both from 1)
// at a byte offset of UTF-8 text.
std::string placeIn(QByteArrayView text, qsizetype offset);

// Where the first syntax error of a JSON text lies, as placeIn() writes it, or
// none when a full check finds no error. For messages of readers whose parser
// does not say where it stopped.
std::optional<std::string> syntaxErrorPlace(QByteArrayView text);

} // namespace sorvane::json::stream
