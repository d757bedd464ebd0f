// The checks of the Windows pieces. Run with --console-child, the same program
// is the child process that the console checks start.
#include "console_child.h"

#include <gtest/gtest.h>

// windows.h first: the other system headers build on its definitions.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace {

bool startedAsConsoleChild()
{
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    const bool child = argv && count >= 2 && std::wcscmp(argv[1], sorvane::windows::test::kConsoleChildFlag) == 0;
    LocalFree(argv);
    return child;
}

} // namespace

int main(int argc, char **argv)
{
    if (startedAsConsoleChild())
        return sorvane::windows::test::runConsoleChild();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
