#include "windows/host/native_window_host.h"

#include "windows/host_diagnostics.h"
#include "windows/title_bar_theme.h"
#include "windows/window_metrics.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdio>
#include <string>

namespace sorvane::windows {

namespace {

void reportWindow(HWND handle)
{
    if (!hostDiagnosticsRequested())
        return;
    RECT r{};
    GetWindowRect(handle, &r);
    char line[96];
    std::snprintf(line, sizeof line, "window %ld %ld %ld %ld dpi %u", r.left, r.top, r.right - r.left, r.bottom - r.top,
                  GetDpiForWindow(handle));
    hostDiagnostic(line);
}

void reportTitleBar(const TitleBarUpdate &update)
{
    if (!hostDiagnosticsRequested())
        return;
    char line[64];
    std::snprintf(line, sizeof line, "title-bar %s 0x%08lx",
                  !update.dark ? "unchanged" : (*update.dark ? "dark" : "light"),
                  static_cast<unsigned long>(update.result));
    hostDiagnostic(line);
}

} // namespace

std::unique_ptr<NativeWindowHost> NativeWindowHost::attach(QWidget &window)
{
    const WId id = window.winId();
    const auto handle = reinterpret_cast<HWND>(id);
    if (!handle)
        return nullptr;
    placeInitialWindow(handle);
    // Qt learns the new geometry from the window messages, queued; it must take
    // them in before the first show, or showing would put the old one back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    reportWindow(handle);
    reportTitleBar(updateTitleBarTheme(handle));

    std::unique_ptr<NativeWindowHost> host(new NativeWindowHost(id));
    host->updateIcons(GetDpiForWindow(handle));
    // Removed again by the filter's own destructor.
    QCoreApplication::instance()->installNativeEventFilter(host.get());
    return host;
}

NativeWindowHost::~NativeWindowHost()
{
    // The window is closed by now and shows no icon any more.
    destroyIcons(m_icons);
}

void NativeWindowHost::updateIcons(UINT dpi)
{
    WindowIcons previous = m_icons;
    m_icons = applyApplicationIcons(reinterpret_cast<HWND>(m_window), dpi);
    destroyIcons(previous);
}

bool NativeWindowHost::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const auto *msg = static_cast<const MSG *>(message);
    const auto handle = reinterpret_cast<HWND>(m_window);
    if (msg->hwnd != handle)
        return false;
    if (isThemeChangeMessage(msg->message, msg->wParam, msg->lParam))
        reportTitleBar(updateTitleBarTheme(handle));
    else if (msg->message == WM_DPICHANGED)
        updateIcons(HIWORD(msg->wParam));
    return false; // Qt goes on handling every message as usual
}

} // namespace sorvane::windows
