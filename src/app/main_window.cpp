/*
 * Holds one page and stretches it over the window, when it is set and on each resize.
 */
#include "app/main_window.h"

#include "app/window_geometry.h"

#include <QScreen>

namespace sorvane {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("sorvane"));
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    setMinimumSize(minimumWindowSize(available));
    setGeometry(initialWindowGeometry(available));
}

void MainWindow::setContent(QWidget *content)
{
    // The window owns its page and deletes the old one at once, so the current page must not be
    // passed again.
    delete m_content;
    m_content = content;
    if (m_content->parentWidget() != this)
        m_content->setParent(this);
    m_content->setGeometry(rect());
    // Qt hides a widget when its parent changes.
    m_content->show();
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    if (m_content)
        m_content->setGeometry(rect());
}

} // namespace sorvane
