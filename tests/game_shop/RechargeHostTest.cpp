// A chosen tier handed to the platform, by channel, against the stand-in host
// and the loopback payment-order service; and what the client leaves alone
// once the host's payment screen has closed.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/jni/Jni.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "net/NetManager.h"
#include "support/HttpPeer.h"
#include "support/jvm/JvmHarness.h"

using items_test::int32;
using items_test::int8;
using items_test::text;
using testsupport::HostStandIn;
using Calls = std::vector<std::string>;

namespace {

constexpr const char* kPaymentPath = "/fahuo/YeePayOrderRequest.yp";

class RechargeHostTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Calls to the host go through JNI, so the virtual machine must be set before a press.
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        shop_test::usePackagedLayout(temp, "Mall/UIRecharge");
        shop_test::usePackagedLayout(temp, "Action/UIItemActionClick");
        // The timestamp 7 and the order "A1" come back as arguments in the host calls expected
        // below.
        http.answer("GET", kPaymentPath, 200, R"({"ret":0,"timestamp":7,"orderID":"A1"})",
                    "application/json");
        // The port is known only at run time, so the address is built from the running peer.
        NetManager::getInstance()->setPaymentHost("127.0.0.1:" + std::to_string(http.port()));
        StaticVariable::s_bChongZhi = true;
    }
    void TearDown() override {
        // The payment host, switch, order id, user and platform object are all shared beyond the
        // fixture. They are put back here, the platform object by assigning a fresh one, which
        // also drops the channel id.
        NetManager::getInstance()->setPaymentHost("");
        StaticVariable::s_bChongZhi = false;
        DataManager::getInstance()->payOrderId.clear();
        pf_wexo_user.clear();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        ShopTest::TearDown();
    }

    // Opens the window with four tiers (price 10 + t) and presses slot 2's
    // first or second button.
    UIRecharge* pressSlot2(bool first) {
        // The window has to be open before the tier list arrives, and this event opens it only
        // while the recharge switch is on.
        Events::EventInterface::ExecuteCallbackEvent(338);
        std::string body = int8(4);
        for (int t = 0; t < 4; ++t)
            body += int32(100 + t) + int32(10 + t) + int32(0);
        // Slot 2 shows the tier with t = 1, whose price is 10 + 1; that is the 11 in the expected
        // calls and requests.
        receive(90010, body + text("") + int32(0) + int8(0));
        auto* window = dynamic_cast<UIRecharge*>(hud()->getHostedWindow("UIRecharge"));
        if (!window)
            return nullptr;
        if (first)
            window->onClickButtonCallBack_UIRechargeBtn2(nullptr, 0);
        else
            window->onClickButtonCallBack_UIRechargeBtn2b(nullptr, 0);
        // An ordering channel calls the host with data from the HTTP answer, so the wait must end
        // before a caller reads the calls.
        EXPECT_TRUE(testsupport::waitForHttpAnswers(10));
        return window;
    }

    // Keeps just the two payment methods, so other host calls do not disturb the comparison. The
    // opening bracket in the prefix rules out methods with longer names.
    static Calls paymentCalls() {
        Calls found;
        for (const std::string& call : HostStandIn::calls())
            for (const char* method : {"VkPlatform.RechargePlaform(", "VkPlatform.YeePay("})
                if (call.rfind(method, 0) == 0)
                    found.push_back(call);
        return found;
    }

    std::vector<testsupport::HttpPeerRequest> orders() const {
        std::vector<testsupport::HttpPeerRequest> found;
        for (const auto& request : http.requests())
            if (request.path == kPaymentPath)
                found.push_back(request);
        return found;
    }

    testsupport::HttpPeer http;
};

} // namespace

TEST_F(RechargeHostTest, EachChannelHandsTheChosenTierOnItsOwnWay) {
    pf_wexo_user = "user-1";
    DataManager::getInstance()->payOrderId = "deal-9";
    // Some channels pass the price alone, and 1011 passes the stored order id instead. Others
    // first request an order and pass its id, partly with the timestamp; 1033 uses YeePay with the
    // price as a string. On 20001 both buttons make the same host call and differ in the requested
    // payment channel. 9999 and 3000 do neither.
    struct Case {
        int channel;
        bool first;
        Calls calls;
        const char* payChannel; // null: no order request
    } cases[] = {
        {1002, true, {"VkPlatform.RechargePlaform(11)"}, nullptr},
        {1020, false, {"VkPlatform.RechargePlaform(11)"}, nullptr},
        {1011, true, {"VkPlatform.RechargePlaform(\"\", \"deal-9\")"}, nullptr},
        {1005, true, {"VkPlatform.RechargePlaform(11, \"A1\")"}, "1005"},
        {1016, true, {"VkPlatform.RechargePlaform(11, 7, \"A1\")"}, "1016"},
        {1028, true, {"VkPlatform.RechargePlaform(11, 7, \"A1\")"}, "1028"},
        {1033, true, {"VkPlatform.YeePay(\"A1\", 7, \"11\")"}, "1033"},
        {20001, true, {"VkPlatform.RechargePlaform(11, \"A1\")"}, "IappPay"},
        {20001, false, {"VkPlatform.RechargePlaform(11, \"A1\")"}, "YeePay"},
        {9999, true, {}, nullptr},
        {3000, true, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + (c.first ? " first" : " second"));
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        HostStandIn::clearCalls();
        // The peer's requests are not cleared between rows, so a new order shows as a difference
        // from this count.
        const std::size_t before = orders().size();
        UIRecharge* window = pressSlot2(c.first);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << "every press closes the window";
        EXPECT_EQ(paymentCalls(), c.calls);
        const auto requests = orders();
        if (!c.payChannel) {
            EXPECT_EQ(requests.size(), before);
            continue;
        }
        // Must stop the case on a mismatch, because back() on an empty list is undefined.
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().params.at("paychannelid"), c.payChannel);
        EXPECT_EQ(requests.back().params.at("money"), "11");
    }

    // The five-argument form carries the platform user, the amount and the order.
    SDK_Tlatform::getTlatform()->m_nChannelId = 1022;
    HostStandIn::clearCalls();
    pressSlot2(true);
    const Calls calls = paymentCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Only the start and the end of the call are compared; what stands between the amount and the
    // order is left open.
    EXPECT_EQ(calls[0].rfind("VkPlatform.RechargePlaform(\"user-1\", 11, ", 0), 0u) << calls[0];
    EXPECT_NE(calls[0].find(", \"A1\")"), std::string::npos) << calls[0];
}

TEST_F(RechargeHostTest, AClosedPaymentScreenChangesNoBalanceOrVipLevel) {
    attributes().m_nYuanBao = 50;
    attributes().m_nYuanYu = 7;
    attributes().m_uVipLevel = 3;
    SDK_Tlatform::getTlatform()->m_nChannelId = 1005;
    pressSlot2(true);
    // Shows that the payment call was really made; without it the unchanged balances below would
    // prove nothing.
    ASSERT_EQ(paymentCalls().size(), 1u);
    // The host's recharge-finished callback.
    Events::EventInterface::ExecuteCallbackEvent(343);
    EXPECT_EQ(attributes().m_nYuanBao, 50);
    EXPECT_EQ(attributes().m_nYuanYu, 7);
    EXPECT_EQ(attributes().m_uVipLevel, 3);
    EXPECT_FALSE(NetManager::getInstance()->hasPendingOrder());
}
