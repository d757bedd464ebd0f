#pragma once

#include "services/ui_environment.h"

#include <QAbstractButton>

namespace sorvane {

// An on/off switch: a rounded track with a knob, green and to the right when
// on. Its size follows the text scale.
class ToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ToggleSwitch(const UiEnvironment &env, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    UiEnvironment m_env;
};

} // namespace sorvane
