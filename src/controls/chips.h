#pragma once

#include "theme/icons.h"

#include <QWidget>

#include <optional>

namespace sorvane {

// A small rounded label painted in one colour: the text in the colour, the
// fill and the border the same colour at low opacity (or explicit colours).
class Chip : public QWidget
{
    Q_OBJECT
public:
    Chip(const QString &text, quint32 argb, double textScale, QWidget *parent = nullptr);

    // Solid fill and text colours instead of the tinted look.
    void setSolidColors(quint32 textArgb, quint32 fillArgb);
    void setIcon(Icon icon);
    void setFont(double pixelSize, int weight);
    void setRadius(double radius) { m_radius = radius; update(); }
    void setBorderVisible(bool visible) { m_border = visible; update(); }
    QString text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont chipFont() const;

    QString m_text;
    QColor m_textColor;
    QColor m_fill;
    QColor m_borderColor;
    std::optional<Icon> m_icon;
    double m_scale;
    double m_pixelSize = 11;
    int m_weight = 600;
    double m_radius = 4;
    bool m_border = true;
};

} // namespace sorvane
