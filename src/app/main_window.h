#pragma once

#include <QWidget>

namespace sorvane {

// The program's one top-level window: title "sorvane", at (10, 10), 1280 × 720
// logical units (Qt scales them to the monitor), kept inside the screen's free
// area and freely resizable down to 1024 × 640. It holds one page that fills it.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_content = nullptr;
};

} // namespace sorvane
