/*
 * Checks how openDataBase chooses between the packaged database and the working copy in the save
 * folder. A table describes the files and the stored version before the call; one loop builds each
 * situation on disk, opens the database and reads a marker row that tells which file was opened.
 * The version is then read back from the settings file. A second test follows a single copy
 * through the log and the folder it leaves behind.
 */
#include <filesystem>
#include <string>

#include "GameDbFixture.h"
#include "db/Sqlite3Helper.h"
#include "engine/base/RefPtr.h"

namespace {

using OpenDataBaseTest = GameDbTest;
namespace fs = std::filesystem;

enum class Packaged { Readable, Unreadable };
enum class Working { Absent, Old, Garbage };

// One situation and its expected outcome. A null marker also switches the loop to the checks for a
// failed open.
struct CopyCase {
    const char* what;
    const char* storedVersion; // null: no "version" key
    Working working;
    Packaged packaged;
    int opened;
    const char* marker;       // the map name the opened database holds; null when none opened
    const char* versionAfter; // the stored version, read back from the file
};

// An existing working copy is kept for "v3.1.0" and "4.0.0", but replaced when the version is
// missing, has one part or starts with -1. A copy that succeeds stores v3.1.0; one that fails
// stores nothing, and an old working copy is still opened. A damaged working copy with a stored
// version is not replaced.
const CopyCase kCopyCases[] = {
    {"first launch", nullptr, Working::Absent, Packaged::Readable, 1, "packaged", "v3.1.0"},
    {"no version, an old working copy", nullptr, Working::Old, Packaged::Readable, 1, "packaged", "v3.1.0"},
    {"stored v3.1.0, working copy present", "v3.1.0", Working::Old, Packaged::Readable, 1, "old", "v3.1.0"},
    {"stored v3.1.0, working copy deleted", "v3.1.0", Working::Absent, Packaged::Readable, 1, "packaged",
     "v3.1.0"},
    {"a one-part version", "3", Working::Old, Packaged::Readable, 1, "packaged", "v3.1.0"},
    {"a first part of -1", "-1.0.0", Working::Old, Packaged::Readable, 1, "packaged", "v3.1.0"},
    {"a three-part version with a number first", "4.0.0", Working::Old, Packaged::Readable, 1, "old",
     "4.0.0"},
    {"unreadable packaged file, first launch", nullptr, Working::Absent, Packaged::Unreadable, 0, nullptr,
     ""},
    {"unreadable packaged file, old working copy", nullptr, Working::Old, Packaged::Unreadable, 1, "old", ""},
    {"a working copy that is no database", "v3.1.0", Working::Garbage, Packaged::Readable, 0, nullptr,
     "v3.1.0"},
};

} // namespace

TEST_F(OpenDataBaseTest, CopyDecision) {
    for (const CopyCase& c : kCopyCases) {
        SCOPED_TRACE(c.what);
        // All cases share one temporary folder, so files and cached settings left by the case
        // before would decide this one.
        fs::remove_all(temp.file("package"));
        fs::remove_all(temp.file("sdcard"));
        fs::remove(temp.file("writable/res_config.plist"));
        resetGameState();

        if (c.packaged == Packaged::Readable)
            packageDb("INSERT INTO t_map_client VALUES (1, 'packaged', 1, '');");
        else
            fs::create_directories(packagedDb()); // a folder where the file should be
        if (c.working == Working::Old)
            testsupport::FixtureDb::build(workingDb(), "INSERT INTO t_map_client VALUES (1, 'old', 1, '');");
        else if (c.working == Working::Garbage)
            temp.write(workingDb().substr(temp.path().size()), "not a database at all");
        // Saving and then dropping the object makes openDataBase read the version from the file,
        // not from memory.
        if (c.storedVersion) {
            PlistHandler::sharedConfig()->setContent("version", c.storedVersion);
            ASSERT_TRUE(PlistHandler::sharedConfig()->saveDataToFile());
            PlistHandler::deletePlistContent();
        }

        engine::RefPtr<Sqlite3Helper> db(Sqlite3Helper::createSqliteHellper());
        EXPECT_EQ(db->openDataBase("tz9_gamedata"), c.opened);
        if (c.marker) {
            db->selectData("t_map_client", 1);
            EXPECT_EQ(db->getDataFromColumn(1), c.marker);
            EXPECT_TRUE(reports().empty());
        } else {
            EXPECT_FALSE(db->isOpen());
            // SQLite looks at the content only when it first reads, so garbage fails with another
            // text than a file that is absent.
            EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", "openDataBase", "m_Sqlite3_db",
                                 "cannot open " + workingDb() +
                                     (c.working == Working::Garbage ? ": file is not a database"
                                                                    : ": unable to open database file")));
        }
        if (c.working == Working::Absent && c.packaged == Packaged::Unreadable) {
            EXPECT_FALSE(fs::exists(workingDb())) << "no empty database in its place";
        }
        // Lets go of the database before the next round deletes its folder.
        db.reset();

        // Forces a fresh load, so the comparison sees what reached the disk.
        PlistHandler::deletePlistContent();
        EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("version"), c.versionAfter);
    }
}

TEST_F(OpenDataBaseTest, TheCopyGoesThroughTheFileUtilitiesAndTheSaveFolder) {
    packageDb("INSERT INTO t_map_client VALUES (1, 'packaged', 1, '');");
    engine::RefPtr<Sqlite3Helper> db(Sqlite3Helper::createSqliteHellper());
    // The name is looked up below the save folder, which holds no copy before the first open; the
    // same call answers true afterwards.
    EXPECT_FALSE(db->isFileExist("high/tz9_gamedata"));
    EXPECT_FALSE(db->isFileExist(nullptr));
    capture.clear();
    ASSERT_EQ(db->openDataBase("tz9_gamedata"), 1);
    EXPECT_TRUE(db->isFileExist("high/tz9_gamedata"));
    EXPECT_TRUE(capture.contains("copyData high/tz9_gamedata"));
    EXPECT_TRUE(capture.contains("copyData_end"));
    EXPECT_TRUE(capture.contains("m_Sqlite3_db:," + workingDb()));
    // Walks the whole folder, so a leftover under any name would show.
    for (const auto& entry :
         fs::directory_iterator(temp.file("sdcard/Android/data/com.example.game/assets/high")))
        EXPECT_EQ(entry.path().filename().string(), "tz9_gamedata") << "no temporary file left behind";
    EXPECT_EQ(db->closeDataBase(), 1);
    EXPECT_FALSE(db->isOpen());
}
