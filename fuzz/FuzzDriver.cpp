// The libFuzzer entry of one fuzz program: it runs the one target linked in
// and turns a failed property into a crash, so that libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<fuzz::Target>& all = fuzz::targets();
    if (all.size() != 1) {
        std::fprintf(stderr, "a fuzz program links exactly one target, this one has %zu\n", all.size());
        std::abort();
    }
    if (!all.front().run(data, size)) {
        std::fprintf(stderr, "fuzz target %s: a checked property failed\n", all.front().name);
        std::abort();
    }
    return 0;
}
