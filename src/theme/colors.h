#pragma once

#include <QColor>

namespace sorvane::color {

// Colours of the interface as 0xAARRGGBB. Colours that carry meaning in the
// data (bands, tiers) live with their classifiers; these are the theme's.
inline constexpr quint32 seed = 0xFF1F5C3A;        // deep green: navigation indicator
inline constexpr quint32 primary = 0xFF7FC79A;
inline constexpr quint32 secondary = 0xFFD4B26A;   // gold accents, selected-tab underline
inline constexpr quint32 surface = 0xFF18221E;     // cards, bars, fields
inline constexpr quint32 surfaceHigh = 0xFF1E2A25; // raised surfaces, plain chips
inline constexpr quint32 onSurface = 0xFFF2EFE6;   // text on surfaces
inline constexpr quint32 outline = 0xFF2A3832;     // outlines and dividers
inline constexpr quint32 background = 0xFF0E1412;  // page background
inline constexpr quint32 muted = 0xFF98A39C;       // secondary text, no data
inline constexpr quint32 lightGrey = 0xFFE0E0E0;
inline constexpr quint32 darkGrey = 0xFF5C6661;
inline constexpr quint32 starOff = 0xFF555555;
inline constexpr quint32 white = 0xFFFFFFFF;
inline constexpr quint32 black = 0xFF000000;

inline constexpr quint32 good = 0xFF66BB6A;
inline constexpr quint32 caution = 0xFFFFB74D;
inline constexpr quint32 bad = 0xFFEF5350;
inline constexpr quint32 lightBlue = 0xFF29B6F6;
inline constexpr quint32 brandGreen = 0xFF1B5E20; // the product's word mark
inline constexpr quint32 demoBadge = 0xFF8A1C1C;

inline constexpr quint32 tcsTopText = 0xFFE8C158;
inline constexpr quint32 tcsTopFill = 0xFF4A3A12;
inline constexpr quint32 tcsFewText = 0xFFE39A9A;
inline constexpr quint32 tcsFewFill = 0xFF4A2A2A;

inline QColor qt(quint32 argb)
{
    return QColor::fromRgba(argb);
}

// The colour at the given opacity (0–1).
inline QColor withOpacity(quint32 argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(c.alphaF() * opacity));
    return c;
}

// "#RRGGBB" or "rgba(r,g,b,a)" for style sheets.
QString css(quint32 argb, double opacity = 1.0);

} // namespace sorvane::color
