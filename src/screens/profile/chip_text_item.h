#pragma once

#include <QColor>
#include <QFont>
#include <QLayoutItem>
#include <QString>

class QPainter;

namespace sorvane {

// One text of a relative chip, drawn by the chip instead of by a label widget
// of its own (a chip list holds dozens of them, and every widget costs its
// styling, measuring and showing). It takes the room a one-line label of the
// same font takes in the chip's row; a shortened one ends in an ellipsis, as
// an elided label does, or is cut at its edge, as a plain label is.
class ChipTextItem : public QLayoutItem
{
public:
    enum class Overflow { ellipsis, cut };

    ChipTextItem(const QString &name, const QString &text, const QColor &color, Overflow overflow);

    const QString &name() const { return m_name; }
    const QString &text() const { return m_text; }
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect &rect) override { m_rect = rect; }
    QRect geometry() const override { return m_rect; }
    void invalidate() override { m_measured = false; }

    void paint(QPainter &painter) const;

private:
    void measure() const;

    QString m_name;
    QString m_text;
    QColor m_color;
    Overflow m_overflow;
    QFont m_font;
    QRect m_rect;
    mutable bool m_measured = false;
    mutable QSize m_hint;
    mutable QSize m_minimum;
};

} // namespace sorvane
