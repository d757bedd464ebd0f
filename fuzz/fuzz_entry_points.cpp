/*
 * Feeds arbitrary bytes to the readers of the data layer, one reader per named entry of a constant
 * table. Each entry is a plain function over a byte span that runs its reader inside
 * rejectingBadData, so input the data layer refuses ends the run normally. Callers list the
 * entries with targets() or pick one with targetNamed(). The key is the only object kept from one
 * input to the next.
 */
#include "fuzz_entry_points.h"

#include "data/asset_cipher.h"
#include "json/data_error.h"
#include "data/data_file_readers.h"
#include "data/data_key.h"
#include "data/optional_data_readers.h"
#include "models/pedigree_cross_table.h"
#include "models/pedigree_graph.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace sorvane::fuzz {

namespace {

// A key of the fuzzing corpus only (32 bytes of 0x2a), never a flavour's.
const DataKey &fuzzKey()
{
    static const DataKey key{QByteArray(32, '\x2a').toBase64(), QStringLiteral("fuzz key")};
    return key;
}

QByteArray bytesOf(std::span<const std::uint8_t> input)
{
    // Copies the input, so the reader works on a buffer of its own; an empty span gives an empty
    // array.
    return QByteArray(reinterpret_cast<const char *>(input.data()), qsizetype(input.size()));
}

// Runs read; the data layer's own rejections are expected, anything else escapes.
template<class Read>
void rejectingBadData(Read &&read)
{
    try {
        read();
    } catch (const DataFormatError &) {
    } catch (const DataStateError &) {
    }
}

// The reader is a template argument, not a captured value, so each instantiation is an ordinary
// function whose address fits the table.
template<auto Reader>
void runReader(std::span<const std::uint8_t> input)
{
    rejectingBadData([&] { Reader(bytesOf(input)); });
}

void runDecoder(std::span<const std::uint8_t> input)
{
    rejectingBadData([&] { decodeAssetBytes(QByteArrayView(input.data(), qsizetype(input.size())), fuzzKey()); });
}

std::vector<Horse> horses(const QByteArray &text)
{
    return readHorses(text);
}
std::vector<BreedGroup> breed(const QByteArray &text)
{
    return readBreed(text);
}
CareerMap careers(const QByteArray &text)
{
    return readCareers(text);
}
AppConfig appConfig(const QByteArray &text)
{
    return readAppConfig(text);
}
std::vector<CrossResult> crosses(const QByteArray &text)
{
    return readCrosses(text);
}
PedigreeGraph pedigreeGraph(const QByteArray &text)
{
    return PedigreeGraph::fromJson(text);
}
PedigreeCrossTable pedigreeCrosses(const QByteArray &text)
{
    return PedigreeCrossTable::fromJson(text);
}
Structure structure(const QByteArray &text)
{
    return readStructure(text);
}
GenotypingPriority genotypingPriority(const QByteArray &text)
{
    return readGenotypingPriority(text);
}

// Reads a graph, then walks it as the pedigree screens do from a few nodes:
// ancestors, common ancestors of a mating, the four-generation tree. Every
// walk must end (cycles in the data included) and stay within the graph.
void runPedigreeWalks(std::span<const std::uint8_t> input)
{
    rejectingBadData([&] {
        const PedigreeGraph graph = PedigreeGraph::fromJson(bytesOf(input));
        const int n = graph.n();
        // Must come before the starts are computed: with no nodes, n - 1 would be -1.
        if (n == 0)
            return;
        // With 20 nodes these are 0, 10, 19 and 7; with 5 they are 0, 2, 4 and 4, where the
        // duplicate only repeats a walk.
        const std::array<int, 4> starts = {0, n / 2, n - 1, std::min(n - 1, 7)};
        for (const int start : starts) {
            graph.ancestors(start, 12);
            graph.slotsFor(SlotRoots{start, graph.sire(start), graph.dam(start)});
            // A root outside the graph whose parents are start and node 0; in the first pass both
            // parents are node 0.
            graph.slotsFor(SlotRoots{-1, start, starts[0]});
            // The partner is the mirrored index: of 20 nodes, 7 meets 12; of 5, node 2 meets
            // itself.
            const auto common = graph.commonAncestors(start, n - 1 - start);
            QSet<int> members;
            for (const PedigreeCommonAncestor &ancestor : common)
                members.insert(ancestor.node);
            graph.directCommon(start, members);
        }
        graph.ancestors(-1, 4); // outside the graph: empty
    });
}

// The size must match the entries: a larger one would compile and leave an empty entry without a
// function to call.
constexpr std::array<Target, 11> kTargets = {{
    {"asset_decoder", runDecoder},
    {"horses", runReader<horses>},
    {"breed", runReader<breed>},
    {"careers", runReader<careers>},
    {"app_config", runReader<appConfig>},
    {"crosses", runReader<crosses>},
    {"pedigree_graph", runReader<pedigreeGraph>},
    {"pedigree_crosses", runReader<pedigreeCrosses>},
    {"structure", runReader<structure>},
    {"genotyping_priority", runReader<genotypingPriority>},
    {"pedigree_walks", runPedigreeWalks},
}};

} // namespace

std::span<const Target> targets()
{
    return kTargets;
}

const Target *targetNamed(std::string_view name)
{
    // Returns a pointer into the constant table, valid for the whole run, or null when no name
    // matches exactly.
    const auto it = std::find_if(kTargets.begin(), kTargets.end(), [&](const Target &t) { return t.name == name; });
    return it == kTargets.end() ? nullptr : &*it;
}

} // namespace sorvane::fuzz
