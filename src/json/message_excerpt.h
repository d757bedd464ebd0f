#pragma once

#include <string>
#include <string_view>

namespace sorvane {

// A piece of a data file as an error message shows it: at most 40 bytes, cut
// at a character boundary and marked "…", with control characters and the
// invisible byte-order mark written as \uXXXX, so that a NUL byte cannot cut
// the message short and nothing in it is invisible.
std::string messageExcerpt(std::string_view utf8);

// "<file>: starts with a byte-order mark (EF BB BF) …" for a text that
// starts with one, else empty. The files are UTF-8 without a mark; named
// plainly, it is not taken for a syntax error at column 1.
std::string byteOrderMarkMessage(std::string_view fileName, std::string_view text);

} // namespace sorvane
