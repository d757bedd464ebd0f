#pragma once

#include "services/ui_environment.h"

#include <QPushButton>

namespace sorvane {

// "ES" / "EN": switches the interface language.
class LanguageToggle : public QPushButton
{
    Q_OBJECT
public:
    explicit LanguageToggle(const UiEnvironment &env, QWidget *parent = nullptr);
};

} // namespace sorvane
