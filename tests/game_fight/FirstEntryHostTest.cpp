// What the host hears of the first map entry on the channels that ask for it.
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/StaticVariable.h"
#include "engine/jni/Jni.h"
#include "net/NetManager.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;

class FirstEntryHostTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
    }
    void TearDown() override {
        StaticVariable::s_uEnterSceneCount = 0;
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        SceneTest::TearDown();
    }
};

TEST_F(FirstEntryHostTest, TheFirstEntryOnAReportingChannelTellsTheHostWhoPlays) {
    ownRecord()->m_strPlayerName = "Hero";
    own->setGrade(12);
    NetManager::getInstance()->setSelectServerID(3);
    const std::string told =
        "VkPlatform.SetMessage(\"" + std::to_string(kOwn) + "\", \"Hero\", \"12\", 3, \"\")";
    const struct {
        int channel;
        unsigned entries;
        bool tells;
    } cases[] = {{1019, 0, true}, {1041, 0, true}, {1043, 0, false}, {1019, 1, false}};
    for (const auto& c : cases) {
        // The trace joins both inputs into one number: 10190 is channel 1019 with no entry yet,
        // 10191 the same channel after one entry.
        SCOPED_TRACE(c.channel * 10 + static_cast<int>(c.entries));
        HostStandIn::clearCalls();
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        StaticVariable::s_uEnterSceneCount = c.entries;
        game->setPlatformMessage();
        EXPECT_EQ(HostStandIn::calls(),
                  c.tells ? std::vector<std::string>{told} : std::vector<std::string>{});
    }
}
