#pragma once

// Small helpers for writing the synthetic data files: a deterministic random
// source and a JSON text builder that appends straight into one buffer.

#include <QByteArray>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace sorvane::bench {

// splitmix64: fast, deterministic, good enough for test data.
class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    int below(int n) { return int(uniform() * n); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t m_state;
};

class JsonText
{
public:
    explicit JsonText(qsizetype reserve = 0) { m_text.reserve(reserve); }

    JsonText &raw(std::string_view s)
    {
        m_text.append(s.data(), qsizetype(s.size()));
        return *this;
    }
    JsonText &integer(long long v)
    {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        m_text.append(buffer, end - buffer);
        return *this;
    }
    // A real rounded to the given decimals, written in its shortest form.
    JsonText &real(double v, int decimals = 6)
    {
        const double scale = std::pow(10.0, decimals);
        v = std::round(v * scale) / scale;
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        if (std::string_view(buffer, std::size_t(end - buffer)).find_first_of(".e") == std::string_view::npos) {
            *end++ = '.';
            *end++ = '0';
        }
        m_text.append(buffer, end - buffer);
        return *this;
    }
    // A JSON string; the names used here need no escapes.
    JsonText &text(std::string_view s)
    {
        m_text.append('"').append(s.data(), qsizetype(s.size())).append('"');
        return *this;
    }
    // "key": — a member name followed by its colon.
    JsonText &key(std::string_view k)
    {
        m_text.append('"').append(k.data(), qsizetype(k.size())).append("\":");
        return *this;
    }
    JsonText &comma() { return raw(","); }
    // Removes a trailing comma before a closing bracket.
    JsonText &close(char bracket)
    {
        if (m_text.endsWith(','))
            m_text.chop(1);
        m_text.append(bracket);
        return *this;
    }

    QByteArray take() { return std::move(m_text); }

private:
    QByteArray m_text;
};

} // namespace sorvane::bench
