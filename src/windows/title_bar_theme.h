#pragma once

#include <windows.h>

#include <optional>

namespace sorvane::windows {

// Where Windows keeps the user's light/dark app mode.
inline constexpr const wchar_t *kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
inline constexpr const wchar_t *kAppsUseLightTheme = L"AppsUseLightTheme";

// The window manager's attribute that asks for a dark title bar.
inline constexpr DWORD kImmersiveDarkModeAttribute = 20;

// The DWORD "AppsUseLightTheme" under a key, or nothing when the key or the
// value is missing or the value is not a DWORD.
std::optional<DWORD> readAppsUseLightTheme(HKEY root = HKEY_CURRENT_USER, const wchar_t *subKey = kPersonalizeKey);

// Dark title bar exactly when the setting is 0; nothing to decide without it.
std::optional<bool> darkTitleBarFor(std::optional<DWORD> appsUseLightTheme);

// How the attribute reaches the window manager (DwmSetWindowAttribute's shape).
using WindowAttributeSetter = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);

// Sets the dark-mode attribute when there is a decision and returns what the
// window manager answered; leaves the title bar as it is when there is none
// (S_FALSE).
HRESULT applyTitleBarTheme(HWND window, std::optional<bool> dark, WindowAttributeSetter setAttribute);

// What updateTitleBarTheme decided and what the window manager answered.
struct TitleBarUpdate
{
    std::optional<bool> dark;
    HRESULT result = S_FALSE;
};

// Reads the user's setting and applies it to the window's title bar.
TitleBarUpdate updateTitleBarTheme(HWND window);

// True for the messages after which the title bar must follow the setting
// again: the app mode changed ("ImmersiveColorSet") or the colourisation did.
bool isThemeChangeMessage(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace sorvane::windows
