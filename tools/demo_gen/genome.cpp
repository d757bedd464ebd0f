/*
 * Lays out the simulated genome, creates founder haplotypes and passes them on through meioses.
 * Labels work on two levels: transmitted haplotypes carry founder labels, while each founder's
 * mosaic carries the labels of the older pool haplotypes, and ancestral translates the first into
 * the second. Segment ends rise strictly along a haplotype and the last one is length(), which the
 * searches and cursor loops rely on instead of checking bounds. All founders must be added before
 * prepareMarkers, and that must run before addMarkerAlleles.
 */
#include "demo_gen/genome.h"

#include "demo_gen/random.h"

#include <algorithm>
#include <cmath>

namespace sorvane::demo {

namespace {

// In cM. Laid end to end they make 1010 cM, the second chromosome starting at 140 and the third at
// 265.
constexpr float kChromosomeLengths[] = {140, 125, 115, 105, 100, 95, 90, 85, 80, 75};
// Older haplotypes per source population: local stock, thoroughbred, other imports.
constexpr int kPoolSizes[kSubpopulations] = {9, 6, 12};
// The length before neighbours are merged. In a pool of six, one draw in six repeats the label
// before it, so the stretches seen in a mosaic average nearer 4.8 cM.
constexpr double kMeanAncestralStretch = 4.0; // cM
constexpr double kPopulationDivergence = 0.12; // F_ST of the three populations

// Adds a stretch ending at end, widening the last segment when the label is the same. Merging also
// crosses chromosome borders, so a segment may span several chromosomes. Callers must pass rising
// ends.
void append(Haplotype &hap, float end, std::uint32_t label)
{
    if (!hap.empty() && hap.back().label == label)
        hap.back().end = end;
    else
        hap.push_back({end, label});
}

bool bitOf(const std::vector<std::uint64_t> &bits, int i)
{
    return (bits[std::size_t(i) >> 6] >> (i & 63)) & 1u;
}

} // namespace

Genome::Genome(std::uint64_t seed, int markerCount)
    : m_seed(seed)
{
    float offset = 0;
    for (const float len : kChromosomeLengths) {
        m_start.push_back(offset);
        m_length.push_back(len);
        offset += len;
    }
    Random random(mixSeed(seed, 1));
    // Markers spread evenly with a little jitter.
    for (int m = 0; m < markerCount; ++m) {
        // Each marker stays inside its own slot, so positions rise with the index and one forward
        // pass over the segments can serve all markers. With 1010 markers a slot is 1 cM, and
        // marker 3 falls between 3.05 and 3.95.
        const double slot = double(length()) / markerCount;
        m_markerPosition.push_back(float((m + random.uniform(0.05, 0.95)) * slot));
    }
    // Ancestral pools: allele frequencies drift apart between the populations.
    std::vector<double> base(static_cast<std::size_t>(markerCount));
    for (double &p : base)
        p = random.uniform(0.05, 0.5);
    const double f = kPopulationDivergence;
    for (int pop = 0; pop < kSubpopulations; ++pop) {
        std::vector<double> freq(static_cast<std::size_t>(markerCount));
        for (int m = 0; m < markerCount; ++m) {
            const double p = base[std::size_t(m)];
            // This beta distribution has mean p and variance f × p × (1 − p), so the populations
            // scatter around a shared base. For p = 0.3 the parameters are 2.2 and about 5.13, a
            // standard deviation near 0.16.
            freq[std::size_t(m)] = random.beta(p * (1 - f) / f, (1 - p) * (1 - f) / f);
        }
        // The pools lie one after another at offsets 0, 9 and 15, so an ancestral label alone also
        // tells the population.
        m_poolOffset.push_back(int(m_ancestralLoci.size()));
        m_poolSize.push_back(kPoolSizes[pop]);
        for (int h = 0; h < kPoolSizes[pop]; ++h) {
            // One bit per named locus, which limits kLocusCount to 16.
            std::uint16_t loci = 0;
            for (int l = 0; l < kLocusCount; ++l)
                loci |= std::uint16_t(random.chance(locusInfo(Locus(l)).freq[std::size_t(pop)]) << l);
            m_ancestralLoci.push_back(loci);
            // Rounded up to whole 64-bit words: 100 markers take two, and marker 70 is bit 6 of
            // the second.
            std::vector<std::uint64_t> bits(static_cast<std::size_t>((markerCount + 63) / 64));
            for (int m = 0; m < markerCount; ++m) {
                if (random.chance(freq[std::size_t(m)]))
                    bits[std::size_t(m) >> 6] |= std::uint64_t(1) << (m & 63);
            }
            m_ancestralMarkers.push_back(std::move(bits));
        }
    }
}

float Genome::locusPosition(int locus) const
{
    const LocusInfo &info = locusInfo(Locus(locus));
    return chromosomeStart(info.chromosome) + info.position;
}

std::uint32_t Genome::addFounder(int subpopulation)
{
    // Haplotypes are added two at a time, so a founder's labels are consecutive. Seeding by label
    // makes each haplotype independent of draws made for any other.
    const auto first = std::uint32_t(m_mosaic.size());
    for (int copy = 0; copy < 2; ++copy) {
        const std::uint32_t label = first + std::uint32_t(copy);
        Random random(mixSeed(m_seed ^ 0x5F0DDull, label));
        Haplotype mosaic;
        for (int c = 0; c < chromosomeCount(); ++c) {
            float pos = chromosomeStart(c);
            while (pos < chromosomeEnd(c)) {
                const float end = std::min(chromosomeEnd(c), pos + float(random.exponential(kMeanAncestralStretch)));
                const auto ancestral = std::uint32_t(m_poolOffset[std::size_t(subpopulation)]
                                                     + random.below(m_poolSize[std::size_t(subpopulation)]));
                append(mosaic, end, ancestral);
                pos = end;
            }
        }
        mosaic.back().end = length();
        std::uint16_t loci = 0;
        for (int l = 0; l < kLocusCount; ++l) {
            const float x = locusPosition(l);
            // Finds the first segment ending beyond x. A position equal to an end belongs to the
            // next segment, the convention of the other lookups here too.
            const auto it =
                std::upper_bound(mosaic.begin(), mosaic.end(), x, [](float v, const Segment &s) { return v < s.end; });
            const std::uint32_t ancestral = it->label;
            bool allele = (m_ancestralLoci[ancestral] >> l) & 1;
            // Mutation only ever sets the counted allele. A founder can thus differ from its pool
            // haplotype, which is why its loci are stored separately.
            if (random.chance(locusInfo(Locus(l)).mutation[std::size_t(subpopulation)]))
                allele = true;
            loci |= std::uint16_t(allele << l);
        }
        m_mosaic.push_back(std::move(mosaic));
        m_founderLoci.push_back(loci);
    }
    return first;
}

Meiosis Genome::meiosis(std::uint64_t seed) const
{
    Random random(seed);
    Meiosis m;
    for (int c = 0; c < chromosomeCount(); ++c) {
        m.start.push_back(std::uint8_t(random.below(2)));
        m.firstCrossover.push_back(int(m.crossovers.size()));
        // One crossover is expected per 100 cM, so the 140 cM chromosome averages 1.4.
        const int n = random.poisson(m_length[std::size_t(c)] / 100.0);
        const auto begin = m.crossovers.size();
        for (int i = 0; i < n; ++i)
            m.crossovers.push_back(chromosomeStart(c) + float(random.uniform(0.001, 0.999)) * m_length[std::size_t(c)]);
        std::sort(m.crossovers.begin() + std::ptrdiff_t(begin), m.crossovers.end());
    }
    // The extra entry closes the last chromosome's range, so c and c + 1 bound the crossovers of
    // every chromosome.
    m.firstCrossover.push_back(int(m.crossovers.size()));
    return m;
}

std::uint16_t Genome::transmitLoci(const Meiosis &m, std::uint16_t hap0, std::uint16_t hap1) const
{
    std::uint16_t out = 0;
    for (int l = 0; l < kLocusCount; ++l) {
        const int c = locusInfo(Locus(l)).chromosome;
        const float x = locusPosition(l);
        int source = m.start[std::size_t(c)];
        // Each crossover before the locus switches the parental haplotype. Starting on 0 with
        // crossovers at 30 and 80, a locus at 50 comes from hap1 and one at 90 from hap0 again.
        for (int i = m.firstCrossover[std::size_t(c)]; i < m.firstCrossover[std::size_t(c) + 1]; ++i)
            source ^= m.crossovers[std::size_t(i)] < x;
        const std::uint16_t bits = source ? hap1 : hap0;
        out |= std::uint16_t(((bits >> l) & 1) << l);
    }
    return out;
}

Haplotype Genome::transmit(const Meiosis &m, const Haplotype &hap0, const Haplotype &hap1) const
{
    Haplotype out;
    out.reserve((hap0.size() + hap1.size()) / 2 + 16);
    const Haplotype *source[2] = {&hap0, &hap1};
    std::size_t cursor[2] = {0, 0};
    // Copies the stretch from lo to hi out of one parental haplotype. The cursors only move
    // forward because lo never falls, and each stays on the segment that reaches hi, since that
    // may continue beyond it.
    auto copy = [&](int h, float lo, float hi) {
        if (hi <= lo)
            return;
        const Haplotype &from = *source[h];
        std::size_t i = cursor[h];
        while (from[i].end <= lo)
            ++i;
        for (;; ++i) {
            append(out, std::min(from[i].end, hi), from[i].label);
            if (from[i].end >= hi)
                break;
        }
        cursor[h] = i;
    };
    for (int c = 0; c < chromosomeCount(); ++c) {
        int h = m.start[std::size_t(c)];
        float lo = chromosomeStart(c);
        // With one label per parental haplotype, 4 and 5, a start on 0 and a crossover at 60, the
        // first chromosome becomes label 4 up to 60 and label 5 up to 140.
        for (int i = m.firstCrossover[std::size_t(c)]; i < m.firstCrossover[std::size_t(c) + 1]; ++i) {
            const float x = m.crossovers[std::size_t(i)];
            copy(h, lo, x);
            lo = std::max(lo, x);
            h ^= 1;
        }
        copy(h, lo, c + 1 == chromosomeCount() ? length() : chromosomeEnd(c));
    }
    return out;
}

Haplotype Genome::ancestral(const Haplotype &hap) const
{
    Haplotype out;
    float lo = 0;
    for (const Segment &s : hap) {
        // The labels of hap must be founder labels. A segment up to 50 whose founder's mosaic
        // changes from 11 to 9 at 20 becomes 11 up to 20 and 9 up to 50.
        const Haplotype &mosaic = m_mosaic[s.label];
        auto it =
            std::upper_bound(mosaic.begin(), mosaic.end(), lo, [](float v, const Segment &seg) { return v < seg.end; });
        for (; it != mosaic.end(); ++it) {
            append(out, std::min(it->end, s.end), it->label);
            if (it->end >= s.end)
                break;
        }
        lo = s.end;
    }
    return out;
}

double Genome::sharedFraction(const Haplotype &a, const Haplotype &b, float minLength) const
{
    double total = 0, run = 0;
    std::size_t i = 0, j = 0;
    int c = 0;
    float pos = 0;
    auto close = [&] {
        if (run >= minLength)
            total += run;
        run = 0;
    };
    const float end = length();
    while (pos < end && i < a.size() && j < b.size()) {
        const float chromEnd = c + 1 == chromosomeCount() ? end : chromosomeEnd(c);
        // Steps to the nearest border of either haplotype or the chromosome, so labels are
        // constant within a step. A run goes on when both haplotypes change to the same new label;
        // it ends at a mismatch.
        const float next = std::min({a[i].end, b[j].end, chromEnd});
        if (a[i].label == b[j].label)
            run += next - pos;
        else
            close();
        pos = next;
        if (a[i].end <= next)
            ++i;
        if (b[j].end <= next)
            ++j;
        if (chromEnd <= next) {
            close();
            ++c;
        }
    }
    close();
    return total / end;
}

void Genome::prepareMarkers()
{
    m_founderMarkers.clear();
    for (const Haplotype &mosaic : m_mosaic) {
        std::vector<std::uint64_t> bits(static_cast<std::size_t>((markerCount() + 63) / 64));
        std::size_t s = 0;
        for (int m = 0; m < markerCount(); ++m) {
            while (mosaic[s].end <= m_markerPosition[std::size_t(m)])
                ++s;
            if (ancestralMarker(mosaic[s].label, m))
                bits[std::size_t(m) >> 6] |= std::uint64_t(1) << (m & 63);
        }
        m_founderMarkers.push_back(std::move(bits));
    }
}

bool Genome::ancestralMarker(std::uint32_t ancestral, int marker) const
{
    return bitOf(m_ancestralMarkers[ancestral], marker);
}

void Genome::addMarkerAlleles(const Haplotype &hap, std::vector<std::uint8_t> &out) const
{
    std::size_t s = 0;
    for (int m = 0; m < markerCount(); ++m) {
        while (hap[s].end <= m_markerPosition[std::size_t(m)])
            ++s;
        // Adds rather than assigns, so out must hold markerCount() entries, zeroed before the
        // first haplotype; two haplotypes give genotypes of 0, 1 or 2.
        out[std::size_t(m)] += std::uint8_t(bitOf(m_founderMarkers[hap[s].label], m));
    }
}

} // namespace sorvane::demo
