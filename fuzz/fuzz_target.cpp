// One libFuzzer program per target; SORVANE_FUZZ_TARGET names it.

#include "fuzz_entry_points.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Looked up on the first input only, then kept. An unknown name aborts before any input has
    // run.
    static const sorvane::fuzz::Target *target = [] {
        const auto *found = sorvane::fuzz::targetNamed(SORVANE_FUZZ_TARGET);
        if (!found) {
            std::fprintf(stderr, "no fuzz target named %s\n", SORVANE_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    target->run(std::span<const std::uint8_t>(data, size));
    // Zero lets libFuzzer keep the input in its corpus.
    return 0;
}
