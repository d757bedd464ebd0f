#pragma once

#include <QWidget>

namespace sorvane {

// "DEMO - DATOS SIMULADOS" in the lower right corner, above every page and
// sheet. It takes no input: clicks reach whatever lies beneath. It sits above a
// bar along the bottom edge (the navigation bar), so that it never hides the
// bar's controls.
class DemoBadge : public QWidget
{
    Q_OBJECT
public:
    explicit DemoBadge(QWidget *parent);
    static QString text();
    void setTextScale(double scale);
    // Places the badge 10 units from the right edge of its parent and 10 units
    // above the bottom strip of that height (0: above the bottom edge).
    void reposition(int bottomStrip = 0);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;
    double m_scale = 1.0;
    int m_bottomStrip = 0;
};

} // namespace sorvane
