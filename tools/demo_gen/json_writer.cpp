/*
 * Builds JSON text in one string as the calls come in. Keys, values and opening brackets pass
 * through separate(), which decides on the comma and line break from three pieces of state: a
 * stack with one flag per open container, whether a key was just written, and whether a break is
 * pending. Nothing checks the nesting, so the caller must pair begin and end calls and follow each
 * key with one value.
 */
#include "demo_gen/json_writer.h"

#include <cmath>
#include <cstdio>

namespace sorvane::demo {

std::string formatReal(double number, int decimals)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(number))
        return "null";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, number);
    std::string text(buffer);
    // With no decimals asked for, 7 prints as "7" and becomes "7.0".
    if (text.find('.') == std::string::npos)
        text += ".0";
    // Stops at the digit after the point: "12.50" becomes "12.5" and "12.00" becomes "12.0".
    while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    // A small negative can round to zero: -0.001 at two decimals prints as "-0.00" and is trimmed
    // to "-0.0".
    if (text == "-0.0")
        text = "0.0";
    return text;
}

JsonWriter::JsonWriter()
{
    m_out.reserve(1 << 16);
}

void JsonWriter::separate()
{
    // The value after a key belongs to the same member, so it gets no comma and leaves the
    // container's flag alone.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back())
            m_out += ',';
        m_first.back() = false;
    }
    // Comes after the comma, so that the comma ends the old line instead of starting the new one.
    if (m_breakNext) {
        m_out += '\n';
        m_breakNext = false;
    }
}

void JsonWriter::beginObject()
{
    separate();
    m_out += '{';
    m_first.push_back(true);
}

void JsonWriter::endObject()
{
    m_out += '}';
    m_first.pop_back();
}

void JsonWriter::beginArray()
{
    separate();
    m_out += '[';
    m_first.push_back(true);
}

void JsonWriter::endArray()
{
    m_out += ']';
    m_first.pop_back();
}

JsonWriter &JsonWriter::key(std::string_view name)
{
    separate();
    writeString(name);
    m_out += ':';
    m_afterKey = true;
    return *this;
}

void JsonWriter::value(std::string_view text)
{
    separate();
    writeString(text);
}

void JsonWriter::writeString(std::string_view text)
{
    m_out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\t':
            m_out += "\\t";
            break;
        case '\r':
            m_out += "\\r";
            break;
        default:
            // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
            // negative and be escaped as control characters. As unsigned values they pass through
            // unchanged.
            if (std::uint8_t(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(std::uint8_t(c)));
                m_out += escaped;
            } else {
                m_out += c;
            }
        }
    }
    m_out += '"';
}

void JsonWriter::value(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    value(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void JsonWriter::value(int number)
{
    separate();
    m_out += std::to_string(number);
}

void JsonWriter::value(long long number)
{
    separate();
    m_out += std::to_string(number);
}

void JsonWriter::real(double number, int decimals)
{
    separate();
    m_out += formatReal(number, decimals);
}

void JsonWriter::boolean(bool flag)
{
    separate();
    m_out += flag ? "true" : "false";
}

void JsonWriter::null()
{
    separate();
    m_out += "null";
}

// The test comes before key(), so an absent value leaves neither a key nor a comma behind.
void JsonWriter::field(std::string_view name, const std::optional<QString> &text)
{
    if (text)
        key(name).value(*text);
}

void JsonWriter::field(std::string_view name, const std::optional<int> &number)
{
    if (number)
        key(name).value(*number);
}

void JsonWriter::realField(std::string_view name, const std::optional<double> &number, int decimals)
{
    if (number)
        key(name).real(*number, decimals);
}

void JsonWriter::breakLine()
{
    m_breakNext = true;
}

// Moves the text out, so this is the last call on a writer, made once the containers are closed.
std::string JsonWriter::take()
{
    m_out += '\n';
    return std::move(m_out);
}

} // namespace sorvane::demo
