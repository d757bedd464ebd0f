#pragma once

namespace sorvane::windows::test {

// The flag that makes the test program act as the child of the console checks.
inline constexpr const wchar_t *kConsoleChildFlag = L"--console-child";

// Runs in a child process started without standard handles, the way a GUI
// program starts: connects its streams to the two files named on its command
// line and writes one line through each kind of output.
int runConsoleChild();

} // namespace sorvane::windows::test
