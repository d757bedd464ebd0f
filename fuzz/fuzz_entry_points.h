#pragma once

// The entry points the fuzz targets drive: the container decoder, each of the
// nine data-file readers and the pedigree walks. The libFuzzer programs and
// the corpus replay in the test suite call the same functions, so a crash
// case found by fuzzing is caught by every ordinary test run once it lies in
// the corpus.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sorvane::fuzz {

struct Target
{
    std::string_view name; // also the corpus folder's name
    // Runs one input. A rejection the data layer reports (DataFormatError,
    // DataStateError) is the expected outcome for bad data; anything else
    // (another exception, a crash, a sanitizer report) is a finding.
    void (*run)(std::span<const std::uint8_t> input);
};

std::span<const Target> targets();
// The target of that name, or null.
const Target *targetNamed(std::string_view name);

} // namespace sorvane::fuzz
