// Inputs the fuzzing of the layout path once tripped over, replayed on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/layout/LayoutFuzz.h"
#include "support/EngineReset.h"

class LayoutCorpus : public testsupport::EngineTest {};

TEST_F(LayoutCorpus, EveryKeptInputReadsWithoutFaults) {
    std::vector<std::filesystem::path> inputs;
    // Takes the files directly in the folder; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(LAYOUT_CORPUS_DIR))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps runs comparable.
    std::sort(inputs.begin(), inputs.end());
    // An empty folder would otherwise pass without checking anything.
    ASSERT_FALSE(inputs.empty()) << "the corpus folder " << LAYOUT_CORPUS_DIR << " is empty";
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // EXPECT rather than ASSERT lets the remaining inputs run after a failure, and the file
        // name tells which one failed.
        EXPECT_TRUE(engine::fuzzReadLayout(bytes.data(), bytes.size())) << path.filename();
    }
}
