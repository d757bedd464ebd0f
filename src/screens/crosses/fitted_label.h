#pragma once

#include <QLabel>

namespace sorvane {

// A label that asks for the width of its whole text on one line and wraps
// only when its row cannot give it that much (a plain wrapping label asks
// for less and wraps early beside the icons that follow it).
class FittedLabel : public QLabel
{
public:
    explicit FittedLabel(QWidget *parent = nullptr)
        : QLabel(parent)
    {
        setWordWrap(true);
    }
    QSize sizeHint() const override
    {
        return QSize(fontMetrics().horizontalAdvance(text()) + 2, QLabel::sizeHint().height());
    }
};

} // namespace sorvane
