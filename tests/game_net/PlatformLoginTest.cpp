/*
 * Sends login results and the recharge-closed call through the platform class's natives and checks
 * what reaches the game. A result arrives either from a Java thread, through loginAnswers, or
 * directly from the test thread, through deliver. Either way the events, the voice switch and the
 * pf_wexo globals are checked only after the posted work has been drained or a frame has been
 * stepped. The fixture keeps an EventLog on seven event ids, and most tests read their outcome
 * from it.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "engine/jni/Jni.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/scene/login/PlatformLoginCallback.h"
#include "support/FrameStepper.h"
#include "support/jvm/JvmHarness.h"

extern "C" {
JNIEXPORT void JNICALL Java_com_vkrm_platform_VkPlatform_LoginFinishedCallBack(JNIEnv*, jclass, jstring);
JNIEXPORT void JNICALL Java_com_vkrm_platform_VkPlatform_RechargeUiFinishedCallBack(JNIEnv*, jclass);
}

using nettest::EventLog;
using testsupport::HostStandIn;

namespace {

const char* const kPlatform = "com/vkrm/platform/VkPlatform";

// The library's two natives bound as loading libgame.so binds them; the stand-in
// host answers its platform login from a thread of its own.
class PlatformLoginTest : public nettest::NetTest {
protected:
    void SetUp() override {
        testsupport::Jvm::start();
        HostStandIn::reset();
        NetTest::SetUp();
        bindNatives();
        clearGlobals();
        HostStandIn::set("loginDelayMs", "0");
        events = std::make_unique<EventLog>(std::vector<int>{339, 340, 341, 342, 343, 346, 478});
    }
    void TearDown() override {
        // The event log goes before the base class tears down the game core that it listens to.
        events.reset();
        clearGlobals();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        NetTest::TearDown();
    }

    static void bindNatives() {
        JNIEnv* env = testsupport::Jvm::env();
        jclass platform = env->FindClass(kPlatform);
        ASSERT_TRUE(platform);
        // The names and signatures must match the Java declarations exactly, or RegisterNatives
        // fails. The count passed to it is the length of this table.
        JNINativeMethod methods[] = {
            {const_cast<char*>("LoginFinishedCallBack"), const_cast<char*>("(Ljava/lang/String;)V"),
             reinterpret_cast<void*>(&Java_com_vkrm_platform_VkPlatform_LoginFinishedCallBack)},
            {const_cast<char*>("RechargeUiFinishedCallBack"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_vkrm_platform_VkPlatform_RechargeUiFinishedCallBack)},
        };
        ASSERT_EQ(env->RegisterNatives(platform, methods, 2), 0);
        env->DeleteLocalRef(platform);
    }

    // These strings are globals and outlive a test, so they are emptied on both sides of it, and
    // again between the rows of the login field table.
    static void clearGlobals() {
        for (std::string* global : {&pf_wexo_session_id, &pf_wexo_user, &pf_wexo_pf, &pf_wexo_pfkey,
                                    &pf_wexo_payTokan, &pf_wexo_MID})
            global->clear();
    }

    // The platform's login screen answers `result` from a Java thread; returns once that thread has
    // made the call, before any frame ran.
    static void loginAnswers(const std::string& result) {
        // The result is set and the old calls are cleared before the login starts, so the count
        // below can only come from this login.
        HostStandIn::set("loginResult", result);
        HostStandIn::clearCalls();
        ASSERT_TRUE(engine::jni::callVoid(engine::jni::findStaticMethod(kPlatform, "LoginPlaform", "()V")));
        // Waits at most 500 times 10 ms, about five seconds, and leaves as soon as the answer is
        // recorded. Posted work is not drained here, so the caller can still look at the state
        // before any frame.
        for (int i = 0; i < 500 && HostStandIn::count("VkPlatform.loginAnswered") == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(HostStandIn::count("VkPlatform.loginAnswered"), 1);
    }

    // Calls the native directly from this thread, as a host calling on the GL thread would.
    static void deliver(const char* result) {
        JNIEnv* env = testsupport::Jvm::env();
        // A null result is passed on as a null jstring, which is a different case from an empty
        // string.
        jstring text = result ? env->NewStringUTF(result) : nullptr;
        Java_com_vkrm_platform_VkPlatform_LoginFinishedCallBack(env, nullptr, text);
        if (text)
            env->DeleteLocalRef(text);
    }

    std::size_t raisedCount() const {
        // The ids repeat the list given to EventLog. An id missing here would let an unexpected
        // raise go unnoticed.
        std::size_t total = 0;
        for (int id : {339, 340, 341, 342, 343, 346, 478})
            total += events->of(id).size();
        return total;
    }

    std::unique_ptr<EventLog> events;
};

} // namespace

TEST_F(PlatformLoginTest, EachResultCodeRaisesItsEventOnTheGlThreadAfterTheNextDrain) {
    struct Case {
        const char* result;
        int event; // 0: none
        int value;
        bool payload;
    };
    // The number before the first semicolon picks the event, and the value is what its first int
    // must hold. Thus "105;7" raises 478 with 7, while a bare "105" raises it with 0. 104 and the
    // unknown 999 raise none of the recorded events.
    const Case cases[] = {
        {"0;more;fields", 346, 0, true}, {"1;s;u", 346, 1, true}, {"2", 339, 2, true},
        {"-1", 339, -1, true},           {"100", 342, 0, true},   {"101", 341, 0, false},
        {"102", 340, 1, true},           {"103", 340, 2, true},   {"105;7", 478, 7, true},
        {"105", 478, 0, true},           {"104;1", 0, 0, false},  {"999", 0, 0, false},
    };
    SDK_Tlatform::getTlatform()->m_nChannelId = 1001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // A new log for each row starts its counts at zero, so the raises of earlier rows don't
        // add up.
        events = std::make_unique<EventLog>(std::vector<int>{339, 340, 341, 342, 343, 346, 478});
        loginAnswers(c.result);
        // The Java thread has already made its call by now, so a raise made directly on that
        // thread would show here.
        EXPECT_EQ(raisedCount(), 0u) << "nothing happens off the GL thread";
        testsupport::FrameStepper::drainPosted();
        if (c.event == 0) {
            EXPECT_EQ(raisedCount(), 0u);
            continue;
        }
        // One raise in total and one under the expected id together rule out a second event.
        ASSERT_EQ(raisedCount(), 1u);
        ASSERT_EQ(events->of(c.event).size(), 1u);
        EXPECT_EQ(events->of(c.event)[0].ints[0], c.value);
    }
    EXPECT_TRUE(log->contains("shibai...."));
}

TEST_F(PlatformLoginTest, VoiceSwitchNullAndEmptyResults) {
    // Starting from false makes the first check meaningful: "104;5" must turn the switch on, so a
    // number other than 1 counts as on too.
    StaticVariable::s_bVoice = false;
    deliver("104;5");
    testsupport::FrameStepper::drainPosted();
    EXPECT_TRUE(StaticVariable::s_bVoice);
    deliver("104;0");
    testsupport::FrameStepper::drainPosted();
    EXPECT_FALSE(StaticVariable::s_bVoice);

    // Both are delivered before one drain, and neither may raise an event.
    deliver(nullptr);
    deliver("");
    testsupport::FrameStepper::drainPosted();
    EXPECT_EQ(raisedCount(), 0u);
}

TEST_F(PlatformLoginTest, LoginFieldsAreStoredByTheChannelsGroup) {
    struct Case {
        int channel;
        const char* result;
        std::vector<std::string> stored; // session, user, pf, pf key, pay token, member id
        bool accountKind;
        bool shortfall;
    };
    const char* const seven = "1;sid;user;pf;key;pay;1";
    // The channel decides how many fields are kept: the same seven-field text fills five strings
    // on 1011, three on 1021 and two on 1005. Channel 1043 also reads an eighth field, so seven
    // fields are a shortfall there but not on 1011.
    const Case cases[] = {
        {1011, seven, {"sid", "user", "pf", "key", "pay", ""}, true, false},
        {1043, seven, {"sid", "user", "pf", "key", "pay", ""}, true, true},
        {1043, "1;sid;user;pf;key;pay;0;mid", {"sid", "user", "pf", "key", "pay", "mid"}, false, false},
        {1021, seven, {"sid", "user", "pf", "", "", ""}, true, false},
        {1005, seven, {"sid", "user", "", "", "", ""}, true, false},
        // Positions are fixed: an empty field 1 stays empty.
        {1005, "1;;user", {"", "user", "", "", "", ""}, true, false},
        {1011, "1;sid", {"sid", "", "", "", "", ""}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " " + c.result);
        // The strings and the log are emptied for each row, or a value or warning from the row
        // before could satisfy this one.
        clearGlobals();
        log->clear();
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        // Set to true beforehand, so a false afterwards must come from the delivery. On 1043 a
        // seventh field of 0 gives false, and so does the cut-off "1;sid" on 1011.
        DataManager::getInstance()->zelqAccount = true;
        deliver(c.result);
        testsupport::FrameStepper::drainPosted();
        const std::vector<std::string> stored = {pf_wexo_session_id, pf_wexo_user,     pf_wexo_pf,
                                                 pf_wexo_pfkey,      pf_wexo_payTokan, pf_wexo_MID};
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(DataManager::getInstance()->zelqAccount, c.accountKind);
        EXPECT_EQ(log->contains("the missing ones are left empty"), c.shortfall);
        EXPECT_FALSE(log->contains("sid")) << "login fields never reach the log";
    }
}

TEST_F(PlatformLoginTest, TheRechargeScreenClosingRaisesItsEventOnTheGlThread) {
    JNIEnv* env = testsupport::Jvm::env();
    jclass platform = env->FindClass(kPlatform);
    jmethodID closed = env->GetStaticMethodID(platform, "RechargeUiFinishedCallBack", "()V");
    // Calling through the JVM also exercises the binding made in SetUp. An unbound native would
    // leave a pending UnsatisfiedLinkError, which the check below would see.
    env->CallStaticVoidMethod(platform, closed);
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(platform);
    EXPECT_TRUE(events->of(343).empty());
    testsupport::FrameStepper::drainPosted();
    ASSERT_EQ(events->of(343).size(), 1u);
    EXPECT_EQ(events->of(343)[0].ints[0], 0);
}

TEST_F(PlatformLoginTest, WithoutAConfiguredResultTheLoginScreenOnlyRecordsTheCall) {
    HostStandIn::set("loginResult", "");
    ASSERT_TRUE(engine::jni::callVoid(engine::jni::findStaticMethod(kPlatform, "LoginPlaform2", "()V")));
    // The delay is 0 here, so 50 ms gives an unwanted answer time to arrive before the drain.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    testsupport::FrameStepper::drainPosted();
    EXPECT_EQ(HostStandIn::calls(), std::vector<std::string>{"VkPlatform.LoginPlaform2()"});
    EXPECT_EQ(raisedCount(), 0u);
}

TEST_F(PlatformLoginTest, TheStandInsLoginAnswersAFewFramesLater) {
    SDK_Tlatform::getTlatform()->m_nChannelId = 1001;
    HostStandIn::set("loginDelayMs", "100");
    HostStandIn::set("loginResult", "1;s;u");
    ASSERT_TRUE(engine::jni::callVoid(engine::jni::findStaticMethod(kPlatform, "LoginPlaform", "()V")));
    testsupport::FrameStepper frames;
    int steps = 0;
    // Each step runs a frame and then sleeps 5 ms, so a 100 ms answer takes roughly twenty steps.
    // The limit of 400 ends the loop after some two seconds if no answer comes.
    for (; events->of(346).empty() && steps < 400; ++steps) {
        frames.step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(events->of(346).size(), 1u);
    EXPECT_EQ(events->of(346)[0].ints[0], 1);
    // More than one step shows that the answer came later and was not handled within the first
    // frame.
    EXPECT_GT(steps, 1);
    EXPECT_EQ(pf_wexo_user, "u");
}
