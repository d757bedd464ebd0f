#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sorvane::demo {

// Derives an independent stream seed from a parent seed and a tag, so that each
// part of the simulation draws from its own stream and changing one part does
// not shift the numbers of the others.
std::uint64_t mixSeed(std::uint64_t seed, std::uint64_t tag);
std::uint64_t hashText(std::string_view text);

// xoshiro256** seeded through splitmix64. Every distribution is implemented
// here rather than taken from <random>, whose distributions differ between
// standard libraries: the same seed must give the same data set everywhere.
class Random
{
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t next();
    double uniform(); // [0, 1)
    double uniform(double lo, double hi);
    int below(int n); // [0, n)
    bool chance(double p);
    double normal(); // standard normal
    double normal(double mean, double sd) { return mean + sd * normal(); }
    double exponential(double mean);
    int poisson(double mean);
    int binomial(int n, double p);
    double gamma(double shape); // scale 1
    double beta(double a, double b);

    template<class T>
    const T &pick(const std::vector<T> &items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::uint64_t m_s[4];
};

} // namespace sorvane::demo
