#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/DiskFile.h"
#include "support/TempDir.h"

namespace {

// Without a storage root nothing lands in the folder the process was started
// from: the writers refuse, each with its line.
TEST(StorageRoot, WithoutARootTheSaveFolderIsNeverMadeRelativeToTheWorkingFolder) {
    testsupport::TempDir temp;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    const std::string root = Utils::m_strSDcardPath;
    Utils::m_strSDcardPath.clear();
    engine::LogCapture log;

    EXPECT_FALSE(Utils::hasStorageRoot());
    Utils::createDownloadedDir();
    EXPECT_FALSE(engine::writeDiskFile(Utils::getSaveFilePath() + "high/x.db", "x", 1));

    Utils::m_strSDcardPath = root;
    std::filesystem::current_path(previous);
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "/Android")) << "a save folder in the working folder";
    EXPECT_TRUE(log.contains("cannot write Android/data/"));
    EXPECT_TRUE(log.contains("the path is not absolute (no storage root is set)"));
}

} // namespace
