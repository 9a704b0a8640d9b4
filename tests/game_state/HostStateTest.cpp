#include <string>

#include "DisplayFixture.h"
#include "engine/jni/Jni.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;

namespace {

const char* const kChannelClass = "com/vkrm/platform/ChannelPlatform";

// The stand-in host answers; the launch has stored its channel class.
class HostStateTest : public DisplayTest {
protected:
    // The base has to run first: its reset replaces the SDK_Tlatform object with a default one,
    // which would wipe the channel class stored here.
    void SetUp() override {
        DisplayTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        SDK_Tlatform::getTlatform()->m_strPlatformClass = kChannelClass;
    }
    void TearDown() override {
        HostStandIn::reset();
        DisplayTest::TearDown();
    }

    static void densities(const std::string& x, const std::string& y) {
        HostStandIn::set("dpiX", x);
        HostStandIn::set("dpiY", y);
    }
};

} // namespace

TEST_F(HostStateTest, TheDeviceClassComesFromTheHostsMemorySize) {
    struct Case {
        const char* channelClass;
        const char* megabytes;
        bool high;
        int total;
    };
    // More than 512 counts as high end, as 512 and 513 show. Without a usable method the 4096 is
    // never read, and the state falls back to 1024 and low end.
    const Case cases[] = {
        {kChannelClass, "512", false, 512},
        {kChannelClass, "513", true, 513},
        {kChannelClass, "1025", true, 1025},
        // A channel class without the method, and none at all.
        {"com/vkrm/platform/VkPlatform", "4096", false, 1024},
        {"", "4096", false, 1024},
    };
    for (const Case& c : cases) {
        DataManager::purgeSharedDataManager();
        SDK_Tlatform::getTlatform()->m_strPlatformClass = c.channelClass;
        HostStandIn::set("memorySize", c.megabytes);
        HostStandIn::clearCalls();
        capture.clear();
        DataManager* state = DataManager::getInstance();
        EXPECT_EQ(state->getIsHigh(), c.high) << c.channelClass << " " << c.megabytes;
        EXPECT_EQ(state->totalMemoryMb, c.total) << c.channelClass << " " << c.megabytes;
        EXPECT_TRUE(capture.contains("getSystemTotalMemorySize"));
        // A total of 1024 marks the fallback in these checks, so no case may let the host itself
        // answer 1024.
        EXPECT_TRUE(capture.contains(c.total == 1024 ? "...isHave:0" : "...isHave:1"));
        EXPECT_EQ(HostStandIn::count("ChannelPlatform.getSystemTotalMemorySize"), c.total == 1024 ? 0 : 1);
        // Asked once, when the state is built.
        DataManager::getInstance();
        EXPECT_EQ(HostStandIn::count("ChannelPlatform.getSystemTotalMemorySize"), c.total == 1024 ? 0 : 1);
    }
}

TEST_F(HostStateTest, TheDisplayModeFollowsTheScreenDiagonal) {
    struct Case {
        float width, height;
        const char* dpiX;
        const char* dpiY;
        const char* inches;
        bool hd;
    };
    // Each side is divided by its density: 1920 / 400 = 4.8 and 1080 / 400 = 2.7 give 5.507. In
    // the last row, measuring after the turn would give 6.4 and 1.8 inches, about 6.6, and wrongly
    // high definition.
    const Case cases[] = {
        {1280, 720, "320", "320", "SCREE INCH : 4.589", false},
        {1920, 1080, "400", "400", "SCREE INCH : 5.507", true},
        // Densities below 1 count as 320.
        {1280, 720, "0", "0", "SCREE INCH : 4.589", false},
        {1280, 720, "0.5", "320", "SCREE INCH : 4.589", false},
        // Each density divides its own side: 3.2 and 3.6 inches.
        {1280, 720, "400", "200", "SCREE INCH : 4.816", false},
        // Exactly 5 inches is high definition: 4 and 3 inches.
        {1280, 720, "320", "240", "SCREE INCH : 5.000", true},
        // The sides read before the turn to landscape.
        {720, 1280, "200", "400", "SCREE INCH : 4.816", false},
    };
    for (const Case& c : cases) {
        // Without this the choice stored by the case before would win over the diagonal.
        resetDisplay();
        densities(c.dpiX, c.dpiY);
        frame(c.width, c.height);
        Utils::setGameHD();
        EXPECT_TRUE(capture.contains(c.inches))
            << c.width << "x" << c.height << " " << c.dpiX << "/" << c.dpiY;
        expectMode(c.hd, c.width, c.height);
        EXPECT_EQ(storedChoiceOnFile(), c.hd ? 1 : 0);
    }
}
