/*
 * Checks how a program without a console gets its output streams. The test program starts itself
 * again as a child with a flag and two file paths; the child connects its streams to them and
 * writes through printf, cout, stderr and the raw descriptor 2. The parent waits for the child to
 * end, then compares what landed in the files.
 */
#include "console_child.h"
#include "windows/console.h"

#include <gtest/gtest.h>

// windows.h first: the other system headers build on its definitions.
#include <windows.h>

#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace sorvane::windows {

namespace test {

// Expects four arguments: the program, the flag, the output path and the error path. Exit code 2
// tells the parent that the command line was wrong.
int runConsoleChild()
{
    int count = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv || count != 4)
        return 2;
    // The path strings lie inside the block that argv points to, so it is freed only after this
    // call.
    connectStandardStreams(argv[2], argv[3]);
    LocalFree(argv);
    std::printf("printf line\n");
    std::cout << "cout line" << std::endl;
    std::fputs("stderr line\n", stderr);
    const char raw[] = "descriptor 2 line\n";
    // Goes around the stream buffers, so descriptor 2 itself must be connected and not just
    // stderr. The size leaves out the closing zero.
    _write(2, raw, sizeof(raw) - 1);
    std::fflush(nullptr);
    return 0;
}

} // namespace test

namespace {

// The folder from GetTempPathW already ends in a backslash. The process number keeps two
// simultaneous runs apart.
std::wstring temporaryPath(const wchar_t *name)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"sorvane_console_" + std::to_wstring(GetCurrentProcessId()) + L"_" + name;
}

// The file's text with the line ends of text mode ("\r\n") read as "\n".
std::string contentOf(const std::wstring &path)
{
    // A file that cannot be opened reads as empty text, the same as an empty file.
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    std::erase(text, '\r');
    return text;
}

bool runningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Starts this test program as a child the way a GUI program is started: no
// console and no standard handles, unless `inheritedOutput` stands in for a
// redirected standard output.
DWORD runChild(const std::wstring &outDevice, const std::wstring &errDevice, HANDLE inheritedOutput = nullptr)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + test::kConsoleChildFlag + L" \"" + outDevice
        + L"\" \"" + errDevice + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = inheritedOutput;
    startup.hStdError = nullptr;
    startup.hStdInput = nullptr;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer. Handles are
    // inherited only when there is a redirected output to pass on.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, inheritedOutput != nullptr, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &process))
        return DWORD(-1);
    // After 30 seconds the wait gives up; the exit code then reads STILL_ACTIVE (259), which fails
    // the callers' check for 0.
    WaitForSingleObject(process.hProcess, 30000);
    DWORD exitCode = DWORD(-1);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

class ConsoleStreams : public testing::Test
{
protected:
    void TearDown() override
    {
        for (const std::wstring &path : {m_out, m_err, m_redirected})
            DeleteFileW(path.c_str());
    }
    const std::wstring m_out = temporaryPath(L"out.txt");
    const std::wstring m_err = temporaryPath(L"err.txt");
    const std::wstring m_redirected = temporaryPath(L"redirected.txt");
};

TEST_F(ConsoleStreams, UnconnectedStreamsAreReopenedOnTheDevice)
{
    if (runningUnderWine())
        GTEST_SKIP() << "Wine's C runtime refuses to reopen a stream that started without a handle";
    ASSERT_EQ(runChild(m_out, m_err), 0u);
    EXPECT_EQ(contentOf(m_out), "printf line\ncout line\n");
    const std::string errors = contentOf(m_err);
    EXPECT_NE(errors.find("stderr line\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("descriptor 2 line\n"), std::string::npos) << errors;
}

// Standard output redirected to a file by whoever started the program.
class RedirectedConsoleStreams : public ConsoleStreams
{
protected:
    void SetUp() override
    {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        m_file = CreateFileW(m_redirected.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(m_file, INVALID_HANDLE_VALUE);
    }
    // Call it once per test: it closes the handle, after the wait for the child, before the file
    // is read back.
    DWORD runRedirectedChild(const std::wstring &errDevice)
    {
        const DWORD exitCode = runChild(m_out, errDevice, m_file);
        CloseHandle(m_file);
        return exitCode;
    }
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

TEST_F(RedirectedConsoleStreams, RedirectedOutputIsKept)
{
    ASSERT_EQ(runRedirectedChild(m_err), 0u);
    const std::string output = contentOf(m_redirected);
    EXPECT_EQ(output.rfind("printf line\ncout line\n", 0), 0u) << output;
    EXPECT_EQ(contentOf(m_out), "") << "standard output was already going somewhere";
}

TEST_F(RedirectedConsoleStreams, StandardErrorFallsBackToStandardOutputsDescriptor)
{
    // No test creates this folder, so the error file cannot be opened and descriptor 2 has to go
    // elsewhere.
    ASSERT_EQ(runRedirectedChild(temporaryPath(L"missing-folder\\err.txt")), 0u);
    const std::string output = contentOf(m_redirected);
    EXPECT_NE(output.find("printf line\n"), std::string::npos) << output;
    EXPECT_NE(output.find("descriptor 2 line\n"), std::string::npos)
        << "descriptor 2 duplicates standard output: " << output;
}

} // namespace
} // namespace sorvane::windows
