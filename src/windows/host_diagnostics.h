#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace sorvane::windows {

// Lines that let a check outside the process see what the host did (console,
// arguments, first window rectangle, title bar), written to standard error
// only when the environment sets SORVANE_HOST_DIAGNOSTICS. Each line starts
// with "windows-host ".
bool hostDiagnosticsRequested();
void hostDiagnostic(std::string_view line);

// Bytes as lowercase hexadecimal, so that any UTF-8 text survives the console's code page.
std::string hexBytes(std::string_view bytes);

} // namespace sorvane::windows
