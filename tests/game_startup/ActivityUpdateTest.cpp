/*
 * Runs the activity download from a live check scene against the fixture's HTTP server, in archive
 * mode and in list mode. Files are published with serve() first, then update() or checkFile()
 * starts the transfer, and stepping frames lets it finish. Recorded requests show what was fetched
 * and whether a transfer resumed. The check scene's step reveals the completion callback: it must
 * stay unchanged in archive mode and rise by exactly one in list mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartupFixture.h"
#include "common/DownloadAssets/DownloadActivityUpdate.h"
#include "common/utils/PlistHandler.h"
#include "data/StaticVariable.h"
#include "engine/base/Value.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/login/LoginGameScene.h"

namespace {

const std::string kArchivePath = "/gifts/official_resource20_60.zip";

} // namespace

class ActivityUpdateTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        check = engine::RefPtr<CheckScene>(runCheckScene(kDownStepLua));
        ASSERT_NE(check, nullptr);
        check->setPreload(false);
    }
    static DownloadActivityUpdate& activity() {
        return *DownloadActivityUpdate::shareDownloadActivityUpdate();
    }
    // Publishes a file together with its signed manifest. The manifest is made from the full bytes
    // even when the fault damages the transfer, so a cut archive does not match it.
    void serve(const std::string& name, const std::string& bytes,
               testsupport::HttpFault fault = testsupport::HttpFault::None) {
        http->serveFile("/gifts/" + name, bytes, fault);
        http->serveFile("/gifts/" + name + ".manifest",
                        signedManifest(bytes, {name, DownloadActivityUpdate::kBand}));
    }
    void update(const std::string& address) {
        activity().update(check.get(), static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees),
                          check.get(), static_cast<Utils::SelCallFuncO>(&CheckScene::downProgrss), true,
                          address);
    }
    // The frame after the archive is in, the check scene leaves for the login scene.
    bool loginShown() { return running<LoginGameScene>() != nullptr; }
    // Held by reference so that getStep() can still be read after the login scene has replaced
    // this one.
    engine::RefPtr<CheckScene> check;
};

TEST_F(ActivityUpdateTest, TheArchiveComesFromTheGiftsFolderAndItsArrivalMakesTheCheckSceneReady) {
    serve(DownloadActivityUpdate::kArchive, zip({{"images/band/a.png", "art"}}));
    // The address names another host and file, yet the request must still land on kArchivePath.
    update("http://elsewhere.example/other.zip");
    const int step = check->getStep();
    ASSERT_TRUE(stepUntil([&] { return loginShown(); }));
    EXPECT_EQ(requestsOn(kArchivePath).size(), 1u);
    EXPECT_EQ(check->getStep(), step) << "the completion is not called";
    EXPECT_EQ(packed("images/band/a.png"), "art");
    EXPECT_EQ(StaticVariable::s_nActivityUpdateLevelRank, 60);
    EXPECT_FALSE(activity().isResuming());
}

TEST_F(ActivityUpdateTest, AfterAnInterruptedTransferConfirmResumesWhereItStopped) {
    const std::string archive = zip({{"images/band/big.png", std::string(200000, 'b')}});
    serve(DownloadActivityUpdate::kArchive, archive, testsupport::HttpFault::CutShort);
    update("");
    ASSERT_TRUE(stepUntil([&] { return !boxes.empty(); }));
    ASSERT_EQ(boxes[0].box.kind, DownloadTipsBox::kTwoButton);
    const auto* again = dynamic_cast<engine::Integer*>(boxes[0].confirmObject.get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getValue(), 1);
    EXPECT_EQ(boxes[0].node->getParent(), check.get());

    // Serve the archive again without the fault before confirming, or the second transfer would be
    // cut short too.
    serve(DownloadActivityUpdate::kArchive, archive);
    boxes[0].confirm();
    ASSERT_TRUE(stepUntil([&] { return loginShown(); }));
    const auto requests = requestsOn(kArchivePath);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(requests[1].range.empty()) << "a resumed download asks for the rest";
}

TEST_F(ActivityUpdateTest, ListModeFetchesOnlyTheMissingFilesAndCompletesOnce) {
    // temp.write() takes a path relative to the temp folder, so the temp prefix is cut off the
    // save folder.
    temp.write(saveFolder().substr(temp.path().size()) + "high/one.mp3", "1");
    temp.write(saveFolder().substr(temp.path().size()) + "high/two.mp3", "2");
    // Two names are already on disk, one is missing, and one climbs out of the folder. The line
    // break after three.mp3 must not become part of the requested name.
    serve("list.txt", "high/one.mp3,high/two.mp3,high/three.mp3\n,../outside.mp3");
    serve("high/three.mp3", "3");
    activity().pushFisrtResFile("list.txt");
    const int step = check->getStep();
    activity().checkFile(check.get(), static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees), false);
    ASSERT_TRUE(stepUntil([&] { return check->getStep() != step; }));
    // Ten further frames give a repeated completion the chance to show; it would push the step
    // past step + 1.
    for (int i = 0; i < 10; ++i)
        frames->step(kStep);
    EXPECT_EQ(check->getStep(), step + 1) << "one completion";
    EXPECT_EQ(requestsOn("/gifts/list.txt").size(), 1u);
    EXPECT_EQ(requestsOn("/gifts/high/three.mp3").size(), 1u);
    EXPECT_TRUE(requestsOn("/gifts/high/one.mp3").empty());
    EXPECT_TRUE(requestsOn("/gifts/outside.mp3").empty());
    EXPECT_TRUE(log->contains("refused the listed name ../outside.mp3"));
    EXPECT_EQ(temp.read(saveFolder().substr(temp.path().size()) + "high/three.mp3"), "3");
    EXPECT_TRUE(requestsOn(kArchivePath).empty());
    PlistHandler::deletePlistContent();
    EXPECT_EQ(std::string(PlistHandler::sharedConfig()->getPath("activity_update_levelrank")), "60");
    EXPECT_EQ(std::string(PlistHandler::sharedConfig()->getPath("activity_update_completemark")), "1");
}
