/*
 * Presses the enter button of the server page while a tip box is up and checks that the selected
 * id still reaches the host, platform_serverid and the net manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "common/utils/Utils.h"
#include "manager/scene/login/PlatformLogin.h"
#include "net/NetManager.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;

namespace {

class EnterHostTest : public logintest::LoginTest {
protected:
    void SetUp() override {
        testsupport::Jvm::start();
        HostStandIn::reset();
        LoginTest::SetUp();
    }
};

} // namespace

TEST_F(EnterHostTest, EnterHandsTheServerIdToTheHostEvenWithABoxUp) {
    setServers({{12, 0, 1}}, 12);
    logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
    logic->onShow_Tip(LoginLogic::kTipServerMessage, "busy");
    // Calls recorded while the list was loaded and the page opened are dropped here, so the
    // comparison sees only what was called from the press onwards.
    HostStandIn::clearCalls();
    logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
    std::vector<std::string> calls;
    for (const std::string& call : HostStandIn::calls())
        if (call.rfind("VkPlatform.setUserServerId(", 0) == 0)
            calls.push_back(call);
    EXPECT_EQ(calls, std::vector<std::string>{"VkPlatform.setUserServerId(12)"});
    EXPECT_EQ(platform_serverid, "12");
    EXPECT_EQ(net().getSelectServerID(), 12);
}
