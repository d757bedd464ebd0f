#pragma once

#include <QString>

#include <cstdint>

namespace sorvane::fmt {

// Fixed-point text with "." as decimal point, rounded from the exact binary
// value with an exact half rounded away from zero (2.5 → "3", 0.125 → "0.13").
// Sound for every double: decimals are taken within 0–20, the largest finite
// values are written out in full, NaN gives "NaN" and infinities "Infinity"
// and "-Infinity".
QString fixed(double value, int decimals);

// A proportion (0 to 1) as a percentage with the given decimals and the sign
// after it: percent(0.125, 1) → "12.5%". A value outside 0 to 1, or not a
// number, is no proportion and shows as "—", never as "Infinity%" or
// "-500.0%".
QString percent(double fraction, int decimals, QStringView sign = u"%");

// Nearest integer, an exact half away from zero. Values beyond the 64-bit
// range saturate at its ends; NaN gives 0.
std::int64_t roundHalfAway(double value);

// An integer with a thin space (U+2009) before every group of three digits
// counted from the right: 1234567 → "1 234 567".
QString grouped(std::int64_t value);
// A real rounded to the nearest integer (an exact half away from zero) and
// grouped the same way, for any finite value, also beyond the 64-bit range;
// NaN and infinities as fixed() writes them.
QString groupedWhole(double value);

// Year ranges such as "2000–2001, 2003–2010" with a word joiner (U+2060) after
// every dash, so that a line breaks only between ranges, never inside one.
QString keepRangesTogether(const QString &ranges);

} // namespace sorvane::fmt
