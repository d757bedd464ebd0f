/*
 * Follows the title bar's colour from the registry value to the window attribute. The first tests
 * write to a scratch key and check the value read and the dark, light or no decision made from it.
 * The next hands decisions to applyTitleBarTheme with a recording function in place of the system
 * call. The last checks which window messages count as a change of theme.
 */
#include "windows/title_bar_theme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvane::windows {
namespace {

// A Personalize key of the test's own under the current user; the real one is never touched.
class TitleBarThemeSetting : public testing::Test
{
protected:
    void SetUp() override
    {
        // Creates the missing parent keys as well, but no value: a test that sets nothing sees a
        // key without the setting.
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr),
            ERROR_SUCCESS);
    }
    void TearDown() override
    {
        // The handle is closed first, then the tree is deleted from its root, so the parent keys
        // go too.
        RegCloseKey(m_key);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_root.c_str());
    }

    void setDword(DWORD value)
    {
        ASSERT_EQ(RegSetValueExW(m_key, kAppsUseLightTheme, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&value),
                                 sizeof(value)),
                  ERROR_SUCCESS);
    }
    void setText(const std::wstring &text)
    {
        // The size is in bytes and includes the closing zero: the text 0 takes (1 + 1) * 2 = 4
        // bytes.
        ASSERT_EQ(RegSetValueExW(m_key, kAppsUseLightTheme, 0, REG_SZ, reinterpret_cast<const BYTE *>(text.c_str()),
                                 DWORD((text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    std::optional<bool> decision() const
    {
        return darkTitleBarFor(readAppsUseLightTheme(HKEY_CURRENT_USER, m_path.c_str()));
    }

    // The process number keeps simultaneous runs apart. This must stay declared before m_path,
    // which is built from it.
    const std::wstring m_root = L"Software\\SorvaneWindowsChecks" + std::to_wstring(GetCurrentProcessId());
    const std::wstring m_path = m_root + L"\\Themes\\Personalize";
    HKEY m_key = nullptr;
};

TEST_F(TitleBarThemeSetting, DarkExactlyWhenAppsUseLightThemeIsZero)
{
    setDword(0);
    EXPECT_EQ(decision(), std::optional<bool>(true));
    setDword(1);
    EXPECT_EQ(decision(), std::optional<bool>(false));
    setDword(2);
    EXPECT_EQ(decision(), std::optional<bool>(false)) << "only 0 means dark";
}

TEST_F(TitleBarThemeSetting, NoDecisionWithoutAReadableValue)
{
    EXPECT_EQ(decision(), std::nullopt) << "key without the value";
    setText(L"0");
    EXPECT_EQ(decision(), std::nullopt) << "a text value is not the setting";
    EXPECT_EQ(readAppsUseLightTheme(HKEY_CURRENT_USER, (m_root + L"\\Missing").c_str()), std::nullopt);
}

struct AttributeCall
{
    HWND window;
    DWORD attribute;
    BOOL value;
    DWORD size;
};
// Global because a plain function pointer carries no context to the recorder; each case clears it
// first.
std::vector<AttributeCall> g_attributeCalls;

// Copies the value during the call, as the pointer may lead to a local variable of the caller.
HRESULT WINAPI recordAttribute(HWND window, DWORD attribute, LPCVOID value, DWORD size)
{
    g_attributeCalls.push_back({window, attribute, *static_cast<const BOOL *>(value), size});
    return S_OK;
}

TEST(TitleBarTheme, AppliesTheDecisionAndLeavesTheTitleBarAloneWithout)
{
    // Not a real window: the handle is only passed along and compared.
    const HWND window = reinterpret_cast<HWND>(0x1234);
    struct Case
    {
        std::optional<DWORD> setting;
        std::vector<BOOL> values; // attribute values set, in order
    };
    // Setting 0 gives one call with TRUE, 1 gives one with FALSE, and no setting gives no call at
    // all.
    const Case cases[] = {{0, {TRUE}}, {1, {FALSE}}, {std::nullopt, {}}};
    for (const Case &c : cases) {
        g_attributeCalls.clear();
        applyTitleBarTheme(window, darkTitleBarFor(c.setting), &recordAttribute);
        ASSERT_EQ(g_attributeCalls.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(g_attributeCalls[i].window, window);
            EXPECT_EQ(g_attributeCalls[i].attribute, 20u) << "immersive dark mode";
            EXPECT_EQ(g_attributeCalls[i].value, c.values[i]);
            EXPECT_EQ(g_attributeCalls[i].size, sizeof(BOOL));
        }
    }
}

TEST(TitleBarTheme, FollowsAppModeAndColourisationMessages)
{
    const wchar_t immersive[] = L"ImmersiveColorSet";
    const wchar_t policy[] = L"Policy";
    struct Case
    {
        UINT message;
        LPARAM lParam;
        bool follows;
    };
    // For a settings change the text behind lParam decides, and a null lParam must be tolerated.
    // The size message carries the matching text to show that the text alone is not enough.
    const Case cases[] = {
        {WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(immersive), true}, {WM_DWMCOLORIZATIONCOLORCHANGED, 0, true},
        {WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(policy), false},   {WM_SETTINGCHANGE, 0, false},
        {WM_SIZE, reinterpret_cast<LPARAM>(immersive), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isThemeChangeMessage(c.message, 0, c.lParam), c.follows) << std::hex << c.message;
}

} // namespace
} // namespace sorvane::windows
