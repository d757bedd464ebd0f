#pragma once

#include <QWidget>

namespace sorvane {

// A thin horizontal bar filled from the left to a fraction of its width, in
// one colour over a track.
class ProportionBar : public QWidget
{
    Q_OBJECT
public:
    explicit ProportionBar(QWidget *parent = nullptr, int thickness = 4);

    // Kept within 0–1; NaN empties the bar.
    void setFraction(double fraction);
    double fraction() const { return m_fraction; }
    void setColors(quint32 fillArgb, quint32 trackArgb);
    quint32 fillColor() const { return m_fill; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_thickness;
    double m_fraction = 0;
    quint32 m_fill = 0;
    quint32 m_track = 0;
};

} // namespace sorvane
