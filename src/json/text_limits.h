#pragma once

// The longest texts a data file may hold. A longer text is a load failure that
// names the file, the element and the key: a name of megabytes is a fault of
// the pipeline that wrote the file, and measuring or drawing it would block
// the interface for minutes. Lengths count characters (Unicode code points).

#include <QByteArrayView>

#include <algorithm>
#include <string>
#include <string_view>

namespace sorvane::limits {

// Names, identifiers, codes, categories, labels, file names and the member
// names kept as keys (career ids, probability classes, facet keys).
inline constexpr int kShortText = 200;
// Free-text lines: analysis lines, years played, carried notes, provenance.
inline constexpr int kLongText = 2000;

// Characters in UTF-8 text (bytes that do not continue a sequence).
inline qsizetype characterCount(std::string_view utf8)
{
    qsizetype count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// None when the text fits; otherwise how many characters it has. Texts of at
// most `limit` bytes fit without counting.
inline qsizetype excessLength(std::string_view utf8, int limit)
{
    if (utf8.size() <= std::size_t(limit))
        return 0;
    const qsizetype count = characterCount(utf8);
    return count > limit ? count : 0;
}

// "text \"Aaaa…\" has 10485760 characters, more than the 200 allowed", with
// the first 40 bytes of the text, cut at a character boundary.
inline std::string tooLongMessage(std::string_view utf8, qsizetype characters, int limit)
{
    std::size_t cut = std::min<std::size_t>(40, utf8.size());
    while (cut > 0 && cut < utf8.size() && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return "text \"" + std::string(utf8.substr(0, cut)) + "…\" has " + std::to_string(characters)
        + " characters, more than the " + std::to_string(limit) + " allowed";
}

} // namespace sorvane::limits
