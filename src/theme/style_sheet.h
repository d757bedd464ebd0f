#pragma once

#include <QString>

namespace sorvane::theme {

// The application's style sheet: the dark theme's colours, borders and radii.
// It holds no text sizes, so a change of text scale never has to restyle the
// interface (widgets take their fonts from their roles, see live::setFont).
QString styleSheet();

// Applies the palette, the style sheet and the default font for the scale to the whole application.
void applyTheme(double textScale);
// Only the default font, for a change of text scale.
void applyTextScale(double textScale);

} // namespace sorvane::theme
