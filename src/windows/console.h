#pragma once

#include <cstdio>

namespace sorvane::windows {

// The console a Windows GUI program writes its diagnostics to.
inline constexpr const wchar_t *kConsoleOutput = L"CONOUT$";

// Attaches to the console of the process that started this one; when there is
// none and a debugger is present, opens a console of its own. Either way the
// standard streams are then connected to it, so the start-up lines appear there.
// Returns whether the program now has a console.
bool prepareConsole();

// Opens a new console for this process and connects the standard streams to it.
bool createAndAttachConsole();

// Connects standard output and standard error to a device (the console's output
// unless told otherwise). A stream that already reaches a file, pipe or console
// (the program was started with its output redirected) is kept. When standard
// error cannot be reopened, descriptor 2 becomes a duplicate of standard
// output's descriptor. The C++ streams are resynchronised afterwards.
void connectStandardStreams(const wchar_t *outDevice = kConsoleOutput, const wchar_t *errDevice = kConsoleOutput);

// Whether a C stream has a usable system handle behind it.
bool isStreamConnected(std::FILE *stream);

} // namespace sorvane::windows
