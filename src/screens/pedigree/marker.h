#pragma once

#include "services/ui_environment.h"

#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

namespace sorvane {

// Paints a round marker: a filled circle in its colour with the letter
// centred, bold, 0.58 of the diameter high, in a dark colour.
void paintMarker(QPainter &painter, const QRectF &circle, quint32 argb, const QString &letter);

// The marker as a widget of diameter d (before the text scale), for rows of
// widgets such as the crosses card.
class Marker : public QWidget
{
    Q_OBJECT
public:
    Marker(const UiEnvironment &env, quint32 argb, const QString &letter, double diameter, QWidget *parent = nullptr);

    quint32 color() const { return m_color; }
    QString letter() const { return m_letter; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiEnvironment m_env;
    quint32 m_color;
    QString m_letter;
    double m_diameter;
};

} // namespace sorvane
