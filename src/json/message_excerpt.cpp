/*
 * Makes pieces of file text fit to print in error messages. messageExcerpt() shortens the text
 * first, then copies it byte by byte with escapes where needed, and adds the ellipsis last.
 */
#include "json/message_excerpt.h"

#include <cstdio>

namespace sorvane {

namespace {

constexpr std::size_t kShownBytes = 40;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string escaped(char32_t c)
{
    char buffer[8];
    // The six characters and the closing NUL fit in the buffer as long as c is at most U+FFFF, as
    // in each call below.
    std::snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(c));
    return buffer;
}

} // namespace

std::string messageExcerpt(std::string_view utf8)
{
    bool cut = false;
    if (utf8.size() > kShownBytes) {
        std::size_t end = kShownBytes;
        // A character that straddles the limit is left out whole: with its two bytes at 39 and 40,
        // end steps back to 39.
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        utf8 = utf8.substr(0, end);
        cut = true;
    }
    std::string shown;
    shown.reserve(utf8.size() + 3);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 || byte == 0x7F)
            shown += escaped(byte);
        else if (utf8.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
            shown += escaped(0xFEFF);
            i += kByteOrderMark.size() - 1;
        } else if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            shown += escaped(static_cast<unsigned char>(utf8[i + 1])); // C1 control, U+0080..U+009F
            ++i;
        } else {
            shown += char(byte);
        }
    }
    if (cut)
        shown += "…";
    return shown;
}

std::string byteOrderMarkMessage(std::string_view fileName, std::string_view text)
{
    if (!text.starts_with(kByteOrderMark))
        return {};
    return std::string(fileName) + ": starts with a byte-order mark (bytes EF BB BF); save it as UTF-8 without one";
}

} // namespace sorvane
