/*
 * Checks createFolder, copyData and copyResource on real files in a temporary directory. The
 * fixture points the static Utils paths and the FileUtils package folder into that directory, so a
 * start file written under package/high/ is the source and sd/Android/data/pkg/assets/high/ the
 * destination. Each copy is then judged by its return value, the bytes on disk and the captured
 * log. The Utils strings are static, so teardown clears them before another test can see them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "AppDelegate.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "support/EngineReset.h"
#include "support/TempDir.h"

namespace {

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// lstat looks at the entry itself, so a symbolic link left behind counts as existing wherever it
// points.
bool exists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// A file that cannot be opened reads as an empty string, so matching non-empty content also proves
// that the file is there.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The save folder under a temporary storage root, and the package with its start files.
class StartFiles : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Utils::m_strSDcardPath = m_dir.file("sd/");
        Utils::m_strPackageName = "pkg";
        engine::FileUtils::getInstance().setPackageFolder(m_dir.file("package"));
        m_log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        m_log.reset();
        Utils::m_strSDcardPath.clear();
        Utils::m_strPackageName.clear();
        EngineTest::TearDown();
    }
    std::string saved(const std::string& name) const {
        return m_dir.file("sd/Android/data/pkg/assets/high/" + name);
    }
    void package(const std::string& name, const std::string& content) {
        // The package folder stands for the package's "assets/" folder.
        m_dir.write("package/high/" + name, content);
    }

    testsupport::TempDir m_dir;
    std::unique_ptr<engine::LogCapture> m_log;
};

// The part after the last separator is taken as a file name and not created; a backslash separates
// too. So "e/f\\g.txt" gives e and e/f, while "c/d/" has no file name and both levels are made.
TEST_F(StartFiles, CreateFolderMakesEveryMissingLevelButTheFileName) {
    struct Case {
        const char* path;
        std::vector<const char*> folders;
        const char* notFolder;
    };
    const Case cases[] = {
        {"a/b/file.txt", {"a", "a/b"}, "a/b/file.txt"},
        {"c/d/", {"c", "c/d"}, nullptr},
        {"e/f\\g.txt", {"e", "e/f"}, "e/f/g.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(createFolder(m_dir.file(c.path).c_str()));
        for (const char* folder : c.folders)
            EXPECT_TRUE(isFolder(m_dir.file(folder))) << folder;
        if (c.notFolder) {
            EXPECT_FALSE(exists(m_dir.file(c.notFolder)));
        }
    }
    // Folders that are there already are fine.
    EXPECT_TRUE(createFolder(m_dir.file("a/b/other.txt").c_str()));
}

TEST_F(StartFiles, CreateFolderFailsOnAFileInTheWay) {
    m_dir.write("blocker", "a file");
    EXPECT_FALSE(createFolder(m_dir.file("blocker/inner/file.txt").c_str()));
    EXPECT_TRUE(m_log->contains("create folder error!"));
}

TEST_F(StartFiles, CopyDataReportsWhatHappened) {
    package("start.db", "START");
    EXPECT_TRUE(copyData("start.db"));
    EXPECT_EQ(readFile(saved("start.db")), "START");
    EXPECT_TRUE(m_log->contains("copyData assets/high/start.db"));
    EXPECT_TRUE(m_log->contains("copyData len :5"));

    // An unreadable source leaves nothing behind, not even the folders.
    m_log->clear();
    EXPECT_FALSE(copyData("missing.db"));
    EXPECT_FALSE(exists(saved("missing.db")));
    EXPECT_TRUE(m_log->contains("copyData len :0"));

    // A destination that cannot be opened.
    package("taken.db", "TAKEN");
    // The extra "/x" takes the place of the file name, which makes taken.db itself a folder, and a
    // folder cannot be opened for writing.
    ASSERT_TRUE(createFolder((saved("taken.db") + "/x").c_str()));
    EXPECT_FALSE(copyData("taken.db"));
}

TEST_F(StartFiles, CopyCutShortIsRemoved) {
    package("big.db", std::string(64 * 1024, 'x'));
    // Only the parent folders are made here, which leaves the name big.db free for the link.
    ASSERT_TRUE(createFolder(saved("big.db").c_str()));
    // Every write to this file fails for want of space.
    ASSERT_EQ(symlink("/dev/full", saved("big.db").c_str()), 0);

    EXPECT_FALSE(copyData("big.db"));
    EXPECT_FALSE(exists(saved("big.db")));
}

TEST_F(StartFiles, CopyResourceCopiesOnlyWhatIsMissing) {
    package("logo.db", "NEW");
    ASSERT_TRUE(copyResource("logo.db"));
    EXPECT_EQ(readFile(saved("logo.db")), "NEW");

    package("logo.db", "NEWER");
    m_log->clear();
    // False means that nothing was copied, not that the file is absent: a saved copy and a missing
    // source give the same answer.
    EXPECT_FALSE(copyResource("logo.db"));
    EXPECT_EQ(readFile(saved("logo.db")), "NEW");
    EXPECT_FALSE(m_log->contains("copyData"));

    EXPECT_FALSE(copyResource("missing.db"));
    EXPECT_FALSE(exists(saved("missing.db")));
}

} // namespace
