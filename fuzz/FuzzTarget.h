#pragma once
// A fuzz target is one function over one input that answers whether the
// properties it checks held (a crash or a sanitizer report fails it too). The
// libFuzzer driver and the regression suite call the same functions:
//
//     FUZZ_TARGET(decoder) { ...; return ok; }
//
// The name is also the target's corpus folder (fuzz/corpus/<name>) and the
// folder its kept crash inputs go to (tests/fuzz_regressions/inputs/<name>).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using TargetFunction = bool (*)(const uint8_t* data, std::size_t size);

struct Target {
    const char* name;
    TargetFunction run;
};

// Every target linked into this program, in registration order.
std::vector<Target>& targets();
const Target* findTarget(const std::string& name);

// Says on stderr which property failed, and gives false.
bool failed(const char* format, ...) __attribute__((format(printf, 1, 2)));

struct Registrar {
    Registrar(const char* name, TargetFunction run) { targets().push_back({name, run}); }
};

} // namespace fuzz

#define FUZZ_TARGET(name)                                                                                    \
    static bool fuzzTarget_##name(const uint8_t* data, std::size_t size);                                    \
    static const ::fuzz::Registrar fuzzRegistrar_##name(#name, &fuzzTarget_##name);                          \
    static bool fuzzTarget_##name(const uint8_t* data, std::size_t size)
