/*
 * Splits the text of a JSON array of objects into one view per element without parsing the
 * elements. arrayObjectElements walks the outer brackets and commas, and Scanner jumps over each
 * object in between. Inside an object only the pairing of brackets and the closing of strings are
 * checked, so an element may still be invalid JSON. Text of another shape gives nullopt.
 */
#include "json/json_array_elements.h"

#include <cstring>

namespace sorvane::json {

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class Scanner
{
public:
    explicit Scanner(QByteArrayView text)
        : m_at(text.data())
        , m_end(text.data() + text.size())
    {
    }

    const char *at() const { return m_at; }
    bool atEnd() const { return m_at == m_end; }
    // peek and advance do not check for the end; callers test atEnd first.
    char peek() const { return *m_at; }
    void advance() { ++m_at; }
    void skipSpace()
    {
        while (m_at != m_end && isJsonSpace(*m_at))
            ++m_at;
    }

    // From an object's "{" to just past its matching "}"; false when the text
    // ends first or a bracket closes the wrong kind.
    bool skipObject()
    {
        // The opening brackets not yet closed, outermost first, so that each closer can be checked
        // against its partner.
        char open[kMaxTracked];
        int depth = 0;
        while (m_at != m_end) {
            const char c = *m_at++;
            // Strings are skipped whole, because a bracket inside one does not count.
            if (c == '"') {
                if (!skipStringRest())
                    return false;
            } else if (c == '{' || c == '[') {
                if (depth == kMaxTracked)
                    return false; // deeper than any data file: the whole-document reading decides
                open[depth++] = c;
            } else if (c == '}' || c == ']') {
                if (depth == 0 || open[depth - 1] != (c == '}' ? '{' : '['))
                    return false;
                if (--depth == 0)
                    return true;
            }
        }
        return false;
    }

private:
    static constexpr int kMaxTracked = 256;

    // Past the closing quote of a string whose opening quote is behind.
    bool skipStringRest()
    {
        while (m_at != m_end) {
            const auto *quote = static_cast<const char *>(std::memchr(m_at, '"', std::size_t(m_end - m_at)));
            if (!quote)
                return false;
            // Escaped when an odd number of backslashes stand before it.
            const char *back = quote;
            // With two backslashes before the quote the difference is 2, so they escape each other
            // and the string ends; with one it is 1 and the search goes on behind the quote.
            while (back != m_at && back[-1] == '\\')
                --back;
            m_at = quote + 1;
            if ((quote - back) % 2 == 0)
                return true;
        }
        return false;
    }

    const char *m_at;
    const char *m_end;
};

} // namespace

std::optional<std::vector<QByteArrayView>> arrayObjectElements(QByteArrayView text)
{
    Scanner s(text);
    s.skipSpace();
    if (s.atEnd() || s.peek() != '[')
        return std::nullopt;
    s.advance();
    std::vector<QByteArrayView> elements;
    s.skipSpace();
    // The empty array is handled apart because the loop demands an object after "[" and after each
    // comma, which also refuses "[{},]".
    if (!s.atEnd() && s.peek() == ']') {
        s.advance();
    } else {
        while (true) {
            s.skipSpace();
            if (s.atEnd() || s.peek() != '{')
                return std::nullopt;
            const char *start = s.at();
            if (!s.skipObject())
                return std::nullopt;
            // A view into text, not a copy: it is valid only as long as the caller's buffer.
            elements.emplace_back(start, s.at() - start);
            s.skipSpace();
            if (s.atEnd())
                return std::nullopt;
            const char c = s.peek();
            s.advance();
            if (c == ']')
                break;
            if (c != ',')
                return std::nullopt;
        }
    }
    s.skipSpace();
    if (!s.atEnd())
        return std::nullopt;
    return elements;
}

} // namespace sorvane::json
