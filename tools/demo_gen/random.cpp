/*
 * Produces repeatable random numbers from one 64-bit seed. The seed fills four state words, next()
 * advances them, and the distributions draw from it, mostly through uniform(). Results therefore
 * depend on the order and number of draws: adding, removing or reordering one shifts the later
 * values of that stream. The two free functions keep no state and only turn numbers or text into
 * 64-bit values.
 */
#include "demo_gen/random.h"

#include <cmath>
#include <numbers>

namespace sorvane::demo {

namespace {

std::uint64_t splitMix(std::uint64_t &state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t tag)
{
    std::uint64_t state = seed ^ (tag * 0xD1B54A32D192ED03ull);
    splitMix(state);
    return splitMix(state);
}

std::uint64_t hashText(std::string_view text)
{
    std::uint64_t h = 0xCBF29CE484222325ull; // FNV-1a
    for (const char c : text) {
        h ^= std::uint8_t(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

Random::Random(std::uint64_t seed)
{
    // splitMix advances the local copy of the seed on each call, so each word comes from a
    // different state.
    for (auto &s : m_s)
        s = splitMix(seed);
}

std::uint64_t Random::next()
{
    const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
    // Taken before the XOR steps below change m_s[1].
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

double Random::uniform()
{
    // The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53, so 1
    // never occurs.
    return double(next() >> 11) * 0x1.0p-53;
}

double Random::uniform(double lo, double hi)
{
    return lo + (hi - lo) * uniform();
}

int Random::below(int n)
{
    // With n of 1 or less nothing is drawn, so the stream does not advance. Otherwise 31 bits are
    // used.
    return n <= 1 ? 0 : int((next() >> 33) % std::uint64_t(n));
}

bool Random::chance(double p)
{
    return uniform() < p;
}

double Random::normal()
{
    // Box–Muller; the second value is dropped to keep the stream simple.
    double u1 = uniform();
    // The logarithm of 0 is infinite, so a zero is drawn again.
    while (u1 <= 0)
        u1 = uniform();
    const double u2 = uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

double Random::exponential(double mean)
{
    // 1 - uniform() lies in (0, 1], which keeps the logarithm finite.
    return -mean * std::log(1.0 - uniform());
}

int Random::poisson(double mean)
{
    if (mean <= 0)
        return 0;
    if (mean > 40) // normal approximation is ample for counts this large
        return std::max(0, int(std::lround(normal(mean, std::sqrt(mean)))));
    // Multiplies uniforms until the product is no longer above e^-mean. For mean 1 the limit is
    // about 0.368: draws 0.8, 0.5, 0.9 give 0.8, 0.4, 0.36, so k is 2.
    const double limit = std::exp(-mean);
    int k = 0;
    double p = uniform();
    while (p > limit) {
        ++k;
        p *= uniform();
    }
    return k;
}

int Random::binomial(int n, double p)
{
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += chance(p);
    return k;
}

double Random::gamma(double shape)
{
    if (shape < 1) // boost to shape + 1 and scale back (Marsaglia–Tsang)
        return gamma(shape + 1) * std::pow(std::max(uniform(), 1e-300), 1.0 / shape);
    const double d = shape - 1.0 / 3.0;
    const double c = 1.0 / std::sqrt(9 * d);
    for (;;) {
        double x, v;
        do {
            x = normal();
            v = 1 + c * x;
        } while (v <= 0);
        v = v * v * v;
        const double u = uniform();
        // The first test accepts without computing logarithms; a rejection starts over with new x
        // and u.
        if (u < 1 - 0.0331 * x * x * x * x || std::log(u) < 0.5 * x * x + d * (1 - v + std::log(v)))
            return d * v;
    }
}

double Random::beta(double a, double b)
{
    const double x = gamma(a);
    const double y = gamma(b);
    return x / (x + y);
}

} // namespace sorvane::demo
