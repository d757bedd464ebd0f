#pragma once

#include <QObject>

namespace sorvane {

class SorvaneApp;

// The desktop ways around the window: Esc closes the topmost sheet, else goes
// back from a pushed page; Alt+Left, Backspace outside a text field and the
// mouse's back button go back; Ctrl+F puts the cursor in the current screen's
// search field (or opens its animal picker's search page); Ctrl+1 … Ctrl+6
// choose the main destinations in their order. Nothing here is stored.
class KeyboardNavigation : public QObject
{
    Q_OBJECT
public:
    explicit KeyboardNavigation(SorvaneApp &app);

    // Each returns whether it did anything.
    bool escape();
    bool back();
    bool focusSearch();
    bool selectDestination(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The page the user sees: a pushed page, else the shell's current screen.
    QWidget *currentScreen() const;

    SorvaneApp &m_app;
};

} // namespace sorvane
