/*
 * Writes optional diagnostic lines to standard error and turns bytes into hexadecimal text.
 * hostDiagnostic checks the switch itself, so a caller needs hostDiagnosticsRequested only to save
 * the work of building a line.
 */
#include "windows/host_diagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace sorvane::windows {

bool hostDiagnosticsRequested()
{
    // Evaluated once, so later changes to the environment have no effect.
    static const bool requested = [] {
        const char *value = std::getenv("SORVANE_HOST_DIAGNOSTICS");
        return value && *value && std::string_view(value) != "0";
    }();
    return requested;
}

void hostDiagnostic(std::string_view line)
{
    if (!hostDiagnosticsRequested())
        return;
    std::fprintf(stderr, "windows-host %.*s\n", int(line.size()), line.data());
    std::fflush(stderr);
}

std::string hexBytes(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be negative for a byte such as 0xC3 and would index outside the table.
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

} // namespace sorvane::windows
