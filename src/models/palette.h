#pragma once

// The one colour table of the program: every colour that carries meaning, as
// 0xAARRGGBB. Plain integers, so the data layer can classify without Qt Gui;
// painters turn them into QColor.

#include <QtGlobal>

namespace sorvane::palette {

// Shared meanings.
inline constexpr quint32 good = 0xFF66BB6A;
inline constexpr quint32 caution = 0xFFFFB74D;
inline constexpr quint32 bad = 0xFFEF5350;
inline constexpr quint32 secondary = 0xFF98A39C; // secondary text, no data

// Genomic inbreeding bands, strong and soft (fills, lighter marks).
inline constexpr quint32 inbreedingVeryLow = 0xFF1B5E20;
inline constexpr quint32 inbreedingLow = 0xFF2E7D32;
inline constexpr quint32 inbreedingMedium = 0xFFF9A825;
inline constexpr quint32 inbreedingHigh = 0xFFE65100;
inline constexpr quint32 inbreedingVeryHigh = 0xFFB71C1C;
inline constexpr quint32 inbreedingVeryLowSoft = 0xFF43A047;
inline constexpr quint32 inbreedingLowSoft = 0xFF66BB6A;
inline constexpr quint32 inbreedingMediumSoft = 0xFFFFB74D;
inline constexpr quint32 inbreedingHighSoft = 0xFFFF7043;
inline constexpr quint32 inbreedingVeryHighSoft = 0xFFC62828;

// Change of inbreeding that a mating brings.
inline constexpr quint32 deltaDiversity = 0xFF2E7D32;
inline constexpr quint32 deltaSlight = 0xFFF9A825;
inline constexpr quint32 deltaModerate = 0xFFE65100;
inline constexpr quint32 deltaHigh = 0xFFB71C1C;

// Performance score tiers.
inline constexpr quint32 tierBase = 0xFF9E9E9E;
inline constexpr quint32 tierMid = 0xFFFFB74D;
inline constexpr quint32 tierHigh = 0xFF66BB6A;
inline constexpr quint32 tierElite = 0xFF64B5F6;

} // namespace sorvane::palette
