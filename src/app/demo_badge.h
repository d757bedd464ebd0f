#pragma once

#include <QWidget>

namespace sorvane {

// "DEMO - DATOS SIMULADOS" in the lower right corner, above every page and
// sheet. It takes no input: clicks reach whatever lies beneath.
class DemoBadge : public QWidget
{
    Q_OBJECT
public:
    explicit DemoBadge(QWidget *parent);
    static QString text();
    void setTextScale(double scale);
    // Places the badge 10 units from the right and bottom edges of its parent.
    void reposition();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;
    double m_scale = 1.0;
};

} // namespace sorvane
