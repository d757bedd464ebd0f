#pragma once

#include <QToolButton>

class QVariantAnimation;

namespace sorvane {

// An icon button that, while busy, shows a small turning progress arc instead
// of its icon and cannot be pressed.
class BusyToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit BusyToolButton(QWidget *parent = nullptr);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_spin = nullptr;
    bool m_busy = false;
    double m_angle = 0;
};

} // namespace sorvane
