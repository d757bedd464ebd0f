#include "windows/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvane::windows {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ArgumentsAfterTheProgramNameInUtf8)
{
    const wchar_t *commandLine = L"\"C:\\Program Files\\Sorvane\\sorvane.exe\" plain \"Río Ñandú\" \U0001F40E \"\" "
                                 L"\"say \\\"hola\\\"\" C:\\datos\\";
    EXPECT_EQ(splitCommandLine(commandLine),
              (Arguments{"plain", "Río Ñandú", "\xF0\x9F\x90\x8E", "", "say \"hola\"", "C:\\datos\\"}));
    EXPECT_EQ(splitCommandLine(L"sorvane.exe"), Arguments{});
}

TEST(CommandLine, TextThatIsNotUtf16BecomesEmpty)
{
    struct Case
    {
        std::wstring text;
        std::string utf8;
    };
    const Case cases[] = {
        {L"ASCII only", "ASCII only"},
        {L"Pampa Alta – ñandú", "Pampa Alta \xE2\x80\x93 ñandú"},
        {L"\xD83D\xDC0E", "\xF0\x9F\x90\x8E"}, // a surrogate pair: one emoji
        {L"lone \xD83D"
         L"high",
         ""}, // high surrogate without its partner
        {L"\xDC0E"
         L"low first",
         ""}, // low surrogate on its own
        {L"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(utf8FromUtf16(c.text.c_str()), c.utf8) << c.utf8;

    // One argument that does not convert leaves its neighbours alone.
    EXPECT_EQ(splitCommandLine(L"sorvane.exe before \xD800 after"), (Arguments{"before", "", "after"}));
}

TEST(CommandLine, ReadsAtMost32767UnitsOfAnArgument)
{
    EXPECT_EQ(utf8FromUtf16(std::wstring(40000, L'a').c_str()), std::string(32767, 'a'));
    // Two bytes each in UTF-8: the limit counts UTF-16 units, not bytes.
    EXPECT_EQ(utf8FromUtf16(std::wstring(32767, L'é').c_str()).size(), 65534u);
    // A pair that the limit cuts in two is not valid text any more.
    EXPECT_EQ(utf8FromUtf16((std::wstring(32766, L'a') + L"\xD83D\xDC0E").c_str()), "");
    EXPECT_EQ(utf8FromUtf16((std::wstring(32765, L'a') + L"\xD83D\xDC0E").c_str()),
              std::string(32765, 'a') + "\xF0\x9F\x90\x8E");
}

} // namespace
} // namespace sorvane::windows
