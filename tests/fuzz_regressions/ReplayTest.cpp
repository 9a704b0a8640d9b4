// Every fuzz target holds its properties on its seed corpus and on every crash
// input the fuzz step kept. A kept input stays here as the regression test of
// the fault it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// The error_code overloads report a missing or unreadable folder without throwing, so a target
// with no kept folder gives an empty list and runs on its seeds alone.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the replay order the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string contents(const fs::path& file) {
    // Binary mode keeps line endings and other bytes as they are on disk.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> targetNames() {
    std::vector<std::string> names;
    for (const fuzz::Target& target : fuzz::targets())
        names.push_back(target.name);
    return names;
}

class FuzzReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzReplay, SeedsAndKeptInputsHoldTheProperties) {
    const fuzz::Target* target = fuzz::findTarget(GetParam());
    // Stops here, since target is dereferenced below.
    ASSERT_NE(target, nullptr);
    const std::vector<fs::path> seeds = filesIn(fs::path(FUZZ_CORPUS_DIR) / GetParam());
    // A missing seed fails the test but does not end it, so the kept inputs are still replayed.
    EXPECT_FALSE(seeds.empty()) << "fuzz/corpus/" << GetParam() << " holds no seed";
    std::vector<fs::path> inputs = seeds;
    const std::vector<fs::path> kept = filesIn(fs::path(FUZZ_KEPT_DIR) / GetParam());
    inputs.insert(inputs.end(), kept.begin(), kept.end());
    for (const fs::path& file : inputs) {
        const std::string bytes = contents(file);
        // A failing input is reported with its path and the loop goes on to the rest.
        EXPECT_TRUE(target->run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << file;
    }
}

// The target's name becomes the test's suffix, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(targetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
