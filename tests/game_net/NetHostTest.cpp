#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/io/FileUtils.h"
#include "manager/scene/login/PlatformLogin.h"
#include "net/NetManager.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;
using Calls = std::vector<std::string>;

namespace {

// The network manager's calls into the host, against the stand-in host.
class NetHostTest : public nettest::NetTest {
protected:
    void SetUp() override {
        testsupport::Jvm::start();
        HostStandIn::reset();
        NetTest::SetUp();
    }

    // Calls made while the platform is set up are dropped, so a test sees only its own. Values
    // given to the host stay. A failed ASSERT leaves this function only, not the test.
    static void launch(int channel) {
        HostStandIn::set("channelId", std::to_string(channel));
        ASSERT_TRUE(Utils::initTlatformID(Utils::getPlaformID()));
        HostStandIn::clearCalls();
    }

    // The recorded calls to the platform class's methods named here.
    static Calls callsTo(const std::vector<std::string>& methods) {
        // The match includes the opening bracket, so a longer method name with the same beginning
        // is not taken for this one. Calls stay in the order they were recorded.
        Calls found;
        for (const std::string& call : HostStandIn::calls())
            for (const std::string& method : methods)
                if (call.compare(0, method.size() + 1, method + "(") == 0)
                    found.push_back(call);
        return found;
    }
};

} // namespace

TEST_F(NetHostTest, RechargeOpensTheHostsPaymentScreenOnItsChannels) {
    struct Case {
        int channel;
        Calls calls;
    } cases[] = {
        {1002, {"VkPlatform.RechargePlaform(30)"}},
        {1020, {"VkPlatform.RechargePlaform(30)"}},
        {1011, {"VkPlatform.RechargePlaform(\"\", \"\")"}},
        {1005, {}},
    };
    // The amount 30 reaches the host as it is on 1002 and 1020, while on 1005 no payment call is
    // expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        launch(c.channel);
        net().YeepayOrderId(30, 0);
        EXPECT_EQ(callsTo({"VkPlatform.RechargePlaform"}), c.calls);
    }
}

TEST_F(NetHostTest, ServerListAnswerHandsTheTokenAndTheUserToTheHost) {
    launch(1022);
    useHttpPeer();
    http->answer("POST", "/portalgate/cgi-bin/coming.qz", 200,
                 R"({"ret":0,"accesstoken":"tok-9","userid":"u-1"})", "application/json");
    net().getZelqNameAndServerList();
    waitForAnswers();
    EXPECT_EQ(callsTo({"VkPlatform.setOLAccessToken", "VkPlatform.fangchengmi"}),
              (Calls{"VkPlatform.setOLAccessToken(\"tok-9\")", "VkPlatform.fangchengmi(\"u-1\")"}));

    // Cleared so that the second list holds only what the second answer caused.
    HostStandIn::clearCalls();
    http->answer("POST", "/portalgate/cgi-bin/coming.qz", 200,
                 R"({"ret":0,"accesstoken":"-","userid":"u-2"})", "application/json");
    net().getZelqNameAndServerList();
    waitForAnswers();
    EXPECT_EQ(callsTo({"VkPlatform.setOLAccessToken", "VkPlatform.fangchengmi"}),
              Calls{"VkPlatform.fangchengmi(\"u-2\")"})
        << "a one-character token is not handed over";
    // The short token does not replace the stored one either: the session keeps the token of the
    // first answer.
    EXPECT_EQ(pf_wexo_session_id, "tok-9");
}

TEST_F(NetHostTest, DuelRoleLoginCarriesTheDevice) {
    launch(1005);
    HostStandIn::set("modelName", "Phone 9");
    HostStandIn::set("imei", "35-0001");
    // The server is chosen first: a choice ends any cross-server stay.
    testsupport::GameServerPeer peer;
    selectPeerServer(peer);
    DataManager::getInstance()->setTeamServerDuelInto(1);
    // Started directly, because connectAndReceive would choose the server again.
    net().startConnServerThread();
    ASSERT_TRUE(pollUntil([&] { return !peer.frames().empty(); }));
    const std::string frame = peer.frames()[0];
    // The frame ends with the two device texts, each a two-byte length and 7 characters, so its
    // last 18 bytes are compared.
    EXPECT_EQ(frame.substr(frame.size() - (2 + 7 + 2 + 7)),
              nettest::text("Phone 9") + nettest::text("35-0001"));
}

TEST_F(NetHostTest, ResetAlsoDeletesAnUpdatedProgramLibrary) {
    launch(1005);
    HostStandIn::set("appPath", temp.file("app"));
    temp.write("app/libgame.so", "library");
    // A neighbour in the same folder, to show that the reset removes the library and not the whole
    // folder.
    temp.write("app/other.so", "kept");
    Utils::deleteSdCardResource();
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(temp.file("app/libgame.so")));
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(temp.file("app/other.so")));
}
