#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LaunchFixture.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/UIWindow/UIWindowCreateInterface.h"
#include "common/custom/ui/UIInfo.h"
#include "common/custom/ui/UINameMgr.h"
#include "common/utils/LogSystem.h"
#include "data/DataManager.h"
#include "data/OpenServer/OSData.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "manager/ui/CCBLoader.h"
#include "support/FrameStepper.h"

using launchtest::LaunchTest;

namespace {

// Counts the callback events it hears, and keeps listening.
class EventCounter : public engine::Ref {
public:
    std::map<int, int> heard;
    int onEvent(Events::EventInfo& info) {
        ++heard[info.eventID];
        return 1;
    }
    void listen(int eventID) {
        Events::EventInterface::PushCallbackEvent(eventID, this,
                                                  static_cast<Events::EVENT_EXE>(&EventCounter::onEvent));
    }
};

class Lifecycle : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        start();
        for (int id : {219, 220, 326})
            m_events.listen(id);
        m_audio = engine::AudioEngine::getInstance()->recorder();
    }
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(&m_events);
        LaunchTest::TearDown();
    }
    // A running online-gift countdown with this many seconds left.
    ActivityOnLineData* onlineGift(int secondsLeft) {
        ActivityOnLineData* gift = DataManager::getInstance()->getActivityOnLineData();
        gift->setIsHaveActivity(true);
        gift->setIsActivityEnd(false);
        gift->setTime(secondsLeft);
        return gift;
    }
    void pause() { Java_com_vkrm_engine_GameRenderer_pause(env(), nullptr); }
    void resume() { Java_com_vkrm_engine_GameRenderer_resume(env(), nullptr); }

    EventCounter m_events;
    engine::RecordingAudioBackend* m_audio = nullptr;
};

TEST_F(Lifecycle, BackgroundThenForegroundReportsTheSecondsAway) {
    ActivityOnLineData* gift = onlineGift(200);
    engine::Director* director = engine::Director::getInstance();
    engine::AudioEngine::getInstance()->playBackgroundMusic("radio/music/20218.mp3", true);
    const unsigned int effect = engine::AudioEngine::getInstance()->playEffect("radio/sound/click.mp3");
    setNow(1700000000);

    pause();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(m_audio->musicPaused());
    EXPECT_TRUE(m_audio->effects().at(effect).paused);
    EXPECT_EQ(m_events.heard[219], 1);
    EXPECT_EQ(m_events.heard[220], 0);

    setNow(1700000000 + 125);
    resume();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(m_audio->musicPaused());
    EXPECT_FALSE(m_audio->effects().at(effect).paused);
    // The client state heard of 125 s: the countdown went down by as much and said so.
    EXPECT_EQ(gift->getTime(), 75);
    EXPECT_EQ(m_events.heard[326], 1);
    EXPECT_EQ(m_events.heard[219], 1);
    EXPECT_EQ(m_events.heard[220], 1);

    // A second return without leaving again reports no more time.
    resume();
    EXPECT_EQ(gift->getTime(), 75);
    EXPECT_EQ(m_events.heard[326], 1);
    EXPECT_EQ(m_events.heard[220], 2);
}

TEST_F(Lifecycle, ForegroundWithoutBackgroundReportsNoTime) {
    ActivityOnLineData* gift = onlineGift(200);
    setNow(1700000000);

    resume();

    EXPECT_EQ(gift->getTime(), 200);
    EXPECT_EQ(m_events.heard[326], 0);
    EXPECT_EQ(m_events.heard[220], 1);
}

// What had been released at one moment of the teardown.
struct Moment {
    std::string when;
    bool packetFactories = false;
    bool windowRegistry = false;
    bool uiInfo = false;
    bool layoutLoader = false;
    bool nameManager = false;
    bool eventListeners = false;
    bool logWritten = false;
};

std::vector<Moment>* g_moments = nullptr;
std::string g_logFile;
constexpr int kProbeEvent = 4242;
constexpr PacketID kProbePacket = 99990;

Moment look(const char* when) {
    Moment m;
    m.when = when;
    m.packetFactories = g_pPacketFactoryManager != nullptr;
    m.windowRegistry = g_pUIWindowCreateInterface != nullptr;
    m.uiInfo = g_pUIInfo != nullptr;
    m.layoutLoader = g_pCCBLoader != nullptr;
    m.nameManager = g_pUINameMgr != nullptr;
    // Once the bus is released, asking builds an empty one.
    m.eventListeners = Events::EventInterface::GetCallbackEventCount(kProbeEvent) > 0;
    std::ifstream log(g_logFile);
    m.logWritten = log.good() && log.peek() != std::ifstream::traits_type::eof();
    return m;
}

// Told when the packet factory manager deletes its factories.
class ProbeFactory : public Packets::PacketFactory {
public:
    ~ProbeFactory() override { g_moments->push_back(look("factories")); }
    Packets::Packet* CreatePacket() override { return nullptr; }
    PacketID GetPacketID() override { return kProbePacket; }
    unsigned int GetPacketMaxSize() override { return 0; }
};

// Told when the audio engine ends.
class ProbeAudio : public engine::RecordingAudioBackend {
public:
    void end() override {
        g_moments->push_back(look("audio"));
        RecordingAudioBackend::end();
    }
};

// Held by the client state, which goes with the asset manager, the last step.
class ProbeRecord : public OSData {
public:
    ~ProbeRecord() override { g_moments->push_back(look("assets")); }
};

TEST_F(Lifecycle, TeardownReleasesInItsOrder) {
    std::vector<Moment> moments;
    g_moments = &moments;
    g_logFile = m_dir.file("invalidpacket.txt");

    ASSERT_FALSE(g_pPacketFactoryManager->CheckPacketID(kProbePacket));
    ASSERT_TRUE(g_pPacketFactoryManager->Register(new ProbeFactory()));
    UIWindowCreateInterface::GetMe();
    UIInfo::GetMe();
    CCBLoader::GetMe();
    UINameMgr::GetMe();
    EventCounter listener;
    listener.listen(kProbeEvent);
    LogSystem::GetMe()->SetOutputFileName(LOGTYPE_INVALIDPACKET, g_logFile);
    LogSystem::GetMe()->PushRecord(LOGTYPE_INVALIDPACKET, "kept until the log system goes");
    engine::AudioEngine::getInstance()->setBackend(std::make_unique<ProbeAudio>());
    auto* record = new ProbeRecord();
    DataManager::getInstance()->setOSData(record);
    record->release();
    // The client state was made auto-released: let the pool settle, so that
    // it dies at the teardown and not at a later drain.
    testsupport::FrameStepper::drainPool();

    delete engine::Application::getInstance();
    g_moments = nullptr;

    ASSERT_EQ(moments.size(), 3u);
    // First the message factories, while everything else still stands.
    EXPECT_EQ(moments[0].when, "factories");
    EXPECT_TRUE(moments[0].windowRegistry && moments[0].uiInfo && moments[0].layoutLoader &&
                moments[0].nameManager && moments[0].eventListeners);
    EXPECT_FALSE(moments[0].logWritten);
    // The audio engine ends after the UI singletons and the event bus, before the log system.
    EXPECT_EQ(moments[1].when, "audio");
    EXPECT_FALSE(moments[1].packetFactories || moments[1].windowRegistry || moments[1].uiInfo ||
                 moments[1].layoutLoader || moments[1].nameManager || moments[1].eventListeners);
    EXPECT_FALSE(moments[1].logWritten);
    // The asset manager, with the client state, goes last.
    EXPECT_EQ(moments[2].when, "assets");
    EXPECT_TRUE(moments[2].logWritten);
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

} // namespace
