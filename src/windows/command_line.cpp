/*
 * Turns the process's UTF-16 command line and executable path into UTF-8 strings.
 * commandLineArguments hands the system's command line to splitCommandLine, which passes each
 * argument after the first through utf8FromUtf16; executablePath ends in the same conversion. A
 * failed system call or conversion shows up as an empty result, with no error code.
 */
#include "windows/command_line.h"

// windows.h first: the other system headers build on its definitions.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace sorvane::windows {

std::string utf8FromUtf16(const wchar_t *text)
{
    if (!text)
        return {};
    const int units = int(wcsnlen(text, kMaxArgumentUnits));
    if (units == 0)
        return {};
    // WC_ERR_INVALID_CHARS makes the conversion fail instead of writing U+FFFD.
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string utf8(std::size_t(bytes), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, utf8.data(), bytes, nullptr, nullptr) != bytes)
        return {};
    return utf8;
}

std::vector<std::string> splitCommandLine(const wchar_t *commandLine)
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(commandLine, &count);
    if (!argv)
        return arguments;
    // An argument that fails to convert still takes its place as an empty string, so later ones
    // keep their positions.
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8FromUtf16(argv[i]));
    LocalFree(argv);
    return arguments;
}

std::vector<std::string> commandLineArguments()
{
    return splitCommandLine(GetCommandLineW());
}

std::string executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        // A truncated path returns the buffer size itself, so only a smaller length is complete:
        // 260 from 260 units means another try with 520.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2); // truncated: try a larger buffer
    }
    return utf8FromUtf16(path.c_str());
}

} // namespace sorvane::windows
