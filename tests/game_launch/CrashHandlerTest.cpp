#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

#include "CrashHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/StaticVariable.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;

// Each case crashes a child process on purpose. The child is a fresh run of
// this test program with its own Java VM (forking a running VM could leave its
// locks held by threads the child does not have).
namespace {

volatile sig_atomic_t g_previousCalls = 0;

void previousHandler(int, siginfo_t*, void*) {
    g_previousCalls = g_previousCalls + 1;
}

// A handler of the test stands where the hook finds it, as another library's would.
void installPrevious() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = previousHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &action, nullptr);
}

void installDefault() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigaction(SIGSEGV, &action, nullptr);
}

// What the host heard of crashes and whether the earlier handler ran, on stderr.
void report() {
    std::string text = "crashes=" + std::to_string(HostStandIn::count("ChannelPlatform.onNativeCrashed"));
    for (const std::string& call : HostStandIn::calls())
        if (call.rfind("ChannelPlatform.onNativeCrashed", 0) == 0)
            text += " " + call;
    text += " previous=" + std::to_string(static_cast<int>(g_previousCalls)) + "\n";
    ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    (void)written;
}

class CrashHook : public testsupport::JvmTest {
protected:
    static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void SetUp() override {
        JvmTest::SetUp();
        SDK_Tlatform::getTlatform()->m_strPlatformClass = "com/vkrm/platform/ChannelPlatform";
        StaticVariable::s_nPlayerID = 4242;
        StaticVariable::s_nPlayerLevel = 37;
    }
    void TearDown() override {
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        StaticVariable::s_nPlayerID = 0;
        StaticVariable::s_nPlayerLevel = 0;
    }
};

TEST_F(CrashHook, ReportsOnceThenHandsTheSignalOn) {
    EXPECT_EXIT(
        {
            installPrevious();
            CrashHandler::InitCrashReport();
            raise(SIGSEGV);
            report();
            // The hook is spent: this one takes the default way.
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV),
        "crashes=1 ChannelPlatform.onNativeCrashed\\(4242, 37\\) previous=1");
}

TEST_F(CrashHook, MissingHostMethodStillHandsTheSignalOn) {
    // The platform class has no crash report method.
    SDK_Tlatform::getTlatform()->m_strPlatformClass = "com/vkrm/platform/VkPlatform";
    EXPECT_EXIT(
        {
            installPrevious();
            CrashHandler::InitCrashReport();
            raise(SIGSEGV);
            report();
            raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "crashes=0 previous=1");
}

TEST_F(CrashHook, DefaultHandlingEndsTheProcess) {
    EXPECT_EXIT(
        {
            installDefault();
            CrashHandler::InitCrashReport();
            raise(SIGSEGV);
            report(); // not reached
            _exit(0);
        },
        ::testing::KilledBySignal(SIGSEGV), "^$");
}

TEST_F(CrashHook, InstallingTwiceKeepsTheFirstPreviousHandler) {
    EXPECT_EXIT(
        {
            installPrevious();
            CrashHandler::InitCrashReport();
            CrashHandler::InitCrashReport();
            raise(SIGSEGV);
            report();
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "crashes=1 ChannelPlatform.onNativeCrashed\\(4242, 37\\) previous=1");
}

} // namespace
