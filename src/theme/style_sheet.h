#pragma once

#include <QString>

namespace sorvane::theme {

// The application's style sheet at a text scale: the dark theme's colours and
// radii, and every text role's size multiplied by the scale.
QString styleSheet(double textScale);

// Applies the style sheet and the default font for the scale to the whole application.
void applyTheme(double textScale);

} // namespace sorvane::theme
