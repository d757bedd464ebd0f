/*
 * Gives a GUI process a console and points its standard output and error at it. prepareConsole
 * tries the parent's console first and, under a debugger, falls back to createAndAttachConsole.
 * Both paths end in connectStandardStreams, which reopens just the streams that isStreamConnected
 * finds without a usable handle.
 */
#include "windows/console.h"

#include <windows.h>

#include <io.h>

#include <cstdint>
#include <ios>

namespace sorvane::windows {

namespace {

bool reopenOn(std::FILE *stream, const wchar_t *device)
{
    return _wfreopen(device, L"w", stream) != nullptr;
}

} // namespace

bool isStreamConnected(std::FILE *stream)
{
    // A GUI program starts with no handles behind its standard streams: the
    // descriptor is negative, or its handle is invalid.
    const int descriptor = _fileno(stream);
    if (descriptor < 0)
        return false;
    const std::intptr_t handle = _get_osfhandle(descriptor);
    // The C runtime answers -1 for a bad descriptor and -2 for a standard stream with nothing
    // behind it.
    if (handle == -1 || handle == -2 || handle == 0)
        return false;
    return GetFileType(reinterpret_cast<HANDLE>(handle)) != FILE_TYPE_UNKNOWN;
}

void connectStandardStreams(const wchar_t *outDevice, const wchar_t *errDevice)
{
    // Output goes first because the fallback for standard error duplicates its descriptor.
    if (!isStreamConnected(stdout))
        reopenOn(stdout, outDevice);
    if (!isStreamConnected(stderr) && !reopenOn(stderr, errDevice)) {
        const int outDescriptor = _fileno(stdout);
        if (outDescriptor >= 0)
            _dup2(outDescriptor, 2);
    }
    std::ios::sync_with_stdio();
}

bool createAndAttachConsole()
{
    if (!AllocConsole())
        return false;
    connectStandardStreams();
    return true;
}

bool prepareConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        connectStandardStreams();
        return true;
    }
    return IsDebuggerPresent() && createAndAttachConsole();
}

} // namespace sorvane::windows
