#include "app/main_window.h"

namespace sorvane {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("sorvane"));
    setGeometry(10, 10, 1280, 720);
    setMinimumSize(640, 480);
}

void MainWindow::setContent(QWidget *content)
{
    delete m_content;
    m_content = content;
    if (m_content->parentWidget() != this)
        m_content->setParent(this);
    m_content->setGeometry(rect());
    m_content->show();
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    if (m_content)
        m_content->setGeometry(rect());
}

} // namespace sorvane
