#pragma once

#include "services/ui_environment.h"

#include <QWidget>

namespace sorvane {

// The full-width selector between the simulator and the advisor: two equal
// segments, each an icon and a label, exactly one of them selected (filled,
// without a check mark).
class ViewSelector : public QWidget
{
    Q_OBJECT
public:
    explicit ViewSelector(const UiEnvironment &env, QWidget *parent = nullptr);

    int selected() const { return m_selected; }
    void setSelected(int index);
    QString label(int index) const;
    QRect segmentRect(int index) const;
    QSize sizeHint() const override;

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // Left and Right choose a segment; Space and Enter switch to the other one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFont segmentFont(bool selected) const;
    int segmentAt(const QPoint &point) const;
    void updateAccessibleName();

    UiEnvironment m_env;
    int m_selected = 0;
    int m_hovered = -1;
};

} // namespace sorvane
