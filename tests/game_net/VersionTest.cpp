/*
 * Checks which resource version is in force, how downloaded level bands are recorded, and when the
 * save folder is emptied. The tests share the settings held by PlistHandler: storeVersion changes
 * them in memory, stored() reads them from memory, and deletePlistContent drops them so that the
 * next read has to come from the saved file. The level bands also pass through static variables,
 * which one test sets by hand between its steps. The save-folder test additionally counts
 * client-log requests on the HTTP peer, since some resets report an error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "NetTestSupport.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Utils.h"
#include "data/StaticVariable.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "net/NetManager.h"

using nettest::NetTest;

namespace {

class VersionTest : public NetTest {
protected:
    static void storeVersion(const char* version) {
        PlistHandler::sharedConfig()->setContent("current_assets_version_code", version);
    }
    // The placeholder tells a key that is not there from one stored with an empty text.
    static std::string stored(const char* key) {
        engine::Dictionary* settings = PlistHandler::sharedConfig()->getDictionary();
        const auto* text = settings->objectForKeyAs<engine::String>(key);
        return text ? text->getString() : "<absent>";
    }
    static std::string saveFolder() { return Utils::getSaveFilePath(); }
    std::string settingsFile() const { return temp.file("writable/res_config.plist"); }
    static bool exists(const std::string& path) { return engine::FileUtils::getInstance().isFileExist(path); }
};

} // namespace

TEST_F(VersionTest, TheNewerOfPackageAndStoredVersionIsInForce) {
    EXPECT_EQ(Utils::getStageAssetsVersionCode(), "3.1.0");
    EXPECT_EQ(Utils::getCurrentAssetsVersionCode(), "3.1.0") << "nothing stored";
    // The package is 3.1.0. Parts compare as numbers: 10.0.0 wins although "1" sorts before "3" as
    // text, and 2.99.99 loses on its first part. Two parts are enough for 3.2 to win, while an
    // empty or non-numeric version falls back to the package's.
    struct Case {
        const char* stored;
        const char* inForce;
    } cases[] = {
        {"3.1.5", "3.1.5"}, {"3.0.9", "3.1.0"},   {"10.0.0", "10.0.0"}, {"3.1.10", "3.1.10"},
        {"3.2", "3.2"},     {"2.99.99", "3.1.0"}, {"", "3.1.0"},        {"next", "3.1.0"},
    };
    for (const Case& c : cases) {
        storeVersion(c.stored);
        EXPECT_EQ(Utils::getCurrentAssetsVersionCode(), c.inForce) << "stored " << c.stored;
    }
}

TEST_F(VersionTest, LevelBandsAreRecordedInTheSettings) {
    EXPECT_EQ(Utils::getHaveResourceMaxLevel(), 0);

    Utils::setHaveResourceMaxLevel(true, "21-60");
    // The number after the '-' is the one recorded: "21-60" gives 60.
    EXPECT_EQ(stored("activity_update_levelrank"), "60");
    EXPECT_EQ(stored("activity_update_completemark"), "1");
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 60);
    EXPECT_EQ(StaticVariable::s_nTempActivityUpdateCompleteMark, 1);
    EXPECT_EQ(Utils::getHaveResourceMaxLevel(), 60);
    // Drops the settings in memory, so the 60 read next can come from the file.
    PlistHandler::deletePlistContent();
    EXPECT_EQ(Utils::getHaveResourceMaxLevel(), 60) << "saved to the file";

    Utils::setHaveResourceMaxLevel(true, "61");
    EXPECT_EQ(stored("activity_update_levelrank"), "60") << "a band without '-' changes nothing";

    // Marks waiting in memory are written as they are.
    StaticVariable::s_nTempActivityUpdateCompleteMark = -2;
    StaticVariable::s_nTempActivityUpdateLevelRank = 80;
    // With false and a waiting mark, the band text is not used: -2 and 80 are taken over from the
    // two temporary variables.
    Utils::setHaveResourceMaxLevel(false, "ignored-1");
    EXPECT_EQ(stored("activity_update_completemark"), "-2");
    EXPECT_EQ(stored("activity_update_levelrank"), "80");
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 80);
    EXPECT_EQ(StaticVariable::s_nActivityUpdateCompleteMark, -2);

    // Without a waiting mark the first download band is recorded.
    StaticVariable::s_nTempActivityUpdateCompleteMark = 0;
    // The mark decides: at 0 the 80 given earlier as the temporary level is not recorded again,
    // and the result is 60 with mark 1.
    Utils::setHaveResourceMaxLevel(false, "ignored-1");
    EXPECT_EQ(stored("activity_update_levelrank"), "60");
    EXPECT_EQ(stored("activity_update_completemark"), "1");

    Utils::resetRawResourceRankLevel();
    EXPECT_EQ(stored("activity_update_levelrank"), "20");
    EXPECT_EQ(stored("activity_update_completemark"), "0");
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 20);
    PlistHandler::deletePlistContent();
    EXPECT_EQ(Utils::getHaveResourceMaxLevel(), 20);
}

TEST_F(VersionTest, ResetEmptiesTheSaveFolderWhenTheDownloadsDoNotFit) {
    useHttpPeer();
    // Against package 3.1.0, a stored 3.0.2 shares the major version and keeps the folder, and
    // 2.9.9 does not. "3.1" empties it too, despite its matching major number. An error is counted
    // when just one of pack and settings is there; with neither it is a first launch and nothing
    // is reported.
    struct Case {
        const char* name;
        bool pack;
        const char* storedVersion; // null: no settings file
        bool emptied;
        int errorsCounted;
    } cases[] = {
        {"same major version", true, "3.0.2", false, 0}, {"older major version", true, "2.9.9", true, 0},
        {"malformed version", true, "3.1", true, 0},     {"settings file missing", true, nullptr, true, 1},
        {"pack missing", false, "3.1.0", true, 1},       {"first launch", false, nullptr, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlistHandler::deletePlistContent();
        temp.write("sdcard/Android/data/com.example.game/assets/high/tz9_gamedata", "db");
        if (c.pack)
            temp.write("sdcard/Android/data/com.example.game/assets/addres.db", "pack");
        if (c.storedVersion) {
            storeVersion(c.storedVersion);
            ASSERT_TRUE(PlistHandler::sharedConfig()->saveDataToFile());
        }
        // Requests pile up over the cases, so each one compares against its own starting count.
        const std::size_t countedBefore = requestsOn("/portalgate/saveClientLog.do").size();

        Utils::deleteSdCardResource();
        waitForAnswers();

        EXPECT_EQ(requestsOn("/portalgate/saveClientLog.do").size(), countedBefore + c.errorsCounted);
        EXPECT_EQ(exists(saveFolder() + "high/tz9_gamedata"), !c.emptied);
        // Without a pack the file was never written, so it must be absent whether or not the
        // folder was emptied.
        EXPECT_EQ(exists(saveFolder() + "addres.db"), c.pack && !c.emptied);
        if (c.storedVersion) {
            EXPECT_EQ(exists(settingsFile()), !c.emptied);
            // Settings in memory go only with an outdated pack.
            const bool clearedInMemory = c.emptied && c.pack;
            EXPECT_EQ(stored("current_assets_version_code"), clearedInMemory ? "<absent>" : c.storedVersion);
        }
        // A case that keeps its files would otherwise hand them to the next; "settings file
        // missing" and "first launch" need them gone.
        std::remove(settingsFile().c_str());
        std::remove((saveFolder() + "addres.db").c_str());
    }
}
