#pragma once

#include <QString>

class QWidget;

namespace sorvane {

class BottomSheet;

// What screens and controls ask of the window they live in: pages pushed on
// top with a back action, bottom sheets and transient messages. Implemented by
// the application root; tests use it directly.
class Navigator
{
public:
    virtual ~Navigator() = default;
    // Shows the page on top of the current one; the navigator owns it.
    virtual void pushPage(QWidget *page) = 0;
    // Closes the page (and any page above it).
    virtual void closePage(QWidget *page) = 0;
    // Shows the sheet over everything; the navigator owns it until it closes.
    virtual void showSheet(BottomSheet *sheet) = 0;
    // A short message at the bottom of the window that goes away by itself.
    virtual void showMessage(const QString &text) = 0;
};

} // namespace sorvane
