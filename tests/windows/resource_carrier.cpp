// A program that only carries the Windows program's resources, so that the
// checks can read back exactly what the resource script compiles to.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return 0;
}
