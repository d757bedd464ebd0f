#pragma once

#include "windows/window_icon.h"

#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <memory>

class QWidget;

namespace sorvane::windows {

// What the Windows program adds to Qt's handling of its one top-level window:
// - the first rectangle (frame included) scaled by the DPI of the monitor
//   nearest its origin, rounding toward zero;
// - the application icon (group 101) at the size of the window's DPI, again
//   after each DPI change;
// - a title bar that follows the user's light/dark app mode, at once and
//   whenever the mode or the colourisation changes.
// Moving to a monitor of another DPI needs no more: Qt's window procedure
// already applies the rectangle the system suggests, without changing Z order
// or activation.
class NativeWindowHost final : public QAbstractNativeEventFilter
{
public:
    // Creates the window's native handle (still hidden) and prepares it. Null
    // when the native window cannot be created.
    static std::unique_ptr<NativeWindowHost> attach(QWidget &window);
    ~NativeWindowHost() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    explicit NativeWindowHost(WId window)
        : m_window(window)
    {
    }
    void updateIcons(UINT dpi);

    WId m_window;
    WindowIcons m_icons;
};

} // namespace sorvane::windows
