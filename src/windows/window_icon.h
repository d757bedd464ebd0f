#pragma once

#include <windows.h>

namespace sorvane::windows {

// The application icon's group in the program's resources.
inline constexpr WORD kApplicationIconId = 101;

// The application icon at a size in pixels, drawn from the image of the group
// that suits that size best; null when the module has no such icon. The
// caller owns the icon.
HICON loadApplicationIcon(HMODULE module, int size);

// The icons a window shows: the small one in its title bar, the big one in the
// task switcher.
struct WindowIcons
{
    HICON small = nullptr;
    HICON big = nullptr;
};

// Sizes of the small and big window icons at a DPI.
SIZE smallIconSize(UINT dpi);
SIZE bigIconSize(UINT dpi);

// Gives the window the program's icons for the DPI it is shown at, and returns
// them. The window does not own them: destroy them once it shows others or is gone.
WindowIcons applyApplicationIcons(HWND window, UINT dpi);
void destroyIcons(WindowIcons &icons);

} // namespace sorvane::windows
