#pragma once

#include <QAbstractButton>

namespace sorvane {

// A region of labels that reacts to a tap as a whole (a card header, a row
// that opens a relative). The labels inside pass their clicks up to it; it
// shows a faint highlight under the pointer. Space and Enter press it from
// the keyboard; a screen reader hears it as a button named by its labels.
class TapArea : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TapArea(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorvane
