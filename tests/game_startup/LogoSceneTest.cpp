/*
 * Times the logo scene on the manual clock and checks the start-up work done behind the logos:
 * preparing the save folder, opening the packs, and handing over to the check scene or the
 * failure's screen. The fixture builds a package and an open logo pack, start() puts the scene on
 * for a channel, and secondsToCheckScene() measures the rest of its time. The file helper, the
 * pack store and the plist are shared by the process. A test therefore resets the packs and sets
 * the provider again wherever it needs the state of a new start.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "AppDelegate.h"
#include "StartupFixture.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/StaticVariable.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FileUtils.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/LogoScene.h"
#include "packs/ZpExplorer.h"

class LogoSceneTest : public StartupTest {
protected:
    void SetUp() override {
        // The base comes first because the temp folder and the save folder used below belong to
        // it.
        StartupTest::SetUp();
        // As the launch leaves them; the package root last, for the layouts.
        files().setSearchPaths({saveFolder() + "high", "high", ""});
        picture(LogoScene::kGameLogo);
        picture("high/dianxin_logo.png");
        picture("high/davrenth_logo.png");
        // The launch's pack of logos, open before the scene starts.
        packs()->reset();
        // The provider is set again after each reset in these tests, so that file lookups keep
        // going through the pack store.
        files().setPackProvider(packs());
        // A downloaded pack left from before would be opened instead of a new empty one.
        std::remove(packPath().c_str());
        // Writing an empty file makes sure the high folder exists before a pack is created inside
        // it.
        temp.write(saved("high/.keep"), "");
        ASSERT_TRUE(packs()->createZpkFile(logoPack()));
        const std::string inside = "in the logo pack";
        ASSERT_TRUE(files().addFileDataToZpk(logoPack(), "inside.txt",
                                             reinterpret_cast<const unsigned char*>(inside.data()),
                                             static_cast<unsigned long>(inside.size())));
        // The entry has to reach the file here, because the reset below drops the open pack and
        // the launch's state is built by opening it again from disk.
        ASSERT_TRUE(files().ZpkFileFlush(logoPack()));
        // The start files in the package.
        temp.write("package/high/font.ttf", "not really a font");
        // This is the packaged main pack, which the scene copies to the save folder. The reset
        // that follows leaves it closed, as the scene would find it.
        ASSERT_TRUE(packs()->createZpkFile(temp.file("package/high/package.db")));
        packs()->reset();
        files().setPackProvider(packs());
        ASSERT_TRUE(files().openZpkFile(logoPack(), false));
    }
    void TearDown() override {
        clearStartupFailure();
        StartupTest::TearDown();
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static ZpExplorer* packs() { return ZpExplorer::sharedZpExplorer(); }
    std::string logoPack() const { return saveFolder() + "high/logo.db"; }
    // Gives a save folder name relative to the temp root, for temp.write and temp.read. Calls on
    // files() take the full path, built from saveFolder() directly.
    std::string saved(const std::string& name) const {
        return saveFolder().substr(temp.path().size()) + name;
    }
    void picture(const std::string& name) {
        temp.write("package/" + name, testsupport::asText(testsupport::makePng(16, 8)));
    }
    LogoScene* start(int channel) {
        // The channel must be set before the scene is made, since it decides which logos are
        // shown. The step of 0 seconds then lets the director switch scenes without using up any
        // of the measured time.
        SDK_Tlatform::getTlatform()->m_nChannelId = channel;
        engine::Director::getInstance()->replaceScene(LogoScene::scene());
        frames->step(0);
        return running<LogoScene>();
    }
    // Seconds until the check scene runs, stepping the manual clock.
    double secondsToCheckScene() {
        double seconds = 0;
        // The limit keeps the loop from running forever when the check scene never comes; the
        // result is then about 10.
        while (!running<CheckScene>() && seconds < 10) {
            frames->step(kStep);
            seconds += kStep;
        }
        return seconds;
    }
    int clientLogs(const char* type) {
        // The log requests are answered outside the frame loop, so the count waits for the
        // outstanding answers first. Requests without a type are skipped before the value is read.
        testsupport::waitForHttpAnswers(10);
        int count = 0;
        for (const auto& request : requestsOn("/portalgate/saveClientLog.do"))
            count += request.params.count("type") && request.params.at("type") == type;
        return count;
    }
};

TEST_F(LogoSceneTest, TwoLogosFadeOneAfterTheOtherAndTheCheckSceneFollowsAtSixSeconds) {
    LogoScene* logo = start(1037);
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->getFirstLogo(), nullptr);
    EXPECT_EQ(logo->getFirstLogo()->getPosition(), engine::Point(640, 360));
    // Halfway through a fade of one second the opacity is half of 255, about 127. The tolerance of
    // 10 is some 0.04 seconds of fading, a little over two frames.
    frames->advance(2.5, kStep);
    EXPECT_NEAR(logo->getFirstLogo()->getOpacity(), 127, 10) << "fading out from 2 s to 3 s";
    ASSERT_NE(logo->getSecondLogo(), nullptr);
    EXPECT_FALSE(logo->getSecondLogo()->isVisible());
    frames->advance(1.0, kStep);
    EXPECT_TRUE(logo->getSecondLogo()->isVisible());
    EXPECT_NEAR(logo->getSecondLogo()->getOpacity(), 127, 10) << "fading in from 3 s to 4 s";
    // 2.5 and 1.0 seconds have passed already, so about 2.5 are left of the six.
    const double rest = secondsToCheckScene();
    EXPECT_NEAR(3.5 + rest, 6.0, 0.1);
    CheckScene* check = running<CheckScene>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getStep(), kDownStepQuery);
    EXPECT_EQ(clientLogs("1"), 1);
}

TEST_F(LogoSceneTest, OneLogoChannelsAndChannelsWithoutALogoReachTheCheckSceneAtThreeAndAHalfSeconds) {
    const struct {
        int channel;
        const char* first;
    } cases[] = {{1011, "davrenth_logo.png"}, {4242, LogoScene::kGameLogo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_STREQ(LogoScene::logosFor(c.channel).first, c.first);
        // Each start as a new process makes it: the main pack the last one opened is not open yet.
        packs()->reset();
        files().setPackProvider(packs());
        LogoScene* logo = start(c.channel);
        ASSERT_NE(logo, nullptr);
        // At 2.1 seconds a second logo would already exist if the channel had one. About 1.4
        // seconds then remain until the check scene.
        frames->advance(2.1, kStep);
        EXPECT_EQ(logo->getSecondLogo(), nullptr);
        EXPECT_NEAR(2.1 + secondsToCheckScene(), 3.5, 0.1);
    }
    EXPECT_TRUE(LogoScene::logosFor(1024).gameLogoAfter);
}

TEST_F(LogoSceneTest, TheFirstStartPreparesTheSaveFolderAndALaterStartCopiesNothing) {
    // No version is stored yet, so this counts as a first start and the old file must go.
    temp.write(saved("high/stale.txt"), "old");
    start(4242);
    // The folder work is finished by 2.1 seconds, while the logo scene is still running.
    frames->advance(2.1, kStep);
    EXPECT_FALSE(files().isFileExist(saveFolder() + "high/stale.txt")) << "the save folder was cleared";
    EXPECT_EQ(temp.read(saved("high/font.ttf")), "not really a font");
    EXPECT_TRUE(files().isFileExist(saveFolder() + "high/package.db"));
    EXPECT_TRUE(files().isOpenZpkFile(packPath())) << "an empty downloaded-resource pack";
    EXPECT_TRUE(files().isOpenZpkFile(saveFolder() + "high/package.db"));
    const std::string data = "x";
    EXPECT_TRUE(files().addFileDataToZpk(saveFolder() + "high/package.db", "written.txt",
                                         reinterpret_cast<const unsigned char*>(data.data()), 1))
        << "the main pack is open writable";
    EXPECT_TRUE(files().isFileExist(files().getWritablePath() + "res_config.plist"));
    // The clean-up deleted the open logo pack's file; the open pack still reads.
    EXPECT_FALSE(files().isFileExist(logoPack()));
    EXPECT_EQ(files().getStringFromFile("inside.txt"), "in the logo pack");

    // A later start: the packaged version is stored, nothing is copied again.
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "3.1.0");
    PlistHandler::sharedConfig()->saveDataToFile();
    // The text differs from the packaged font, so another copy would show itself by overwriting
    // it.
    temp.write(saved("high/font.ttf"), "kept");
    packs()->reset();
    files().setPackProvider(packs());
    start(4242);
    frames->advance(2.1, kStep);
    EXPECT_EQ(temp.read(saved("high/font.ttf")), "kept");
    EXPECT_TRUE(files().isOpenZpkFile(packPath()));
}

TEST_F(LogoSceneTest, ADownloadedPackThatDoesNotOpenStartsTheSaveFolderAgain) {
    // With the packaged version stored, the start would normally leave the save folder alone. Only
    // the unreadable pack can cause the clearing checked below.
    PlistHandler::sharedConfig()->setContent("current_assets_version_code", "3.1.0");
    PlistHandler::sharedConfig()->saveDataToFile();
    temp.write(saved("addres.db"), "not a pack");
    temp.write(saved("high/kept-until-now.txt"), "x");
    // A value other than 20 is set first, so that the return to 20 can be seen.
    StaticVariable::s_nActivityUpdateLevelRank = 40;
    start(4242);
    frames->advance(2.1, kStep);
    EXPECT_EQ(clientLogs("3"), 1);
    EXPECT_TRUE(log->contains("load zpk error ! Path = " + packPath()));
    EXPECT_FALSE(files().isFileExist(saveFolder() + "high/kept-until-now.txt"));
    EXPECT_TRUE(files().isOpenZpkFile(packPath())) << "a new empty pack";
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 20);
    // The level rank is held both in the static and in the plist, and both have to read 20 after
    // the restart.
    PlistHandler::deletePlistContent();
    EXPECT_EQ(std::string(PlistHandler::sharedConfig()->getPath("activity_update_levelrank")), "20");
}

// Without the main pack the check scene could not load a layout: the failure's screen takes its place, and
// the log holds one line that names the pack.
TEST_F(LogoSceneTest, WithoutTheMainPackTheFailureTakesTheCheckScenesPlaceInOneLine) {
    // SetUp made this file, and no start has copied it to the save folder yet, so the pack is
    // missing in both places.
    std::remove(temp.file("package/high/package.db").c_str());
    start(4242);
    log->clear();
    // The result equals the helper's limit, which is how it reports that no check scene appeared.
    EXPECT_NEAR(secondsToCheckScene(), 10, 0.1) << "the check scene never comes";
    // The failure's scene holds its label alone. The game library has its own copy of the engine's type
    // information, so the label is known by its type's name.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // This has to stop the test on failure, because the lines below read child 0 without another
    // check.
    ASSERT_TRUE(scene && scene->getChildren() && scene->getChildren()->count() == 1);
    engine::Ref* only = scene->getChildren()->objectAtIndex(0);
    ASSERT_STREQ(typeid(*only).name(), typeid(engine::LabelTTF).name());
    auto* failure = static_cast<engine::LabelTTF*>(only);
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // and leaves the rest of the message free.
    EXPECT_EQ(failure->getString().rfind("The game cannot start: the pack high/package.db is missing", 0), 0u)
        << failure->getString();
    // This fixture's package has no pictures or font to speak of; of the failure, one line is said.
    std::vector<std::string> said;
    // Only lines of warning level or above that name the pack are gathered, so complaints about
    // other files do not disturb the count.
    for (const engine::LogLine& line : log->lines())
        if (line.level >= engine::LogLevel::Warning && line.text.find("package.db") != std::string::npos)
            said.push_back(line.text);
    ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
    EXPECT_EQ(said[0].rfind("start-up failed: the pack high/package.db is missing", 0), 0u) << said[0];
    // The layout's name is absent from the log, so the failure was noticed before the check
    // scene's layout was asked for.
    EXPECT_FALSE(log->contains("CheckScene.ccbi"));
}
