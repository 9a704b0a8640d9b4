#include "engine/graphics/gl/DriverCode.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Sum = int (*)(int);

// A fixture library beside the test's executable, by its real path (as the maps name it).
std::string fixture(const char* name) {
    char exe[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, std::size_t(n)) : std::string();
    dir = dir.substr(0, dir.rfind('/') + 1);
    char real[PATH_MAX] = {};
    return realpath((dir + name).c_str(), real) ? std::string(real) : dir + name;
}

// The resident bytes and the start of a library's executable mapping.
struct Code {
    std::size_t resident = 0;
    unsigned long start = 0;
};

Code codeOf(const std::string& path) {
    Code code;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool in = false;
    while (std::getline(smaps, line)) {
        unsigned long start = 0, end = 0;
        char perms[8] = {};
        if (line.find(':') > line.find(' ') &&
            std::sscanf(line.c_str(), "%lx-%lx %7s", &start, &end, perms) == 3) {
            in = std::strcmp(perms, "r-xp") == 0 && line.size() >= path.size() &&
                 line.compare(line.size() - path.size(), path.size(), path) == 0;
            if (in && !code.start)
                code.start = start;
            continue;
        }
        if (in && line.compare(0, 4, "Rss:") == 0)
            code.resident += std::strtoul(line.c_str() + 4, nullptr, 10) * 1024;
    }
    return code;
}

// A fixture library loaded after the driver's first note, as a driver loads while its surface is made.
struct Loaded {
    std::string path;
    void* library = nullptr;
    Sum sum = nullptr;
};

Loaded loadAfterNote(const char* name) {
    Loaded loaded;
    loaded.path = fixture(name);
    engine::DriverCode::getInstance().noteBefore();
    loaded.library = dlopen(loaded.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loaded.library)
        loaded.sum = reinterpret_cast<Sum>(dlsym(loaded.library, "driver_code_fixture_sum"));
    return loaded;
}

} // namespace

TEST(DriverCode, CodeLoadedWithTheDriverIsLetGoAndMapsBackWhenRunAgain) {
    engine::DriverCode& driver = engine::DriverCode::getInstance();
    const auto [path, library, sum] = loadAfterNote("driver_code_fixture_a.so");
    ASSERT_NE(library, nullptr) << dlerror();
    driver.noteAfter();
    EXPECT_EQ(driver.libraries().count(path), 1u);

    ASSERT_NE(sum, nullptr);
    const int expected = sum(1000);
    ASSERT_GT(codeOf(path).resident, 0u);

    EXPECT_GT(driver.release(), 0u);
    EXPECT_EQ(codeOf(path).resident, 0u);
    EXPECT_EQ(sum(1000), expected);
    EXPECT_GT(codeOf(path).resident, 0u);
    dlclose(library);
}

TEST(DriverCode, ALibraryWhoseCodeWasChangedIsNeverLetGo) {
    engine::DriverCode& driver = engine::DriverCode::getInstance();
    const auto [path, library, sum] = loadAfterNote("driver_code_fixture_b.so");
    ASSERT_NE(library, nullptr) << dlerror();
    ASSERT_NE(sum, nullptr);
    const int expected = sum(1000);

    // Write a byte of its code back as it was, as a debugger setting and
    // clearing a breakpoint does: the page is now the process's own copy.
    const long page = sysconf(_SC_PAGESIZE);
    auto* start = reinterpret_cast<unsigned char*>(codeOf(path).start);
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(mprotect(start, std::size_t(page), PROT_READ | PROT_WRITE | PROT_EXEC), 0);
    volatile unsigned char* byte = start;
    *byte = *byte;
    ASSERT_EQ(mprotect(start, std::size_t(page), PROT_READ | PROT_EXEC), 0);

    driver.noteAfter();
    EXPECT_EQ(driver.libraries().count(path), 0u);
    driver.release();
    EXPECT_GT(codeOf(path).resident, 0u);
    EXPECT_EQ(sum(1000), expected);
    dlclose(library);
}
