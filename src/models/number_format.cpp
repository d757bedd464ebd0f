#include "models/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sorvane::fmt {

namespace {

constexpr int kMaxDecimals = 20;

// True when value is exactly halfway between two multiples of 10^-decimals.
// Writing value = m · 2^k with m odd, value · 2 · 10^d = m · 5^d · 2^(k+1+d) is an
// odd integer exactly when k = -(d + 1).
bool isExactTie(double value, int decimals)
{
    if (value == 0 || !std::isfinite(value))
        return false;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent); // value = mantissa · 2^exponent
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    int k = exponent - 53;
    while ((bits & 1u) == 0) {
        bits >>= 1;
        ++k;
    }
    return k == -(decimals + 1);
}

} // namespace

QString percent(double fraction, int decimals, QStringView sign)
{
    if (!(fraction >= 0 && fraction <= 1))
        return QStringLiteral("—");
    return fixed(fraction * 100 + 0.0, decimals) + sign.toString(); // -0 reads "0"
}

QString fixed(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // to_chars rounds the exact binary value correctly but breaks exact ties to
    // even; nudging a tie one step away from zero turns that into half-away.
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (isExactTie(value, decimals))
        value = std::nextafter(
            value, value > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    // The largest double has 309 integer digits; with a sign, a point and at
    // most kMaxDecimals decimals the text always fits.
    char buffer[309 + 2 + kMaxDecimals + 8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QStringLiteral("NaN"); // cannot happen with the buffer above
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

std::int64_t roundHalfAway(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value); // std::round already breaks halves away from zero
    // 2^63 is exact as a double; every double below it (and -2^63 itself) converts.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (rounded >= kTwoTo63)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded < -kTwoTo63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

namespace {

// Digits with a thin space before every group of three counted from the right.
QString groupDigits(QLatin1StringView digits, bool negative)
{
    QString out;
    out.reserve(digits.size() * 2 + 1);
    if (negative)
        out += u'-';
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x2009);
        out += QLatin1Char(digits[i]);
    }
    return out;
}

} // namespace

QString grouped(std::int64_t value)
{
    const std::uint64_t magnitude = value < 0 ? -static_cast<std::uint64_t>(value) : std::uint64_t(value);
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    return groupDigits(QLatin1StringView(buffer, result.ptr), value < 0);
}

QString groupedWhole(double value)
{
    if (!std::isfinite(value))
        return fixed(value, 0);
    const double rounded = std::round(value);
    if (rounded == 0)
        return QStringLiteral("0"); // no "-0"
    // Whole doubles are written exactly by the fixed form with no decimals.
    char buffer[320];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
    return groupDigits(QLatin1StringView(buffer, result.ptr), rounded < 0);
}

QString keepRangesTogether(const QString &ranges)
{
    QString joined;
    joined.reserve(ranges.size() + 8);
    for (const QChar c : ranges) {
        joined += c;
        if (c == u'–' || c == u'-')
            joined += QChar(0x2060);
    }
    return joined;
}

} // namespace sorvane::fmt
