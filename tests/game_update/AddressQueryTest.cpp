/*
 * Sends the update-address query to the fixture's HTTP server and checks what a reply leaves
 * behind: the address, version and size in Utils, the newest server id, the completion call and
 * the tip boxes. Most tests script an answer for kPath and call ask(), then read the recorded
 * requests, host calls and boxes. The caller and the query are members, so both live through the
 * wait for the answer. The later tests turn to the service settings that the query is built from.
 */
#include <gtest/gtest.h>

#include <string>

#include "UpdateTestSupport.h"
#include "common/DownloadAssets/DownloadAssetsUrl.h"
#include "common/utils/Utils.h"
#include "data/StaticVariable.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "net/NetManager.h"
#include "net/ServiceSettings.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;
using updatetest::UpdateTest;

namespace {

constexpr const char* kPath = "/portalgate/cgi-bin/resourcesUrl.qz";

class Caller : public engine::Node {
public:
    // Notes how many setNewServerID calls the host has seen at this moment, which lets a test tell
    // whether the completion ran before or after that call.
    void done(engine::Ref* value) {
        ++completions;
        serverIdCallsAtCompletion = HostStandIn::count("VkPlatform.setNewServerID");
        EXPECT_EQ(value, nullptr);
    }
    int completions = 0;
    // -1 means done() never ran; 0 means it ran before any host call.
    int serverIdCallsAtCompletion = -1;
};

class AddressQueryTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        caller = new Caller;
        // The RefPtr holds its own reference, so this gives up the one from new and leaves the
        // fixture as owner.
        caller->release();
    }
    void TearDown() override {
        // The query was built with a raw pointer to the caller, so it goes first.
        query.reset();
        caller.reset();
        UpdateTest::TearDown();
    }
    void ask() {
        query = DownloadAssetsUrl::createDownloadAssetsManager(
            caller.get(), static_cast<Utils::SelCallFuncO>(&Caller::done));
        // Cleared just before sending, so that later counts cover this query alone.
        HostStandIn::clearCalls();
        query->getUrlPath();
        // A failed ASSERT leaves only ask(), not the test that called it.
        ASSERT_TRUE(testsupport::waitForHttpAnswers(10));
    }

    engine::RefPtr<Caller> caller;
    engine::RefPtr<DownloadAssetsUrl> query;
};

} // namespace

TEST_F(AddressQueryTest, ASuccessfulReplyIsKeptThenCompletesThenNamesTheNewestServer) {
    http->answer(
        "GET", kPath, 200,
        R"({"ret":0,"address":"http://files.example","version":"3.1.2","size":"1,2,3","maxServerID":12})");
    ask();
    EXPECT_EQ(Utils::getDownloadPath(), "http://files.example");
    EXPECT_EQ(Utils::getWebVersion(), "3.1.2");
    EXPECT_EQ(Utils::getUpdateSize(), "1,2,3");
    EXPECT_EQ(caller->completions, 1);
    // The 0 was taken inside done(), so the single call listed below must have come after it.
    EXPECT_EQ(caller->serverIdCallsAtCompletion, 0) << "the completion comes first";
    EXPECT_EQ(StaticVariable::s_nNewestServerID, 12);
    EXPECT_EQ(HostStandIn::calls(), std::vector<std::string>{"VkPlatform.setNewServerID(12)"});
    EXPECT_TRUE(boxes.empty());

    const auto requests = requestsOn(kPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].params.at("version"), "3.1.0") << "the built-in version on a first start";
    EXPECT_EQ(requests[0].params.at("openId"), "http");
    EXPECT_EQ(requests[0].params.at("openKey"), "kjwd");
    EXPECT_EQ(requests[0].params.at("channelid"), "1001");
    EXPECT_TRUE(log->contains("DownloadUrl:"));
    EXPECT_FALSE(log->contains("kjwd")) << "the caller identity is never logged";
}

TEST_F(AddressQueryTest, EveryQueryValueIsEncodedAndTheIdentityComesFromTheSettings) {
    // The plist's &amp; is read as &, so openId is "a b&c=d". Sent raw, its & would end the
    // parameter early, and the # in the key would begin a fragment.
    writeServices("<key>openId</key><string>a b&amp;c=d</string><key>openKey</key><string>k#1</string>");
    http->answer("GET", kPath, 200, R"({"ret":1})");
    ask();
    const auto requests = requestsOn(kPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].target.find("openId=a%20b%26c%3Dd&openKey=k%231&"), std::string::npos)
        << requests[0].target;
    EXPECT_EQ(requests[0].params.at("openId"), "a b&c=d");
    EXPECT_FALSE(log->contains("k%231"));
}

TEST_F(AddressQueryTest, ARefusalOrAFailureShowsTheInterruptBoxWhoseButtonEndsTheApplication) {
    // Several bodies carry an address, so keeping one by mistake would show. The 500 reply has a
    // body that would pass with status 200, and the padded one is refused for its length alone.
    struct Case {
        const char* what;
        int status;
        std::string body;
    } cases[] = {
        {"refused", 200, R"({"ret":1,"address":"http://elsewhere"})"},
        {"not JSON", 200, "{ret:0"},
        {"not an object", 200, "[0]"},
        {"server error", 500, R"({"ret":0,"address":"http://elsewhere"})"},
        {"too large", 200,
         R"({"ret":0,"address":"http://elsewhere","pad":")" + std::string(70000, 'p') + "\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        http->answer("GET", kPath, c.status, c.body);
        ask();
        EXPECT_EQ(caller->completions, 0);
        EXPECT_EQ(Utils::getDownloadPath(), http->url("")) << "nothing is kept";
        EXPECT_EQ(HostStandIn::count("VkPlatform.setNewServerID"), 0);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].box.kind, DownloadTipsBox::kOneButton);
        EXPECT_EQ(boxes[0].box.zOrder, 200);
    }
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    // This is the box of the last case, as the list is cleared in each pass. The end shows after
    // the next frame.
    boxes[0].confirm();
    frames->step(1.0f / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(AddressQueryTest, WithoutAServiceHostTheBoxShowsAtOnce) {
    temp.write("package/config/services.plist", "<plist version=\"1.0\"><dict></dict></plist>");
    ServiceSettings::reset();
    query = DownloadAssetsUrl::createDownloadAssetsManager(caller.get(),
                                                           static_cast<Utils::SelCallFuncO>(&Caller::done));
    // Called directly instead of through ask(): no request goes out, so there is no answer to wait
    // for.
    query->getUrlPath();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(AddressQueryTest, ServiceHostsAndTheUpdateKeyComeFromThePackageOnly) {
    writeServices("<key>web-service</key><string>web.example:81</string><key>payment</key>"
                  "<string>pay.example</string>");
    const std::string elsewhere =
        "<plist version=\"1.0\"><dict><key>web-service</key><string>evil.example</string>"
        "</dict></plist>";
    // The same file name with another host is put in the writable folder and in a pack; neither
    // may replace the package's value.
    temp.write("writable/config/services.plist", elsewhere);
    pack("config/services.plist", elsewhere);
    EXPECT_EQ(NetManager::getInstance()->getWebServiceHost(), "web.example:81");
    EXPECT_EQ(NetManager::getInstance()->getPaymentHost(), "pay.example");
    EXPECT_EQ(ServiceSettings::get().updatePublicKey.size(), 32u);

    writeServices("<key>update-public-key</key><string>abcd</string>");
    EXPECT_TRUE(ServiceSettings::get().updatePublicKey.empty()) << "a malformed key verifies nothing";
}
