/*
 * Checks the calls that Utils makes into the Java host by what the host recorded, what came back
 * and what was logged. A typical test sets answers by key in HostStandIn, runs launch() so that
 * the channel and the platform class are known, makes its Utils calls and compares the recorded
 * call texts in order. The platform record, the stored texts and the Java VM pointer are shared by
 * the whole process, so tests start from reset values and the test that drops the VM puts it back.
 * A second fixture places the same host under a socket client, where a lost network must close the
 * connection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SocketTestSupport.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "net/socket/SocketClient.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;
using Calls = std::vector<std::string>;

namespace {

const char* const kChannelClass = "com/vkrm/platform/ChannelPlatform";

// The stand-in host from its defaults, the platform record empty as before the
// launch, and the bridge's stored texts cleared.
class UtilsJni : public testsupport::JvmTest {
protected:
    // The texts cleared here are static or held by a singleton and outlive a test, so a path or
    // channel left behind would change what the queries answer. The log capture starts last and
    // therefore holds only what the test itself causes, which the exact log counts rely on.
    void SetUp() override {
        JvmTest::SetUp();
        testsupport::resetEngine();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        Utils::m_strPackageName.clear();
        Utils::m_strSDcardPath.clear();
        Utils::g_sLoginName.clear();
        DataManager::getInstance()->payOrderId.clear();
        m_log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        // The capture ends before the engine reset, so nothing logged by the reset lands in it.
        m_log.reset();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        testsupport::resetEngine();
    }

    // As the launch leaves it: the channel and the channel platform class known.
    static void launch(int channel) {
        // The id makes a round trip: set as text in the host, read back by getPlaformID(), stored
        // by initTlatformID(). The calls this makes are dropped at the end, so an expected list
        // begins with the test's own first call. A failed ASSERT leaves only this helper, not the
        // test that called it.
        HostStandIn::set("channelId", std::to_string(channel));
        ASSERT_TRUE(Utils::initTlatformID(Utils::getPlaformID()));
        HostStandIn::clearCalls();
    }

    std::unique_ptr<engine::LogCapture> m_log;
};

} // namespace

// Without launch() the platform class is empty, and these queries answer fixed defaults without
// reaching the host. The defaults differ: the network counts as available, Wi-Fi as absent, the
// device info is "no" and the network type "1".
TEST_F(UtilsJni, BeforeTheLaunchChannelQueriesAnswerTheirDefaults) {
    Utils::m_strPackageName = "kept.package";
    Utils::m_strSDcardPath = "/kept/";
    EXPECT_TRUE(Utils::IsNetworkAvailable());
    EXPECT_FALSE(Utils::networkIsWiff());
    EXPECT_EQ(Utils::getScardSize(), 0);
    EXPECT_EQ(Utils::getPackageName(), "");
    EXPECT_EQ(Utils::getScardPath(), "");
    EXPECT_EQ(Utils::getApplicationPath(), "");
    EXPECT_EQ(Utils::getModelName(), "");
    EXPECT_EQ(Utils::getIMEI(), "");
    EXPECT_EQ(Utils::getDeviceinfo(), "no");
    Utils::notSDcardPrompt();
    Utils::shakeRegister();
    EXPECT_EQ(Utils::getChannelId(), 0);
    EXPECT_EQ(Utils::getNetWorkType(), "1");
    EXPECT_EQ(HostStandIn::calls(), Calls{});
    // The two getters returned "" above, yet the texts stored earlier stay: a default is not
    // written over a stored value.
    EXPECT_EQ(Utils::m_strPackageName, "kept.package");
    EXPECT_EQ(Utils::m_strSDcardPath, "/kept/");
    EXPECT_EQ(m_log->count("...isHave:0"), 3u);
}

// Follows a launch step by step instead of through the helper: the id comes from the host,
// initTlatformID() stores it with the class name, and from then on the queries reach the host.
TEST_F(UtilsJni, LaunchStoresTheChannelAndTheChannelClassAndQueriesAnswerFromTheHost) {
    HostStandIn::set("channelId", "1043");
    EXPECT_EQ(Utils::getPlaformID(), 1043);
    EXPECT_TRUE(Utils::initTlatformID(1043));
    EXPECT_EQ(SDK_Tlatform::getTlatform()->m_nChannelId, 1043);
    EXPECT_EQ(SDK_Tlatform::getTlatform()->m_strPlatformClass, kChannelClass);
    EXPECT_EQ(Utils::getChannelId(), 1043);

    HostStandIn::set("sdPath", "/storage/ext");
    HostStandIn::set("packageName", "com.example.game");
    HostStandIn::set("appPath", "/data/app/game");
    HostStandIn::set("sdSize", "99");
    HostStandIn::set("modelName", "Phone 9");
    HostStandIn::set("imei", "35-0001");
    HostStandIn::set("deviceInfo", "arm64");
    HostStandIn::set("wifi", "true");
    HostStandIn::set("dpiX", "320.5");
    HostStandIn::set("dpiY", "321");
    HostStandIn::set("dpi", "480");
    // Drops the calls made while the channel was read, so the list compared below holds the
    // queries alone.
    HostStandIn::clearCalls();

    // Both path getters append a slash: "/storage/ext" from the host becomes "/storage/ext/". The
    // SD card getter also stores the result with its slash, and the package name is stored as it
    // came.
    EXPECT_EQ(Utils::getScardPath(), "/storage/ext/");
    EXPECT_EQ(Utils::m_strSDcardPath, "/storage/ext/");
    EXPECT_EQ(Utils::getPackageName(), "com.example.game");
    EXPECT_EQ(Utils::m_strPackageName, "com.example.game");
    EXPECT_EQ(Utils::getScardSize(), 99);
    EXPECT_EQ(Utils::getApplicationPath(), "/data/app/game/");
    EXPECT_EQ(Utils::getModelName(), "Phone 9");
    EXPECT_EQ(Utils::getIMEI(), "35-0001");
    EXPECT_EQ(Utils::getDeviceinfo(), "arm64");
    EXPECT_TRUE(Utils::networkIsWiff());
    EXPECT_TRUE(Utils::IsNetworkAvailable());
    // The host holds the densities as text, and they arrive as floats. They are asked of JniData,
    // not of the channel platform class, as the end of the call list shows.
    EXPECT_FLOAT_EQ(Utils::getDevicePPIX(), 320.5f);
    EXPECT_FLOAT_EQ(Utils::getDevicePPIY(), 321.0f);
    EXPECT_FLOAT_EQ(Utils::getDevicePPI(), 480.0f);
    EXPECT_EQ(m_log->count("...isHave:1"), 3u);
    // The comparison is exact, so it also proves that each query costs one host call and that the
    // setters on the host record nothing.
    EXPECT_EQ(HostStandIn::calls(),
              Calls({"ChannelPlatform.getSDpath()", "ChannelPlatform.getJNIPackageName()",
                     "ChannelPlatform.getSDcardSize()", "ChannelPlatform.getAppPath()",
                     "ChannelPlatform.getModelName()", "ChannelPlatform.getIMEI()",
                     "ChannelPlatform.getDeviceInfo()", "ChannelPlatform.networkIsWiff()",
                     "ChannelPlatform.isNetworkAvailable()", "JniData.getDpiX()", "JniData.getDpiY()",
                     "JniData.getDpi()"}));

    HostStandIn::set("networkAvailable", "false");
    EXPECT_FALSE(Utils::IsNetworkAvailable());
    EXPECT_TRUE(m_log->contains("IsNetworkAvailable is false !"));
}

// A long run turns the call record off: the host still answers and still fails where set to, but the
// record stays empty instead of growing by every call; reset() turns it back on.
TEST_F(UtilsJni, WithTheRecordOffTheHostAnswersAndKeepsNoCalls) {
    launch(1043);
    Utils::getModelName();
    HostStandIn::setRecording(false);
    // One call was made before the switch, so a count of 0 shows that turning the record off also
    // empties it.
    EXPECT_EQ(HostStandIn::callCount(), 0);
    HostStandIn::set("modelName", "Phone 9");
    HostStandIn::setThrowing("ChannelPlatform.getIMEI");
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Utils::getModelName(), "Phone 9");
    // The failure set for this method still works with the record off: the getter falls back to ""
    // instead of a host answer.
    EXPECT_EQ(Utils::getIMEI(), "");
    EXPECT_EQ(HostStandIn::callCount(), 0);

    HostStandIn::reset();
    // The reset puts the host back to its defaults, so the channel is set again; launch() also
    // clears its own calls, leaving one to find.
    launch(1043);
    Utils::getModelName();
    EXPECT_EQ(HostStandIn::calls(), Calls{"ChannelPlatform.getModelName()"});
}

// Some operations reach the host only on certain channels, and the amount-only recharge picks its
// Java signature by channel. On 1011 and 1045 it calls the form without arguments, on 1002 and
// 1020 the one that takes the amount, so 6 shows up only in the latter.
TEST_F(UtilsJni, ChannelGatesAndRechargeSignatures) {
    struct Case {
        const char* name;
        int channel;
        std::function<void()> call;
        Calls calls;
    };
    // An empty call list means that the gate must hold the call back. Most gated operations have a
    // row on either side of the gate, such as inviteFriends passing on 1046 and stopping on 1047.
    const Case cases[] = {
        {"gameEnter", 1019, Utils::gameEnter, {"VkPlatform.gameEnter()"}},
        {"gameEnter", 1021, Utils::gameEnter, {"VkPlatform.gameEnter()"}},
        {"gameEnter", 1020, Utils::gameEnter, {}},
        {"gameCreateRole", 1021, Utils::gameCreateRole, {"VkPlatform.gameCreateRole()"}},
        {"gameCreateRole", 1019, Utils::gameCreateRole, {}},
        {"gameUpgrade", 1021, Utils::gameUpgrade, {"VkPlatform.gameUpgrade()"}},
        {"gameUpgrade", 1015, Utils::gameUpgrade, {}},
        {"goToLunTan", 1002, Utils::goToLunTan, {"VkPlatform.goToLunTan()"}},
        {"goToLunTan", 1001, Utils::goToLunTan, {}},
        {"inviteFriends", 1034, Utils::inviteFriends, {"VkPlatform.inviteFriends()"}},
        {"inviteFriends", 1046, Utils::inviteFriends, {"VkPlatform.inviteFriends()"}},
        {"inviteFriends", 1047, Utils::inviteFriends, {}},
        {"fangchengmi", 1022, [] { Utils::fangchengmi("1"); }, {"VkPlatform.fangchengmi(\"1\")"}},
        {"fangchengmi", 1021, [] { Utils::fangchengmi("1"); }, {}},
        {"recharge amount", 1011, [] { Utils::RechargePlafrom(6); }, {"VkPlatform.RechargePlaform()"}},
        {"recharge amount", 1045, [] { Utils::RechargePlafrom(6); }, {"VkPlatform.RechargePlaform()"}},
        {"recharge amount", 1002, [] { Utils::RechargePlafrom(6); }, {"VkPlatform.RechargePlaform(6)"}},
        {"recharge amount", 1020, [] { Utils::RechargePlafrom(6); }, {"VkPlatform.RechargePlaform(6)"}},
        // Ungated operations call on any channel.
        {"openRM", 1001, Utils::openRM, {"VkPlatform.openRM()"}},
        {"exitGameMode2", 1001, Utils::exitGameMode2, {"VkPlatform.exitGameMode2()"}},
        {"LogoutPlaform", 1001, Utils::LogoutPlaform, {"VkPlatform.logoutGame()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.channel));
        // Launching anew for each row sets the row's channel and empties the record, so no row
        // sees the calls of the one before.
        launch(c.channel);
        c.call();
        EXPECT_EQ(HostStandIn::calls(), c.calls);
    }
}

// Not every wrapper hands its arguments on as given. YeePay puts the order text before the time,
// IPay leaves out its first argument and turns the text "42" into a number, and OstravelPay adds
// the order id stored in DataManager.
TEST_F(UtilsJni, ArgumentsCrossInOrderAsStandardUtf8) {
    launch(1001);
    // OstravelPay reads this stored id, which is why "deal-7" appears in its call although the
    // test never passes it.
    DataManager::getInstance()->payOrderId = "deal-7";
    Utils::RechargePlafrom(6, "o-1");
    Utils::RechargePlafrom(6, 1700000000, "o-2");
    Utils::RechargePlafrom("user", 30, "Hero", 42, "o-3");
    Utils::YeePay(1700000001, "o-4", "6");
    Utils::OstravelPay("");
    Utils::IPay(1, "t", "42");
    Utils::setPlafromMessage("42", "Hero", "10", 3, "Server 3");
    Utils::setOLAccessToken("token");
    Utils::setLognName("account");
    Utils::setGongHuiMa("product");
    Utils::shakeRegister();
    Utils::shakeUnregister();
    Utils::notSDcardPrompt();
    Utils::notNet();
    EXPECT_EQ(
        HostStandIn::calls(),
        Calls({"VkPlatform.RechargePlaform(6, \"o-1\")", "VkPlatform.RechargePlaform(6, 1700000000, \"o-2\")",
               "VkPlatform.RechargePlaform(\"user\", 30, \"Hero\", 42, \"o-3\")",
               "VkPlatform.YeePay(\"o-4\", 1700000001, \"6\")",
               "VkPlatform.RechargePlaform(\"\", \"deal-7\")", "VkPlatform.IpayRechange(\"t\", 42)",
               "VkPlatform.SetMessage(\"42\", \"Hero\", \"10\", 3, \"Server 3\")",
               "VkPlatform.setOLAccessToken(\"token\")", "VkPlatform.setLoginName(\"account\")",
               "ChannelPlatform.onShakeRegister()", "ChannelPlatform.onShakeUnregister()",
               "ChannelPlatform.notSDcardPrompt()", "ChannelPlatform.notNet()"}));
    // The login name is also kept on the C++ side, so it can be read back without asking the host.
    EXPECT_EQ(Utils::getLognName(), "account");

    // Characters outside the basic plane survive in every text argument.
    HostStandIn::clearCalls();
    // JNI's own UTF-8 form writes characters beyond U+FFFF as two surrogates of three bytes each,
    // not as the four bytes used here. Passing such bytes straight to NewStringUTF would garble
    // them, so the host's copy is compared as UTF-16: one unit for the first character and a
    // surrogate pair for the second.
    const std::string name = "\xE5\x8D\x95\xF0\x9F\x98\x80"; // U+5355 U+1F600
    Utils::RechargePlafrom(name, 1, name, 2, name);
    Utils::setPlafromMessage(name, name, name, 3, name);
    Utils::setLognName(name);
    // An ASSERT, because the lookups below index the calls by position.
    ASSERT_EQ(HostStandIn::callCount(), 3);
    // Call and argument numbers count from 0: this is the fifth argument of the first call.
    EXPECT_EQ(HostStandIn::argUtf16(0, 4), u"\u5355\U0001F600");
    EXPECT_EQ(HostStandIn::argUtf16(1, 1), u"\u5355\U0001F600");
    EXPECT_EQ(HostStandIn::argString(2, 0), name);
    EXPECT_EQ(Utils::str2jstring(nullptr, "x"), nullptr);
}

// Covers two kinds of failure: a Java method that throws, and a process without a VM. Either way
// the caller gets the default for the type, and a stored text is not overwritten.
TEST_F(UtilsJni, MissingOrFailingHostMethodsGiveTheDefaults) {
    launch(1001);
    HostStandIn::set("sdPath", "/storage/ext");
    Utils::m_strSDcardPath = "/kept/";
    // A host method that throws: its default, and the next call goes through.
    HostStandIn::setThrowing("ChannelPlatform.getSDpath");
    HostStandIn::setThrowing("ChannelPlatform.isNetworkAvailable");
    HostStandIn::setThrowing("VkPlatform.getPlaformId");
    EXPECT_EQ(Utils::getScardPath(), "");
    EXPECT_EQ(Utils::m_strSDcardPath, "/kept/");
    EXPECT_TRUE(Utils::IsNetworkAvailable());
    EXPECT_EQ(Utils::getPlaformID(), 0);
    // An exception left pending would spoil the next JNI call. This one gets the host's ordinary
    // answer after three failures, so the exceptions were cleared.
    EXPECT_EQ(Utils::getModelName(), "Desktop");

    // No VM at all: nothing can be called, names are still kept and the
    // director still ends.
    engine::jni::setJavaVM(nullptr);
    Utils::setLognName("kept-name");
    EXPECT_EQ(Utils::getLognName(), "kept-name");
    EXPECT_EQ(Utils::getPlaformID(), 0);
    EXPECT_EQ(Utils::getPlaformPackageName(), "");
    EXPECT_FLOAT_EQ(Utils::getDevicePPIX(), 0.0f);
    // The restart cannot be asked of the host now, but the director must still end, which is
    // checked after one frame has been stepped.
    Utils::reStartGame();
    testsupport::FrameStepper frames;
    frames.step(1.0f / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    // The VM pointer is global, so it must be put back for the tests that run after this one in
    // the same process.
    engine::jni::setJavaVM(testsupport::Jvm::vm());
}

// No launch is needed here: the restart goes to JniData, which does not depend on the channel's
// platform class.
TEST_F(UtilsJni, RestartAsksTheToolClassThenEndsTheDirector) {
    Utils::reStartGame();
    EXPECT_EQ(HostStandIn::calls(), Calls({"JniData.restart()"}));
    EXPECT_TRUE(m_log->contains("getSystemTotalMemorySize"));
    testsupport::FrameStepper frames;
    frames.step(1.0f / 60);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

namespace {
// Joins the socket fixture with the Java host. It does not derive from JvmTest, so it attaches the
// VM itself, and it names the platform class directly instead of going through a launch.
class SocketOverHost : public sockettest::SocketTest {
protected:
    void SetUp() override {
        SocketTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        SDK_Tlatform::getTlatform()->m_strPlatformClass = kChannelClass;
    }
    void TearDown() override {
        // With the class name empty again, the network query returns to its default of true, so
        // socket tests that set no host answers are not dropped.
        SDK_Tlatform::getTlatform()->m_strPlatformClass.clear();
        SocketTest::TearDown();
    }
};
} // namespace

TEST_F(SocketOverHost, LostNetworkDropsTheConnectionOnce) {
    testsupport::GameServerPeer peer;
    ASSERT_TRUE(connectTo(peer));
    // A poll with the network present must leave the connection alone; this rules out a drop
    // caused by polling itself.
    client()->dispatchRecvCallback(0);
    EXPECT_EQ(m_events->dropped(), 0);
    HostStandIn::set("networkAvailable", "false");
    client()->dispatchRecvCallback(0);
    // The second poll still finds no network, but must not raise the drop event again. The
    // recorder does not reconnect unless told to, so the client stays closed.
    client()->dispatchRecvCallback(0);
    EXPECT_EQ(m_events->dropped(), 1);
    EXPECT_EQ(client()->getState(), SocketClient::STATE_CLOSED);
    EXPECT_TRUE(m_log->contains("IsNetworkAvailable is false !"));
}
