#include "models/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace sorvane::fmt {

namespace {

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

QString fixed(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // to_chars rounds the exact binary value correctly but breaks exact ties to
    // even; nudging a tie one step away from zero turns that into half-away.
    if (isExactTie(value, decimals))
        value = std::nextafter(
            value, value > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

std::int64_t roundHalfAway(double value)
{
    return static_cast<std::int64_t>(std::round(value)); // std::round already breaks halves away from zero
}

QString grouped(std::int64_t value)
{
    const QString digits = QString::number(value < 0 ? -static_cast<std::uint64_t>(value) : std::uint64_t(value));
    QString out;
    out.reserve(digits.size() * 2 + 1);
    if (value < 0)
        out += u'-';
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x2009);
        out += digits[i];
    }
    return out;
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
