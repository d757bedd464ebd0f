/*
 * Makes a window's title bar follow the user's app mode. updateTitleBarTheme chains three steps:
 * read the registry value, turn it into dark, light or undecided, and hand a decision to the
 * window manager. A missing value travels through as an empty optional, and the last step then
 * makes no call.
 */
#include "windows/title_bar_theme.h"

#include <dwmapi.h>

#include <cwchar>

namespace sorvane::windows {

std::optional<DWORD> readAppsUseLightTheme(HKEY root, const wchar_t *subKey)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValueW(root, subKey, kAppsUseLightTheme, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

std::optional<bool> darkTitleBarFor(std::optional<DWORD> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    // Every value but 0 counts as light.
    return *appsUseLightTheme == 0;
}

HRESULT applyTitleBarTheme(HWND window, std::optional<bool> dark, WindowAttributeSetter setAttribute)
{
    if (!dark)
        return S_FALSE;
    const BOOL enabled = *dark ? TRUE : FALSE;
    // Older systems do not know the attribute and refuse it; the title bar then stays as it is.
    return setAttribute(window, kImmersiveDarkModeAttribute, &enabled, sizeof(enabled));
}

TitleBarUpdate updateTitleBarTheme(HWND window)
{
    TitleBarUpdate update;
    update.dark = darkTitleBarFor(readAppsUseLightTheme());
    update.result = applyTitleBarTheme(window, update.dark, &DwmSetWindowAttribute);
    return update;
}

bool isThemeChangeMessage(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    // WM_SETTINGCHANGE announces many kinds of setting and may name none, so a zero lParam must be
    // turned away before it is read as a string.
    if (message != WM_SETTINGCHANGE || lParam == 0)
        return false;
    return std::wcscmp(reinterpret_cast<const wchar_t *>(lParam), L"ImmersiveColorSet") == 0;
}

} // namespace sorvane::windows
