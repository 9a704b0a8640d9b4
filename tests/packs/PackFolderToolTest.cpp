// The folder-packing tool, run as the build runs it.
#include <cstdlib>

#include "PackFixture.h"

using namespace packtest;

namespace {

// Returns the status from std::system, so 0 means the tool ran and succeeded. Its error output is
// dropped.
int run(const std::string& arguments) {
    return std::system((std::string(PACK_FOLDER_TOOL) + " " + arguments + " 2>/dev/null").c_str());
}

} // namespace

TEST_F(PackTest, FolderToolPacksEveryFileUnderItsRelativeName) {
    // With chunks of 4096 bytes, 9000 bytes span three chunks and 20000 span five, one file
    // incompressible and the other compressible.
    put("src/ui/icons/a.png", noise(9000, 1));
    put("src/b.txt", text(20000, 2));
    put("src/empty", "");
    ASSERT_EQ(run("--chunk 4096 " + path("src") + " " + path("out.db")), 0);

    PackPtr pack = openPack(path("out.db"), zp::OPEN_READONLY);
    ASSERT_TRUE(pack);
    ASSERT_EQ(pack->getFileCount(), 3u);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < 3; ++i) {
        char name[64];
        ASSERT_TRUE(pack->getFileInfo(i, name, sizeof(name)));
        names.push_back(name);
    }
    // Records are in data order; the empty file takes no room and comes first.
    EXPECT_EQ(names, (std::vector<std::string>{"empty", "b.txt", "ui\\icons\\a.png"}));
    // Lookup goes by hash, which ignores case and the kind of separator, so these spellings find
    // the stored names.
    EXPECT_EQ(content(pack.get(), "ui/icons/a.png"), noise(9000, 1));
    EXPECT_EQ(content(pack.get(), "B.TXT"), text(20000, 2));
    EXPECT_EQ(content(pack.get(), "empty"), "");
    EXPECT_EQ(get32(read("out.db"), kChunkBytes), 4096u);

    // A missing source folder and a missing output argument must both fail.
    EXPECT_NE(run(path("missing") + " " + path("none.db")), 0);
    EXPECT_NE(run(path("src")), 0);
}
