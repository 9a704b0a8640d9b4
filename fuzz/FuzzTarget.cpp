/*
 * Holds the program's one list of fuzz targets and reports failed properties.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdarg>
#include <cstdio>

namespace fuzz {

std::vector<Target>& targets() {
    // Built on first call, so registrars in other files can add to it during static initialisation
    // in any order.
    static std::vector<Target> all;
    return all;
}

const Target* findTarget(const std::string& name) {
    for (const Target& target : targets())
        if (name == target.name)
            return &target;
    return nullptr;
}

bool failed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    return false;
}

} // namespace fuzz
