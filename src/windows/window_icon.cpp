/*
 * Loads the program's icon in the two sizes a window uses and hands both to the window.
 * applyApplicationIcons chooses the sizes for a DPI, loads and sends the icons, and returns the
 * handles that the caller later passes to destroyIcons.
 */
#include "windows/window_icon.h"

#include <initializer_list>

namespace sorvane::windows {

HICON loadApplicationIcon(HMODULE module, int size)
{
    return static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(kApplicationIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

SIZE smallIconSize(UINT dpi)
{
    return {GetSystemMetricsForDpi(SM_CXSMICON, dpi), GetSystemMetricsForDpi(SM_CYSMICON, dpi)};
}

SIZE bigIconSize(UINT dpi)
{
    return {GetSystemMetricsForDpi(SM_CXICON, dpi), GetSystemMetricsForDpi(SM_CYICON, dpi)};
}

WindowIcons applyApplicationIcons(HWND window, UINT dpi)
{
    const HMODULE program = GetModuleHandleW(nullptr);
    WindowIcons icons{loadApplicationIcon(program, smallIconSize(dpi).cx),
                      loadApplicationIcon(program, bigIconSize(dpi).cx)};
    // An icon that failed to load is not sent, since WM_SETICON with null would remove the one the
    // window has.
    if (icons.small)
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.small));
    if (icons.big)
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.big));
    return icons;
}

void destroyIcons(WindowIcons &icons)
{
    for (HICON *icon : {&icons.small, &icons.big}) {
        if (*icon)
            DestroyIcon(*icon);
        *icon = nullptr;
    }
}

} // namespace sorvane::windows
