/*
 * Takes DownloadAssetsManager through whole updates and file checks: choosing the kind of update,
 * prompting the player, fetching and unpacking archives, and storing the new version. Caller plays
 * the check scene and collects completions and percents. A test sets up the versions, calls
 * update() or checkFile(), then steps frames until a completion, a box or a host call appears, as
 * downloads advance with the frames. The inputs are shared state: the installed version in the
 * plist config, the server version and size in Utils, the connection in HostStandIn. They have to
 * be set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpdateTestSupport.h"
#include "common/DownloadAssets/DownloadAssetsManager.h"
#include "common/DownloadAssets/DownloadAssetsUrl.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;
using updatetest::UpdateTest;

namespace {

// The check scene's side: completions and progress arrays.
class Caller : public engine::Node {
public:
    // A completion whose value is null or no Integer is recorded as -1, so it is still counted and
    // fails a comparison with 1.
    void done(engine::Ref* value) {
        auto* number = dynamic_cast<engine::Integer*>(value);
        completions.push_back(number ? number->getValue() : -1);
    }
    // Expects an array of four values with the percentage first, as an Integer. A failed ASSERT
    // leaves only this callback.
    void progress(engine::Ref* values) {
        auto* array = dynamic_cast<engine::Array*>(values);
        ASSERT_TRUE(array);
        ASSERT_EQ(array->count(), 4u);
        percents.push_back(dynamic_cast<engine::Integer*>(array->objectAtIndex(0))->getValue());
    }
    std::vector<int> completions;
    std::vector<int> percents;
};

class ManagerTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        caller.reset(new Caller);
        // Gives up the reference from new; the RefPtr keeps its own.
        caller->release();
    }
    void TearDown() override {
        caller.reset();
        UpdateTest::TearDown();
    }
    // Asks for the shared instance on each call instead of keeping it, because a test purges the
    // manager halfway.
    static DownloadAssetsManager& manager() { return *DownloadAssetsManager::shareDownloadAssetsManager(); }
    static void storeVersion(const char* version) {
        PlistHandler::sharedConfig()->setContent("current_assets_version_code", version);
    }
    static std::string storedVersion() {
        // Drops the loaded config first, so the version is read back from what was really saved.
        // With nothing stored the result is empty.
        PlistHandler::deletePlistContent();
        return PlistHandler::sharedConfig()->getPath("current_assets_version_code");
    }
    void update() {
        manager().update(caller.get(), static_cast<Utils::SelCallFuncO>(&Caller::done), caller.get(),
                         static_cast<Utils::SelCallFuncO>(&Caller::progress));
    }
    // The update-address query answered with this version, then the check.
    void updateAfterAnswer(const std::string& version) {
        http->answer("GET", "/portalgate/cgi-bin/resourcesUrl.qz", 200,
                     R"({"ret":0,"address":")" + http->url("") + R"(","version":")" + version + R"("})");
        engine::RefPtr<DownloadAssetsUrl> query(
            DownloadAssetsUrl::createDownloadAssetsManager(caller.get(), nullptr));
        query->getUrlPath();
        ASSERT_TRUE(testsupport::waitForHttpAnswers(10));
        // The query keeps the version text as it came, even a malformed one; refusing it is left
        // to the manager. If this fails, update() is not called.
        ASSERT_EQ(Utils::getWebVersion(), version);
        update();
    }
    void checkFile() { manager().checkFile(caller.get(), static_cast<Utils::SelCallFuncO>(&Caller::done)); }
    // Off Wi-Fi the manager asks the player before it downloads.
    void onMobile() { HostStandIn::set("wifi", "false"); }
    // Lists the asset files requested, in order. rfind(..., 0) == 0 tests for the prefix, which
    // leaves out the address query, and manifests are skipped.
    std::vector<std::string> fetched() const {
        std::vector<std::string> paths;
        for (const auto& request : http->requests())
            if (request.path.rfind("/AssetsManager/", 0) == 0 &&
                request.path.find(".manifest") == std::string::npos)
                paths.push_back(request.path);
        return paths;
    }
    // The path relative to the temp root, the form that temp.read() and temp.write() take.
    std::string savedName(const std::string& name) const {
        return saveFolder().substr(temp.path().size()) + name;
    }

    engine::RefPtr<Caller> caller;
};

} // namespace

TEST_F(ManagerTest, DecidesTheUpdateFromTheInstalledAndTheServerVersion) {
    using Kind = DownloadAssetsManager::UpdateKind;
    // The first number that differs decides the kind. A higher third number means resources,
    // fetched one step at a time: from 3.1.0 towards 3.1.3 the next is 3.1.1. A higher second
    // number means the library, or the installer on channel 2425, and a higher first number means
    // the installer. "3.1" is not newer than 3.1.0, and 10.0.0 is newer although its text sorts
    // before "3".
    struct Case {
        const char* local;
        const char* server;
        int channel;
        bool newer;
        Kind kind;
        const char* next;
    } cases[] = {
        {"3.1.0", "3.1.3", 1001, true, Kind::kResources, "3.1.1"},
        {"3.1.2", "3.1.3", 1001, true, Kind::kResources, "3.1.3"},
        {"3.1.0", "3.2.0", 1001, true, Kind::kLibrary, ""},
        {"3.1.0", "3.2.0", 2425, true, Kind::kInstaller, ""},
        {"3.1.0", "4.0.0", 1001, true, Kind::kInstaller, ""},
        {"3.1.0", "10.0.0", 1001, true, Kind::kInstaller, ""},
        {"3.1.0", "3.1", 1001, false, Kind::kNone, ""},
        {"3.1.0", "3.0.9", 1001, false, Kind::kNone, ""},
        {"3.1.0", "3.1.0", 1001, false, Kind::kNone, ""},
        {"3.1.5", "3.1.4", 1001, false, Kind::kNone, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.local) + " -> " + c.server + " on " + std::to_string(c.channel));
        storeVersion(c.local);
        Utils::setWebVersion(c.server);
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        EXPECT_EQ(manager().checkUpdate(), c.newer);
        // The kind and the next version are checked only when there is an update.
        if (!c.newer)
            continue;
        EXPECT_EQ(manager().getCurrentVersion(), c.local);
        EXPECT_EQ(manager().getUpdateType(), c.kind);
        if (c.kind == Kind::kResources) {
            EXPECT_EQ(manager().getDownLoadVersion(), c.next);
        }
    }
}

TEST_F(ManagerTest, AServerVersionThatIsNotDottedNumbersIsRefusedAndTheCheckGoesOn) {
    // The texts cover empty parts, a letter, a number too large for 32 bits, an empty text, a
    // fourth number and a negative one.
    for (const char* version : {"3.1.5.", ".3", "3..1", "3.1.x", "99999999999.1", "", "3.1.0.1", "3.-1.2"}) {
        SCOPED_TRACE(std::string("\"") + version + "\"");
        caller->completions.clear();
        // The log is not cleared between passes, so the refusals are compared with the count
        // before the call.
        const std::size_t refusals = log->count("is not dotted decimal numbers");
        updateAfterAnswer(version);
        EXPECT_EQ(log->count("is not dotted decimal numbers"), refusals + 1);
        EXPECT_EQ(log->count(std::string("the server version \"") + version + "\""), 1u);
        // No frame is stepped here: the completion comes within update() itself.
        EXPECT_EQ(caller->completions, std::vector<int>{1}) << "the check scene goes on";
        EXPECT_EQ(manager().getDownLoadVersion(), "");
    }
    EXPECT_TRUE(fetched().empty());
    EXPECT_TRUE(boxes.empty());

    // Numbers, not texts, are compared: 10 comes after 9.
    storeVersion("3.1.9");
    // As text "3.1.10" sorts before "3.1.9", since '1' is less than '9', and nothing would be
    // fetched.
    publish("assets3.1.10.zip", zip({{"high/ui/v.txt", "ten"}}), {"assets3.1.10.zip", "3.1.10"});
    caller->completions.clear();
    updateAfterAnswer("3.1.10");
    ASSERT_TRUE(stepUntil([&] { return !caller->completions.empty(); }));
    EXPECT_EQ(fetched(), std::vector<std::string>{filePath("assets3.1.10.zip")});
    EXPECT_EQ(storedVersion(), "3.1.10");
    EXPECT_EQ(packed("ui/v.txt"), "ten");
}

TEST_F(ManagerTest, ResourceArchivesComeOneVersionAtATimeThenOneCompletion) {
    // The archives all write the same file with their own version in it, so its final text shows
    // which one was unpacked last.
    for (const char* version : {"3.1.1", "3.1.2", "3.1.3"}) {
        const std::string name = std::string("assets") + version + ".zip";
        publish(name, zip({{"high/ui/v.txt", version}}), {name, version});
    }
    // No installed version is stored here, so the update starts from the built-in 3.1.0 and the
    // first archive is 3.1.1.
    Utils::setWebVersion("3.1.3");
    std::vector<std::string> storedAfterEach;
    update();
    ASSERT_TRUE(stepUntil([&] { return !caller->completions.empty(); }));
    EXPECT_EQ(caller->completions, std::vector<int>{1});
    EXPECT_EQ(fetched(), (std::vector<std::string>{filePath("assets3.1.1.zip"), filePath("assets3.1.2.zip"),
                                                   filePath("assets3.1.3.zip")}));
    EXPECT_EQ(log->count("downloadSuccess:"), 3u) << "the version is stored after each archive";
    EXPECT_EQ(storedVersion(), "3.1.3");
    // The archive's "high/ui/v.txt" is looked up without the leading "high/".
    EXPECT_EQ(packed("ui/v.txt"), "3.1.3");
    EXPECT_FALSE(caller->percents.empty());
    EXPECT_EQ(manager().getKindInProgress(), DownloadAssetsManager::kNone);
    EXPECT_TRUE(boxes.empty()) << "no prompt on Wi-Fi";
}

TEST_F(ManagerTest, AnOldArchiveServedForANewVersionIsRefusedAndTheVersionStays) {
    // The service offers 3.1.1 but its manifest is the signed one of 3.1.0.
    publish("assets3.1.1.zip", zip({{"high/ui/v.txt", "old"}}), {"assets3.1.1.zip", "3.1.0"});
    // The file name and signature are in order, so only the version inside the manifest can give
    // the old archive away.
    Utils::setWebVersion("3.1.1");
    update();
    ASSERT_TRUE(stepUntil([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes.back().box.kind, DownloadTipsBox::kTwoButton);
    EXPECT_TRUE(caller->completions.empty());
    // Nothing was stored before, so an empty text shows that the refused archive left no version
    // behind.
    EXPECT_EQ(storedVersion(), "");
    EXPECT_EQ(packed("ui/v.txt"), "<none>");
}

TEST_F(ManagerTest, AnInstallerIsHandedToTheHostAndALibraryRestarts) {
    publish("Dremholt.zip", zip({{"palwick/", ""}, {"palwick/Dremholt.apk", "installer"}}),
            {"Dremholt.zip", "4.0.0"});
    Utils::setWebVersion("4.0.0");
    HostStandIn::clearCalls();
    update();
    ASSERT_TRUE(stepUntil([&] { return HostStandIn::count("ChannelPlatform.installApkForPath") > 0; }));
    EXPECT_EQ(fetched(), std::vector<std::string>{filePath("Dremholt.zip")});
    // The host gets the full path of the unpacked installer, not that of the zip.
    const std::string apk = saveFolder() + "palwick/Dremholt.apk";
    EXPECT_EQ(temp.read(apk.substr(temp.path().size())), "installer");
    const auto calls = HostStandIn::calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ChannelPlatform.installApkForPath(\"" + apk + "\")"),
              calls.end());

    // The library half starts with a new manager, so nothing kept from the installer update can
    // affect it.
    DownloadAssetsManager::purgeDownloadAssetsManager();
    publish("libgame.zip", zip({{"libgame.so", "library"}}), {"libgame.zip", "3.2.0"});
    Utils::setWebVersion("3.2.0");
    update();
    ASSERT_TRUE(stepUntil([&] { return !boxes.empty(); }));
    // Requests of both halves add up, so only the last one belongs to the library.
    EXPECT_EQ(fetched().back(), filePath("libgame.zip"));
    EXPECT_EQ(boxes.back().box.kind, DownloadTipsBox::kOneButton);
    boxes.back().confirm();
    // The host is told to restart within confirm(), while the director's end is checked after a
    // frame.
    EXPECT_EQ(HostStandIn::count("ChannelPlatform.restart"), 1);
    frames->step(1.0f / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(ManagerTest, OnAMobileConnectionThePlayerIsAskedWithTheSize) {
    onMobile();
    // Byte counts for the installer, the library and the resources, in that order. 52428800 is 50
    // MB and 3145728 is 3 MB; 524288 is half a megabyte but shows as 1MB, so a small download is
    // not announced as 0MB.
    Utils::setUpdateSize("52428800,3145728,524288");
    struct Case {
        const char* server;
        const char* size;
    } cases[] = {{"3.1.1", "1MB"}, {"3.2.0", "3MB"}, {"4.0.0", "50MB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        boxes.clear();
        Utils::setWebVersion(c.server);
        update();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].box.kind, DownloadTipsBox::kUpdatePrompt);
        EXPECT_NE(boxes[0].label().find(c.size), std::string::npos) << boxes[0].label();
    }
    EXPECT_TRUE(fetched().empty()) << "nothing before the player confirms";

    // Without a size text the player is still asked.
    boxes.clear();
    Utils::setUpdateSize("");
    update();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].label().find("MB"), std::string::npos);
    EXPECT_TRUE(boxes[0].node) << "the prompt was built";

    // A size that is not a count of bytes names no size and says so; the player is still asked.
    Utils::setWebVersion("3.1.1");
    // The bad text takes the third place, the one read for a resource update such as 3.1.1. "12MB"
    // must not pass as 12 for its leading digits, and the last number is too large for 64 bits.
    for (const char* bad : {"12MB", "-5242880", "abc", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        boxes.clear();
        // Cleared in each pass, so the message has to appear exactly once for this text.
        log->clear();
        Utils::setUpdateSize(std::string("1,2,") + bad);
        update();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].label().find("MB"), std::string::npos) << boxes[0].label();
        EXPECT_EQ(
            log->count(std::string("the update service's size \"") + bad + "\" is not a count of bytes"), 1u);
    }

    // Confirm downloads; cancel ends the application.
    publish("assets3.1.1.zip", zip({{"high/ui/v.txt", "3.1.1"}}), {"assets3.1.1.zip", "3.1.1"});
    Utils::setWebVersion("3.1.1");
    boxes.clear();
    update();
    boxes[0].confirm();
    ASSERT_TRUE(stepUntil([&] { return !caller->completions.empty(); }));
    EXPECT_EQ(fetched(), std::vector<std::string>{filePath("assets3.1.1.zip")});
    // Uses the same box once the update is done; cancelling ends the application after the next
    // frame.
    boxes[0].cancel();
    frames->step(1.0f / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(ManagerTest, TheFileCheckFetchesOnlyMissingListedFiles) {
    // The list of files to check, separated by commas. a.mp3 holds arbitrary text and is not
    // fetched, so being there is enough.
    temp.write(savedName("plist.txt"), "high/a.mp3,high/b.mp3");
    temp.write(savedName("high/a.mp3"), "present");
    publish("high/b.mp3", "fetched again", {"high/b.mp3", "3.1.0"});
    checkFile();
    ASSERT_TRUE(stepUntil([&] { return !caller->completions.empty(); }));
    EXPECT_EQ(caller->completions, std::vector<int>{1});
    EXPECT_EQ(fetched(), std::vector<std::string>{filePath("high/b.mp3")});
    EXPECT_EQ(temp.read(savedName("high/b.mp3")), "fetched again");

    // Nothing missing: the completion comes at once.
    caller->completions.clear();
    // b.mp3 was saved by the first check, so this one completes before checkFile() returns, with
    // no frame stepped.
    checkFile();
    EXPECT_EQ(caller->completions, std::vector<int>{1});
}

TEST_F(ManagerTest, AfterAFailedTransferConfirmContinuesWhereItStopped) {
    const std::string content(200000, 'm');
    temp.write(savedName("plist.txt"), "high/b.mp3");
    // The transfer breaks off halfway, leaving 100000 of the 200000 bytes on disk.
    publish("high/b.mp3", content, {"high/b.mp3", "3.1.0"}, testsupport::HttpFault::CutShort);
    checkFile();
    ASSERT_TRUE(stepUntil([&] { return !boxes.empty(); }));
    ASSERT_EQ(boxes[0].box.kind, DownloadTipsBox::kTwoButton);
    EXPECT_TRUE(caller->completions.empty());
    // The box hands an Integer of 1 to its confirm action.
    const auto* again = dynamic_cast<engine::Integer*>(boxes[0].confirmObject.get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getValue(), 1);

    // Published again without the fault, so the second attempt can finish.
    publish("high/b.mp3", content, {"high/b.mp3", "3.1.0"});
    boxes[0].confirm();
    ASSERT_TRUE(stepUntil([&] { return !caller->completions.empty(); }));
    const auto requests = requestsOn(filePath("high/b.mp3"));
    ASSERT_EQ(requests.size(), 2u);
    // Offsets 0 to 99999 were saved by the first attempt, so the second asks from 100000 on and
    // appends.
    EXPECT_EQ(requests[1].range, "bytes=100000-");
    EXPECT_EQ(temp.read(savedName("high/b.mp3")), content);
}
