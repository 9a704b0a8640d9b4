#pragma once
// The road fixture: the game on the built stand-in package and services, the stand-in host in a
// Java VM, driven frame by frame and by taps through the host's touch entry points.
#include "RoadTargets.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/utils/LogSystem.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/map/DropData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "data/task/TaskAI.h"
#include "data/task/TaskData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/gl/PixelDisplay.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/LogoScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/scene/login/UILogin.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignLogic.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/faction/UIFaction.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIScrollFactionMemberList.h"
#include "manager/ui/uimain/mall/UIMall.h"
#include "manager/ui/uimain/mall/UIScrollMall.h"
#include "manager/ui/uimain/package/UIPack.h"
#include "manager/ui/uimain/social/EntranceLogic.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialEntrance.h"
#include "manager/ui/uimain/social/UISocialLogic.h"
#include "net/NetManager.h"
#include "net/ServiceSettings.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"
#include "packs/ZpExplorer.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/GameServerPeer.h"
#include "support/TempDir.h"
#include "support/jvm/JvmHarness.h"
#include "tools/standin/StandInWeb.h"
#include "tools/standin/StandInWorld.h"
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <jni.h>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

namespace {

namespace fs = std::filesystem;
using testsupport::GameServerPeer;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The platform login's answer: a session and a user, as the stand-in device gives them.
constexpr const char* kLoginResult = "1;road-session;road-player";
const int kCrashSignals[5] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};

inline std::string be32(int32_t value) {
    return GameServerPeer::int32(value);
}
inline std::string text(const std::string& value) {
    return GameServerPeer::text(value);
}

class Road : public testsupport::JvmTest {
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
        StaticVariable::OnResetGame();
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
        // Read again at the next use: an earlier test of this process read its own file.
        ServiceSettings::reset();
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
        lookAtTheCheckScene();
        afterFrame();
        letTheServicesAnswer();
    }
    // Between frames: time for the services' threads to read what the frame sent and answer.
    virtual void letTheServicesAnswer() { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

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

    // What the check scene showed in any of its frames: its bar drawn inside the frame with the percentage
    // its label says, and the version.
    struct CheckSceneSeen {
        bool seen = false;
        bool barInside = true;
        bool labelAgrees = true;
        bool version = false;
    } m_check;
    static void labelsUnder(engine::Node* node, std::vector<engine::LabelTTF*>& out) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
            out.push_back(label);
        if (engine::Array* children = node->getChildren())
            for (std::size_t i = 0; i < children->count(); ++i)
                labelsUnder(static_cast<engine::Node*>(children->objectAtIndex(i)), out);
    }
    // Runs after each frame, for a suite that watches the frames itself.
    virtual void afterFrame() {}

    void lookAtTheCheckScene() {
        CheckScene* check = running<CheckScene>();
        if (!check)
            return;
        m_check.seen = true;
        std::vector<engine::LabelTTF*> labels;
        labelsUnder(check, labels);
        engine::Array* children = check->getChildren();
        for (std::size_t i = 0; children && i < children->count(); ++i)
            if (auto* bar = dynamic_cast<engine::ProgressTimer*>(children->objectAtIndex(i))) {
                const Box box = boxOf(bar, false, false);
                m_check.barInside = m_check.barInside && box.x0 >= 0 && box.x1 <= kWidth;
                // The percentage label is the one that ends in "%".
                const std::string said = std::to_string(static_cast<int>(bar->getPercentage())) + "%";
                bool agrees = false;
                for (engine::LabelTTF* label : labels)
                    agrees = agrees || label->getString() == said;
                m_check.labelAgrees = m_check.labelAgrees && agrees;
            }
        for (engine::LabelTTF* label : labels)
            if (label->getString().find("3.1.0") != std::string::npos && !boxOf(label).empty())
                m_check.version = true;
    }

    // ---- What a person sees: frames drawn offscreen and read back ----

    // A rectangle of the frame in pixels, top left 0 0, right and bottom excluded.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        int area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
        void add(const Box& other) {
            if (other.empty())
                return;
            if (empty()) {
                *this = other;
                return;
            }
            x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
            x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
        }
    };

    // Where a shown node is drawn; a node on the map is drawn through the map's camera, at its scale.
    // Unclamped, the box may reach past the frame's edges.
    static Box boxOf(engine::Node* node, bool onMap = false, bool clamp = true) {
        Box box;
        for (engine::Node* up = node; up; up = up->getParent())
            if (!up->isVisible())
                return box;
        const engine::Size size = node->getContentSize();
        float a[2], b[2];
        road::framePoint(node, engine::Point(0, 0), a, onMap);
        road::framePoint(node, engine::Point(size.width, size.height), b, onMap);
        box.x0 = static_cast<int>(std::min(a[0], b[0]));
        box.x1 = static_cast<int>(std::max(a[0], b[0]));
        box.y0 = static_cast<int>(std::min(a[1], b[1]));
        box.y1 = static_cast<int>(std::max(a[1], b[1]));
        if (clamp) {
            box.x0 = std::max(0, box.x0), box.y0 = std::max(0, box.y0);
            box.x1 = std::min(kWidth, box.x1), box.y1 = std::min(kHeight, box.y1);
        }
        return box;
    }

    // Opens the offscreen display the frames from now on are drawn on; false without GL.
    static bool openPixels() {
        JNIEnv* env = testsupport::Jvm::env();
        jstring mode = Java_com_vkrm_engine_GameRenderer_openDisplay(env, nullptr, kWidth, kHeight, JNI_TRUE);
        const std::string text = engine::jni::toString(env, mode);
        env->DeleteLocalRef(mode);
        return text != "none";
    }

    // Draws one frame and reads it back as the launcher's screenshot writes it.
    engine::Image shoot(const std::string& name) {
        frame();
        engine::Image image;
        const std::string path = m_dir.file(name + ".png");
        if (!engine::PixelDisplay::getInstance().screenshot(path))
            return image;
        const std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getDataFromFile(path);
        std::string error;
        engine::decodeImage(bytes.data(), bytes.size(), &image, &error);
        return image;
    }

    static uint32_t pixelAt(const engine::Image& image, int x, int y) {
        const uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    static Box wholeFrame() { return Box{0, 0, kWidth, kHeight}; }
    // How many distinct colours the box holds, and how many of its pixels are not the clear colour (black).
    static std::size_t coloursIn(const engine::Image& image, const Box& box, int* drawn = nullptr) {
        std::set<uint32_t> colours;
        int notClear = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const uint32_t colour = pixelAt(image, x, y);
                colours.insert(colour);
                notClear += colour != 0;
            }
        if (drawn)
            *drawn = notClear;
        return colours.size();
    }
    // How many pixels of the box differ between two frames.
    static int differing(const engine::Image& a, const engine::Image& b, const Box& box) {
        int count = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x)
                count += pixelAt(a, x, y) != pixelAt(b, x, y);
        return count;
    }
    // The frame with and without a node, compared where the node is drawn.
    int drawnPixelsOf(engine::Node* node, bool onMap, const std::string& name) {
        standin::StandInWorld* world = m_world;
        m_world = nullptr; // nothing of the world moves between the two frames
        const Box box = boxOf(node, onMap);
        const engine::Image with = shoot(name + "-with");
        node->setVisible(false);
        const engine::Image without = shoot(name + "-without");
        node->setVisible(true);
        m_world = world;
        if (box.empty() || with.pixels.empty() || without.pixels.empty())
            return 0;
        return differing(with, without, box);
    }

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

// The shown control under `node` whose release calls `action`.
inline engine::Control* controlCalling(engine::Node* node, engine::SelControlHandler action) {
    if (!node || !node->isVisible())
        return nullptr;
    if (auto* control = dynamic_cast<engine::Control*>(node))
        for (const engine::ControlHandler& handler :
             control->getHandlersForControlEvent(engine::kControlEventTouchUpInside))
            if (handler.action == action)
                return control;
    if (engine::Array* children = node->getChildren())
        for (std::size_t i = 0; i < children->count(); ++i)
            if (engine::Control* found =
                    controlCalling(static_cast<engine::Node*>(children->objectAtIndex(i)), action))
                return found;
    return nullptr;
}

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

// The fixture under the name the suites that derive from it use.
using RoadBase = Road;

} // namespace

// From the launch to the server page's enter button, tapped.
#define ROAD_TO_THE_WORLD()                                                                                  \
    start();                                                                                                 \
    REACH("logo scene", running<LogoScene>() != nullptr);                                                    \
    REACH("check scene", running<CheckScene>() != nullptr);                                                  \
    REACH("login scene", loginWindow() != nullptr);                                                          \
    REACH("login button", tap("LoginLoginBtn"));                                                             \
    REACH("server list", loginWindow()->getMemberAs<engine::Node>("LoginServerLayer")->isVisible());         \
    ASSERT_TRUE(tap("LoginServerEnterBtn"))

// From the server page's enter to the world with a new role: the role made, and the first entry's welcome
// cover gone through as a player does (its start, then its finish). `at` is a float[2] the taps use.
#define NEW_ROLE_THROUGH_THE_WELCOME(at)                                                                     \
    REACH("create role", locate("create role", at));                                                         \
    tapAt(at[0], at[1]);                                                                                     \
    REACH("first-login welcome", locate("guide", at));                                                       \
    tapAt(at[0], at[1]);                                                                                     \
    REACH("first-login start", [] {                                                                          \
        auto* cover = dynamic_cast<UIGuideNew*>(UIGuideLogic::getInstance()->getFirstLoginCover());          \
        return cover && cover->m_pLayer5 && cover->m_pLayer5->getScale() > 0;                                \
    }() && locate("guide", at));                                                                             \
    tapAt(at[0], at[1]);                                                                                     \
    REACH("first-login cover gone", !UIGuideLogic::getInstance()->getFirstLoginCover())

// A new role on the stand-in world, in the meadow with its map shown: the world and its web services are the
// test's locals `world` and `web`, and `at` (a float[2]) is what the taps use.
#define NEW_ROLE_IN_THE_MEADOW(world, web, at)                                                               \
    standin::StandInWorld world(standin::StandInWorld::Options{}, nullptr);                                  \
    standin::StandInWeb web(world.address(), nullptr);                                                       \
    useWebService(web.address());                                                                            \
    m_world = &world;                                                                                        \
    ROAD_TO_THE_WORLD();                                                                                     \
    float at[2] = {0, 0};                                                                                    \
    NEW_ROLE_THROUGH_THE_WELCOME(at);                                                                        \
    REACH("the map open", locate("map point", at))
