#pragma once

#include <QMargins>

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

// The paddings inside the framed parts of a page.
inline constexpr QMargins cardPadding{14, 12, 14, 12}; // a card among others
inline constexpr QMargins headCardPadding{16, 14, 16, 14}; // a card that heads a page or a section
inline constexpr QMargins tilePadding{16, 12, 16, 12}; // a tile that opens and closes
inline constexpr QMargins bannerPadding{14, 10, 14, 10}; // a banner's line of text
inline constexpr QMargins barPadding{12, 10, 12, 10}; // a title bar or a card's header row
inline constexpr QMargins sheetPadding{22, 2, 22, 24}; // a bottom sheet's content under its handle

} // namespace sorvane::metrics
