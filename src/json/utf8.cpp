/*
 * Checks text with simdjson's fast validator and, when that fails, walks it one character at a
 * time to find the offset of the fault.
 */
#include "json/utf8.h"

#include <simdjson.h>

namespace sorvane {

namespace {

// Scalar walk used only to locate the fault once the fast check has failed.
qsizetype locateInvalid(const unsigned char *s, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        // The lead byte can narrow the range of the second byte: E0 80 80 would be an overlong
        // form and ED A0 80 the surrogate U+D800.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return i;
        }
        // A sequence cut off by the end is reported at its lead byte; this test also keeps the
        // reads below inside the text.
        if (i + len > n)
            return i;
        if (s[i + 1] < lo || s[i + 1] > hi)
            return i;
        for (int k = 2; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += len;
    }
    return n;
}

} // namespace

std::optional<qsizetype> firstInvalidUtf8(QByteArrayView text)
{
    if (simdjson::validate_utf8(text.data(), size_t(text.size())))
        return std::nullopt;
    return locateInvalid(reinterpret_cast<const unsigned char *>(text.data()), text.size());
}

} // namespace sorvane
