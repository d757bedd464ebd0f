#pragma once

namespace sorvane::metrics {

// Corner radii and spacings in logical pixels.
inline constexpr int cardRadius = 14;
inline constexpr int fieldRadius = 12;
inline constexpr int dialogRadius = 20;
inline constexpr int sheetRadius = 20;
inline constexpr int chipRadius = 4;
inline constexpr int pagePadding = 16;
inline constexpr int gap = 8;
inline constexpr int smallGap = 4;
inline constexpr int fadeMs = 220;
// The widest a screen's column of content grows: search fields, tabs and cards share it.
inline constexpr int contentWidth = 920;

} // namespace sorvane::metrics
