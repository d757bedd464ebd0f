#pragma once

#include "services/ui_environment.h"

#include <QPushButton>

namespace sorvane {

// "Aa 1" … "Aa 3": steps through the three text sizes.
class TextScaleToggle : public QPushButton
{
    Q_OBJECT
public:
    explicit TextScaleToggle(const UiEnvironment &env, QWidget *parent = nullptr);
};

} // namespace sorvane
