#pragma once

#include <string>
#include <vector>

namespace sorvane::windows {

// The most UTF-16 units read from one argument: the longest command line
// Windows passes to a process.
inline constexpr int kMaxArgumentUnits = 32767;

// Converts one argument from UTF-16 to UTF-8. At most kMaxArgumentUnits units
// are read; text that is not valid UTF-16 (a lone surrogate, or a pair cut at
// that limit) gives an empty string rather than a guessed replacement.
std::string utf8FromUtf16(const wchar_t *text);

// Splits a command line by the system's rules and converts every argument
// after the program name.
std::vector<std::string> splitCommandLine(const wchar_t *commandLine);

// The arguments this process was started with, without the program name.
std::vector<std::string> commandLineArguments();

// The full path of the running executable, in UTF-8.
std::string executablePath();

} // namespace sorvane::windows
