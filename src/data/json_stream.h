#pragma once

// Streaming reading of the two largest data files (pedigree graph, pedigree
// crosses) with simdjson's On-Demand API: values are converted as the parser
// meets them, so no document tree is built and the memory of a load stays
// close to the size of its text. Internal to the data library.
//
// A value can be read only once and only in file order, so the readers make
// one pass over the document, keep what they find (type problems included)
// and apply their checks afterwards in the order the format defines.

#include <QByteArray>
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
    // Takes the text and gives it the readable padding the parser needs.
    StreamDocument(QByteArray text, std::string_view fileName);
    StreamDocument(const StreamDocument &) = delete;
    StreamDocument &operator=(const StreamDocument &) = delete;

    od::document &document() { return m_document; }
    qsizetype textSize() const { return m_text.size(); }
    std::string_view fileName() const { return m_fileName; }
    // The kind of the top-level value.
    od::json_type rootType();
    // Fails unless nothing but white space follows the top-level value.
    void requireEnd();
    // "<file>: expected <what>, got <the top-level value>".
    [[noreturn]] void failRootExpected(std::string_view what);

private:
    QByteArray m_text;
    std::string m_fileName;
    od::parser m_parser;
    od::document m_document;
};

// Throws DataFormatError "<file>: malformed JSON (<reason>)" for any error.
void check(simdjson::error_code error, std::string_view fileName);

template<class T>
T take(simdjson::simdjson_result<T> &&result, std::string_view fileName)
{
    T out{};
    check(std::move(result).get(out), fileName);
    return out;
}

od::json_type typeOf(od::value &value, std::string_view fileName);

// A short description of a value for messages: "5", "text \"x\"", "an array".
// Containers are not consumed.
std::string describe(od::value &value, std::string_view fileName);

// "<where>: expected <what>, got <description>".
std::string expectedMessage(const std::string &where, std::string_view what, od::value &value,
                            std::string_view fileName);

// The text form of any value: a string as it is, an integer in digits, a real
// in its shortest form keeping ".0", true/false, null as "null", arrays and
// objects as compact JSON. Consumes the value.
QString textForm(od::value &value, std::string_view fileName);
// The same, appended to a UTF-8 buffer without going through UTF-16.
void appendTextForm(QByteArray &out, od::value &value, std::string_view fileName);

// A number read once: its value and its text form.
std::pair<double, QString> numberWithText(od::value &value, std::string_view fileName);

// A number as a real; none for any other kind (then the value is untouched).
std::optional<double> numberOrNone(od::value &value, std::string_view fileName);

// A real truncated toward zero, when it fits in 32 bits.
std::optional<int> truncatedToInt(double value);

} // namespace sorvane::json::stream
