#pragma once
// The road's fixture: the stand-in package and services, the launch through
// the host's natives in a Java VM, frames of 1/60 s on a manual clock with the
// stand-in world's time in step, and taps where the host hands them over.
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "RoadTargets.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "manager/UIManager.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/LogoScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/scene/login/UILogin.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "net/NetManager.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"
#include "packs/ZpExplorer.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/GameServerPeer.h"
#include "support/TempDir.h"
#include "support/jvm/JvmHarness.h"
#include "tools/standin/StandInWorld.h"

extern "C" {
void Java_com_vkrm_engine_GameRenderer_start(JNIEnv* env, jclass cls, jint width, jint height);
void Java_com_vkrm_engine_GameRenderer_frame(JNIEnv* env, jclass cls);
void Java_com_vkrm_engine_GameRenderer_touchBegan(JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
void Java_com_vkrm_engine_GameRenderer_touchEnded(JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
jfloatArray Java_com_vkrm_engine_GameRenderer_locate(JNIEnv* env, jclass cls, jstring target);
jstring Java_com_vkrm_engine_GameRenderer_openDisplay(JNIEnv* env, jclass cls, jint width, jint height,
                                                      jboolean headless);
JNIEXPORT void JNICALL Java_com_vkrm_platform_VkPlatform_LoginFinishedCallBack(JNIEnv*, jclass, jstring);
}

namespace roadtest {

namespace fs = std::filesystem;
using testsupport::GameServerPeer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The platform login's answer: a session and a user, as the stand-in device gives them.
inline constexpr const char* kLoginResult = "1;road-session;road-player";
inline const int kCrashSignals[5] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};

inline std::string be32(int32_t value) {
    return GameServerPeer::int32(value);
}
inline std::string text(const std::string& value) {
    return GameServerPeer::text(value);
}

class RoadBase : public testsupport::JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        for (int i = 0; i < 5; ++i)
            sigaction(kCrashSignals[i], nullptr, &m_saved[i]);
        testsupport::resetEngine();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        Utils::m_strSDcardPath.clear();
        Utils::m_strPackageName.clear();
        ZpExplorer::sharedZpExplorer()->reset();
        fs::copy(GAME_STANDIN_PACKAGE, m_dir.file("package"), fs::copy_options::recursive);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setPackageFolder(m_dir.file("package"));
        // The device's writable folder exists before the first run, as on a phone.
        fs::create_directories(m_dir.file("writable"));
        files.setWritablePath(m_dir.file("writable"));
        testsupport::HostStandIn::set("sdPath", m_dir.file("sdcard"));
        testsupport::HostStandIn::set("loginResult", kLoginResult);
        testsupport::HostStandIn::set("loginDelayMs", "20");
        m_log = std::make_unique<engine::LogCapture>();
        // The test executable's natives are not found by name: the platform's answer is bound by hand.
        JNIEnv* env = testsupport::Jvm::env();
        jclass platform = env->FindClass("com/vkrm/platform/VkPlatform");
        ASSERT_TRUE(platform);
        JNINativeMethod answer[] = {
            {const_cast<char*>("LoginFinishedCallBack"), const_cast<char*>("(Ljava/lang/String;)V"),
             reinterpret_cast<void*>(&Java_com_vkrm_platform_VkPlatform_LoginFinishedCallBack)}};
        ASSERT_EQ(env->RegisterNatives(platform, answer, 1), 0);
        env->DeleteLocalRef(platform);
    }
    void TearDown() override {
        stop();
        for (int i = 0; i < 5; ++i)
            sigaction(kCrashSignals[i], &m_saved[i], nullptr);
        m_log.reset();
    }

    // The game's teardown at the end of a run; the device's folders stay.
    void stop() {
        // A run ends with its process: its connection and every game singleton go with it.
        NetManager::getInstance()->closeSocket();
        delete engine::Application::getInstance();
        engine::HttpClient::destroyInstance();
        NetManager::purgeSharedNetManager();
        SocketClient::purgeSharedSocketClient();
        CCNetDataCenter::purgeSharedNetDataCenter();
        UIMain_0316::purgeSharedUIMain();
        DataManager::purgeSharedDataManager();
        DBManager::purgeSharedDBManager();
        PlistHandler::deletePlistContent();
        LogSystem::Release();
        Events::EventInterface::Release();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        CCBLoader::Release();
        UIManager::purgeSharedUIManager();
        for (std::string* global :
             {&pf_wexo_session_id, &pf_wexo_user, &pf_wexo_pf, &pf_wexo_pfkey, &pf_wexo_payTokan,
              &pf_wexo_MID, &platform_serverid, &platform_username, &platform_sgin})
            global->clear();
        engine::PostQueue::instance().clear();
        testsupport::resetEngine();
        ZpExplorer::sharedZpExplorer()->reset();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        Utils::m_strSDcardPath.clear();
        Utils::m_strPackageName.clear();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setPackageFolder(m_dir.file("package"));
        files.setWritablePath(m_dir.file("writable"));
    }

    // The package's services file names this web service.
    void useWebService(const std::string& address) {
        std::ofstream(m_dir.file("package/config/services.plist"))
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            << "<key>update-service</key><string>" << address << "</string>"
            << "<key>web-service</key><string>" << address << "</string>"
            << "<key>payment</key><string>" << address << "</string></dict></plist>\n";
    }

    // The host's renderer start; the VM's own signal handlers are put back at once.
    void start() {
        Java_com_vkrm_engine_GameRenderer_start(testsupport::Jvm::env(), nullptr, kWidth, kHeight);
        for (int i = 0; i < 5; ++i)
            sigaction(kCrashSignals[i], &m_saved[i], nullptr);
    }

    // One host frame of 1/60 s on the manual clock. The services answer on
    // their own threads, so each frame also gives them a moment.
    void frame() {
        m_frames.install();
        m_frames.clock().setDelta(1.0f / 60);
        // The world's time keeps step with the frames, as the launcher's ticks make it.
        if (m_world)
            m_world->advance(1);
        Java_com_vkrm_engine_GameRenderer_frame(testsupport::Jvm::env(), nullptr);
        afterFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Runs frames until `reached`; false when `limit` frames pass first.
    bool reach(const std::function<bool()>& reached, int limit = 4000) {
        for (int i = 0; i < limit; ++i) {
            if (reached())
                return true;
            frame();
        }
        return reached();
    }

    template <class T> static T* running() { return road::runningLayer<T>(); }

    UILogin* loginWindow() {
        LoginGameScene* login = running<LoginGameScene>();
        return login && login->getLoginLogic() ? login->getLoginLogic()->getUILogin() : nullptr;
    }

    // A finger down and up on the window's node of that name, at its world position in frame pixels.
    bool tap(const std::string& name) {
        UILogin* window = loginWindow();
        engine::Node* node = window ? window->getMemberAs<engine::Node>(name) : nullptr;
        if (!node)
            return false;
        const engine::Size size = node->getContentSize();
        const engine::Point world = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        const float x = world.x;
        const float y = kHeight - world.y;
        JNIEnv* env = testsupport::Jvm::env();
        Java_com_vkrm_engine_GameRenderer_touchBegan(env, nullptr, ++m_touch, x, y);
        frame();
        Java_com_vkrm_engine_GameRenderer_touchEnded(env, nullptr, m_touch, x, y);
        frame();
        return true;
    }

    std::string logText() const {
        std::string all;
        for (const engine::LogLine& line : m_log->lines())
            all += line.text + "\n";
        return all;
    }

    // A finger down and up at a point of the frame (pixels, top left 0 0).
    void tapAt(float x, float y) {
        JNIEnv* env = testsupport::Jvm::env();
        Java_com_vkrm_engine_GameRenderer_touchBegan(env, nullptr, ++m_touch, x, y);
        frame();
        Java_com_vkrm_engine_GameRenderer_touchEnded(env, nullptr, m_touch, x, y);
        frame();
    }
    // Where the launcher's script would tap that target (frame pixels), when it shows.
    static bool locate(const std::string& target, float at[2]) {
        JNIEnv* env = testsupport::Jvm::env();
        jstring name = env->NewStringUTF(target.c_str());
        jfloatArray answer = Java_com_vkrm_engine_GameRenderer_locate(env, nullptr, name);
        env->DeleteLocalRef(name);
        if (!answer)
            return false;
        env->GetFloatArrayRegion(answer, 0, 2, at);
        env->DeleteLocalRef(answer);
        return true;
    }

    // Runs after each frame.
    virtual void afterFrame() {}

    testsupport::TempDir m_dir;
    testsupport::FrameStepper m_frames;
    standin::StandInWorld* m_world = nullptr;
    std::unique_ptr<engine::LogCapture> m_log;
    int m_touch = 0;

private:
    struct sigaction m_saved[5];
};

// A stage that does not come names itself, with the end of the log.
#define REACH(stage, condition)                                                                              \
    ASSERT_TRUE(reach([&] { return (condition); }))                                                          \
        << "the road stalled at: " << (stage) << "\n"                                                        \
        << logText().substr(logText().size() > 3000 ? logText().size() - 3000 : 0)

// The payload ids of the frames, by name.
inline std::vector<std::string> idsOf(const std::vector<std::string>& frames, std::size_t from = 0,
                                      std::size_t count = std::string::npos) {
    std::vector<std::string> names;
    for (std::size_t i = from; i < frames.size() && i - from < count; ++i) {
        const std::string& frame = frames[i];
        int id = -1;
        if (frame.size() >= 4)
            id = (static_cast<unsigned char>(frame[0]) << 24) | (static_cast<unsigned char>(frame[1]) << 16) |
                 (static_cast<unsigned char>(frame[2]) << 8) | static_cast<unsigned char>(frame[3]);
        names.push_back(standin::StandInWorld::messageName(id));
    }
    return names;
}

// From the launch to the server page's enter button, tapped.
#define ROAD_TO_THE_WORLD()                                                                                  \
    start();                                                                                                 \
    REACH("logo scene", running<LogoScene>() != nullptr);                                                    \
    REACH("check scene", running<CheckScene>() != nullptr);                                                  \
    REACH("login scene", loginWindow() != nullptr);                                                          \
    REACH("login button", tap("LoginLoginBtn"));                                                             \
    REACH("server list", loginWindow()->getMemberAs<engine::Node>("LoginServerLayer")->isVisible());         \
    ASSERT_TRUE(tap("LoginServerEnterBtn"))

} // namespace roadtest
