#pragma once

#include <QLabel>

namespace sorvane {

// A one-line label that ends in an ellipsis when its space runs out, so a
// long name never runs past the edge of its chip; text() keeps the whole text.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorvane
