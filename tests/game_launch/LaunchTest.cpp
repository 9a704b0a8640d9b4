#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "LaunchFixture.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/custom/CustomKeypadDelegate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/gl/PixelDisplay.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "manager/scene/LogoScene.h"
#include "packs/ZpExplorer.h"
#include "support/ImageFixtures.h"
#include "support/VirtualDisplay.h"

using launchtest::LaunchTest;
using testsupport::HostStandIn;
using Calls = std::vector<std::string>;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene must hold exactly one child, and LogoScene is the type of that child, not of the
// scene. A null scene gives false, so a pending or running scene can be passed in unchecked.
bool holdsLogoLayer(engine::Scene* scene) {
    if (!scene || scene->getChildrenCount() != 1)
        return false;
    return dynamic_cast<LogoScene*>(scene->getChildren()->objectAtIndex(0)) != nullptr;
}

} // namespace

TEST_F(LaunchTest, RunsItsStepsInOrderAgainstTheHost) {
    // A pack of another format version: refused writable, opened read-only.
    const std::string logo = packBytes(true);
    package("assets/high/logo.db", logo);
    package("assets/high/radio/music/20218.mp3", "music");
    // The logo scene shows the game logo on a channel without its own.
    package("assets/high/20130603/Resources/ui_tongyong_logo_3.png",
            testsupport::asText(testsupport::makePng(4, 4)));

    start(1280, 720);

    // The host was asked in the launch's order: platform, storage path and
    // package, storage size, then the screen densities of the display mode.
    EXPECT_EQ(HostStandIn::calls(),
              (Calls{"VkPlatform.getPlaformId()", "VkPlatform.getPackageName()",
                     "ChannelPlatform.getSDpath()", "ChannelPlatform.getJNIPackageName()",
                     "ChannelPlatform.getSDcardSize()", "JniData.getDpiX()", "JniData.getDpiY()"}));
    // The captured log shows the order of the steps: the crash hook comes before the storage
    // queries, the copy before the pack is opened, and the display mode after that. The copy's
    // length must equal the size of the pack put in the package.
    EXPECT_TRUE(logShowsInOrder(
        {"CrashHandler", "getSDPath", "getPackageName", "Utils::getScardSize:4096",
         "copyData assets/high/logo.db", "copyData len :" + std::to_string(logo.size()),
         "open zpk file fail. path = " + saveFolder() + "high/logo.db", "SCREE INCH", "hd-game"}));
    EXPECT_TRUE(m_hookInstalled);
    EXPECT_EQ(engine::Texture2D::defaultAlphaPixelFormat(), engine::PixelFormat::RGBA4444);

    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView(), engine::GLView::sharedOpenGLView());
    EXPECT_EQ(director->getProjection(), engine::Projection::TwoD);
    const std::string save = saveFolder();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The save folder comes before the package folder, so a saved file is found ahead of the
    // packaged one of the same name.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{save + "high/", "high/"}));

    // The start file was copied out, then its pack opened writable, and read-only after that failed;
    // its files are read through the engine's hooks from then on.
    EXPECT_EQ(readFile(save + "high/logo.db"), logo);
    EXPECT_EQ(files.getPackProvider(), ZpExplorer::sharedZpExplorer());
    ASSERT_TRUE(files.isOpenZpkFile(save + "high/logo.db"));
    EXPECT_TRUE(ZpExplorer::sharedZpExplorer()->getFileZpk(save + "high/logo.db")->isReadOnly());
    // The name exists only inside the pack that packBytes made, so getting "logo" back proves that
    // the read went through the pack provider.
    EXPECT_EQ(files.getStringFromFile("logo.png"), "logo");
    // One failed open is not yet an error; this line is logged only when the read-only attempt
    // fails as well.
    EXPECT_FALSE(m_log->contains("load zpk error"));

    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getDesignResolutionSize().width, 1280);
    EXPECT_NE(g_pPacketFactoryManager, nullptr);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());
    // No frame has run yet, so the scene is still pending. It becomes the running one after the
    // frame call at the end of this test.
    EXPECT_TRUE(holdsLogoLayer(director->getPendingScene()));

    const std::string music = files.fullPathForFilename("radio/music/20218.mp3");
    // The preload is recorded under the full path, so the expected name has to be resolved through
    // the same search paths.
    EXPECT_EQ(engine::AudioEngine::getInstance()->recorder()->preloadedMusic(), std::set<std::string>{music});

    std::vector<engine::KeypadDelegate*> keys = director->getKeypadDispatcher()->getDelegates();
    // An assertion rather than an expectation, since keys[0] is read next.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_NE(dynamic_cast<CustomKeypadDelegate*>(keys[0]), nullptr);

    Java_com_vkrm_engine_GameRenderer_frame(env(), nullptr);
    EXPECT_TRUE(holdsLogoLayer(director->getRunningScene()));
}

// The limit is inclusive: a reported size of "99" shows the prompt once and stops before the copy,
// while "100" starts the game without a prompt.
TEST_F(LaunchTest, TooLittleStorageShowsThePromptAndBuildsNoScene) {
    package("assets/high/logo.db", "LOGO");
    struct Case {
        const char* size;
        bool starts;
    };
    for (const Case& c : {Case{"99", false}, Case{"100", true}}) {
        SCOPED_TRACE(c.size);
        // The framework has already called SetUp once and will call TearDown once more, so this
        // pair keeps the calls balanced while giving each case a fresh game. The temporary
        // directory is a member and lives on through the cases, files included.
        TearDown();
        SetUp();
        HostStandIn::set("sdSize", c.size);

        start();
        Java_com_vkrm_engine_GameRenderer_frame(env(), nullptr);

        engine::Director* director = engine::Director::getInstance();
        // The hook is in place even when storage is refused, so the crash handler is installed
        // whatever the storage check decides.
        EXPECT_TRUE(m_hookInstalled);
        EXPECT_EQ(HostStandIn::count("ChannelPlatform.notSDcardPrompt"), c.starts ? 0 : 1);
        EXPECT_EQ(director->getRunningScene() != nullptr, c.starts);
        EXPECT_EQ(g_pPacketFactoryManager != nullptr, c.starts);
        EXPECT_EQ(m_log->contains("copyData"), c.starts);
        EXPECT_EQ(HostStandIn::count("JniData.getDpiX"), c.starts ? 1 : 0);
        // The application runs all the same; its frames only tick.
        EXPECT_NE(engine::Application::getInstance(), nullptr);
        EXPECT_TRUE(director->isAnimating());
    }
}

// The number of failed opens tells the path taken: 0 means the writable open worked, 1 that only
// the read-only one did, and 2 that neither did and the load error is logged.
TEST_F(LaunchTest, OpensTheLogoPackWritableThenReadOnly) {
    struct Case {
        const char* what;
        std::string pack;
        std::size_t failedOpens;
        bool readOnly;
    };
    for (const Case& c :
         {Case{"current pack", packBytes(), 0, false}, Case{"other version", packBytes(true), 1, true},
          Case{"not a pack", "LOGO", 2, false}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        package("assets/high/logo.db", c.pack);
        // The copy a previous case saved would be opened instead.
        std::remove((saveFolder() + "high/logo.db").c_str());

        start();

        const std::string pack = saveFolder() + "high/logo.db";
        const bool opened = c.failedOpens < 2;
        EXPECT_EQ(m_log->count("open zpk file fail. path = " + pack), c.failedOpens);
        EXPECT_EQ(engine::FileUtils::getInstance().isOpenZpkFile(pack), opened);
        if (opened) {
            // The pack is looked up only when it was opened; after two failures there is none
            // under that path to ask.
            EXPECT_EQ(ZpExplorer::sharedZpExplorer()->getFileZpk(pack)->isReadOnly(), c.readOnly);
        }
        EXPECT_EQ(m_log->contains("load zpk error ! Path = " + pack), !opened);
        // The launch goes on either way.
        EXPECT_NE(engine::Director::getInstance()->getPendingScene(), nullptr);
    }
}

// The saved "OLD" differs from the packaged pack in content and is not a valid pack, so either a
// fresh copy or a read from the package would show up in the checks below.
TEST_F(LaunchTest, LogoPackAlreadySavedIsNotCopiedAgain) {
    package("assets/high/logo.db", packBytes());
    m_dir.write("sdcard/Android/data/com.vkrm.game/assets/high/logo.db", "OLD");

    start();

    EXPECT_EQ(readFile(saveFolder() + "high/logo.db"), "OLD");
    EXPECT_FALSE(m_log->contains("copyData"));
    // The saved copy is the one opened (and refused: it is no pack).
    EXPECT_EQ(m_log->count("open zpk file fail. path = " + saveFolder() + "high/logo.db"), 2u);
}

// With no source, the copy reads 0 bytes and must leave no file in the save folder. An empty file
// there would count as already saved at the next launch and keep the real one from being copied.
TEST_F(LaunchTest, MissingStartFileCreatesNoEmptyCopy) {
    start();

    EXPECT_TRUE(m_log->contains("copyData len :0"));
    std::ifstream copy(saveFolder() + "high/logo.db");
    EXPECT_FALSE(copy.good());
    // Found nowhere, the name goes to the packs as it is.
    EXPECT_TRUE(m_log->contains("open zpk file fail. path = logo.db"));
    EXPECT_TRUE(m_log->contains("load zpk error ! Path = logo.db"));
    EXPECT_NE(engine::Director::getInstance()->getPendingScene(), nullptr);
}

TEST_F(LaunchTest, LoadHookKeepsTheVmAndAnswersVersionOneFour) {
    JavaVM* vm = testsupport::Jvm::vm();
    // Cleared first, so that the comparison below can only succeed if JNI_OnLoad stored the VM.
    // The call also puts back the pointer that other tests need.
    engine::jni::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(engine::jni::javaVM(), vm);
}

TEST_F(LaunchTest, SecondRendererStartOnlyReloads) {
    start(1280, 720);
    engine::Application* application = engine::Application::getInstance();
    ASSERT_NE(application, nullptr);
    // The first start has filled both records; emptying them makes the checks below speak of the
    // second start alone.
    HostStandIn::clearCalls();
    m_log->clear();

    start(720, 1280);

    EXPECT_EQ(engine::Application::getInstance(), application);
    EXPECT_EQ(HostStandIn::callCount(), 0);
    EXPECT_FALSE(m_log->contains("CrashHandler"));
    // The second start passed a width of 720, yet the frame keeps the 1280 of the first, so a
    // reload does not take over the new size.
    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getFrameSize().width, 1280);
}

// Takes a screenshot before and after a second start of the same size and expects identical
// pixels, so whatever the scene draws with must still work on the new surface.
TEST_F(LaunchTest, SecondStartDrawsTheSameFrameOnANewSurface) {
    JNIEnv* jni = env();
    jstring mode =
        static_cast<jstring>(Java_com_vkrm_engine_GameRenderer_openDisplay(jni, nullptr, 64, 48, JNI_TRUE));
    EXPECT_EQ(engine::jni::toString(jni, mode), "offscreen");
    start(64, 48);
    Java_com_vkrm_engine_GameRenderer_frame(jni, nullptr);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    // A known, visible colour is added so that the comparison cannot pass on two blank images.
    engine::Director::getInstance()->getRunningScene()->addChild(
        engine::ColourLayer::create(engine::Colour4B(0, 128, 255, 255)));

    // Draws a new frame before each shot, so the image shows the state after the latest start and
    // not an older frame. The file is decoded again, which compares pixels instead of encoded
    // bytes.
    auto shoot = [&](const std::string& name) {
        Java_com_vkrm_engine_GameRenderer_frame(jni, nullptr);
        const std::string path = m_dir.file(name);
        EXPECT_TRUE(
            Java_com_vkrm_engine_GameRenderer_screenshot(jni, nullptr, jni->NewStringUTF(path.c_str())));
        EXPECT_TRUE(Java_com_vkrm_engine_GameRenderer_present(jni, nullptr)) << "offscreen never closes";
        std::vector<unsigned char> bytes = engine::FileUtils::getInstance().getDataFromFile(path);
        engine::Image image;
        EXPECT_TRUE(engine::decodeImage(bytes.data(), bytes.size(), &image, nullptr)) << path;
        return image;
    };
    const engine::Image before = shoot("before.png");
    start(64, 48); // the host's surface was made again
    const engine::Image after = shoot("after.png");
    ASSERT_EQ(before.width, 64);
    // The third byte of the first pixel is its blue part, which the layer's colour (0, 128, 255)
    // sets to 255.
    EXPECT_EQ(before.pixels[2], 255) << "the colour layer is drawn";
    EXPECT_EQ(after.pixels, before.pixels);
    // The display is a single shared instance that outlives the test, so it is closed by hand.
    engine::PixelDisplay::getInstance().close();
}

TEST_F(LaunchTest, RendererStartSetsTheFrameSizeBeforeTheLaunch) {
    // A portrait surface: the display-mode decision turns it to landscape.
    start(720, 1280);
    const engine::Size frame = engine::GLView::sharedOpenGLView()->getFrameSize();
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(frame.height, 720);
}

namespace {

// Notes each key callback in order of arrival. It is also reference-counted, so the dispatcher can
// own it once the test has released its own reference.
class RecordingKeys : public engine::KeypadDelegate, public engine::Ref {
public:
    std::vector<std::string> keys;
    void keyBackClicked() override { keys.push_back("back"); }
    void keyMenuClicked() override { keys.push_back("menu"); }
    void keyVolumeUpClicked() override { keys.push_back("up"); }
    void keyVolumeDownClicked() override { keys.push_back("down"); }
};

} // namespace

TEST_F(LaunchTest, KeysReachTheDispatcherTheLaunchInstalled) {
    start();
    auto* keys = new RecordingKeys();
    engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(keys);
    // Gives up the reference that came with new. From here on the pointer is good only as long as
    // the dispatcher holds the delegate.
    keys->release();

    // The codes 4, 82, 24 and 25 arrive as back, menu, volume up and volume down, in that order.
    // Code 66 has no callback, so the native answers false and nothing is recorded.
    for (jint code : {4, 82, 24, 25})
        EXPECT_TRUE(Java_com_vkrm_engine_GameRenderer_key(env(), nullptr, code)) << code;
    EXPECT_FALSE(Java_com_vkrm_engine_GameRenderer_key(env(), nullptr, 66));

    EXPECT_EQ(keys->keys, (std::vector<std::string>{"back", "menu", "up", "down"}));
}

// Opens a real window on a virtual display and feeds it SDL events, which take effect only when
// present() handles the queue.
TEST_F(LaunchTest, TheWindowsMouseAndKeysReachTheGame) {
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.started()) << "Xvfb (scripts/install-deps installs it) could not be started";
    // The variable is set just for opening the window, which has to find the virtual display, and
    // removed straight after so that later tests do not inherit it.
    setenv("DISPLAY", display.name().c_str(), 1);
    JNIEnv* jni = env();
    jstring mode = Java_com_vkrm_engine_GameRenderer_openDisplay(jni, nullptr, 1280, 720, JNI_FALSE);
    unsetenv("DISPLAY");
    ASSERT_EQ(engine::jni::toString(jni, mode), "window");
    start(1280, 720);
    Java_com_vkrm_engine_GameRenderer_frame(jni, nullptr);
    auto* keys = new RecordingKeys();
    engine::Director::getInstance()->getKeypadDispatcher()->addDelegate(keys);
    keys->release();
    engine::GLView* view = engine::GLView::sharedOpenGLView();

    // SDL_Event is a union, so only the fields of the given type are filled and the rest stays
    // zero. SDL copies the event into its queue, which makes a local variable enough. SDL_QUIT
    // also takes the last branch, where the button fields mean nothing to it.
    auto push = [](Uint32 type, int x, int y, SDL_Keycode key = 0) {
        SDL_Event event;
        SDL_zero(event);
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x, event.motion.y = y;
        } else if (type == SDL_KEYDOWN) {
            event.key.keysym.sym = key;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x, event.button.y = y;
        }
        SDL_PushEvent(&event);
    };
    // What the display itself reported while the window appeared (the pointer entering it) is not ours.
    SDL_PumpEvents();
    // The pump before this moves the display's waiting events into the queue; flushing without it
    // would miss them, and they would mix with the ones pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push(SDL_MOUSEBUTTONDOWN, 100, 200);
    push(SDL_MOUSEMOTION, 300, 200);
    push(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE);
    EXPECT_TRUE(Java_com_vkrm_engine_GameRenderer_present(jni, nullptr));
    engine::Touch* touch = view->getActiveTouch(0);
    ASSERT_NE(touch, nullptr) << "the pressed mouse is touch 0";
    // Press and motion were handled in one present() call, so the touch has already moved from 100
    // to 300.
    EXPECT_EQ(touch->getLocationInView().x, 300);
    EXPECT_EQ(keys->keys, (std::vector<std::string>{"back"}));

    push(SDL_MOUSEBUTTONUP, 300, 200);
    push(SDL_QUIT, 0, 0);
    // The release is queued ahead of the quit and is still handled in this call, which is why no
    // touch is left active below.
    EXPECT_FALSE(Java_com_vkrm_engine_GameRenderer_present(jni, nullptr))
        << "closing the window ends the run";
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
    engine::PixelDisplay::getInstance().close();
}

TEST_F(LaunchTest, TouchesReachTheGlView) {
    start();
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    JNIEnv* jni = env();

    Java_com_vkrm_engine_GameRenderer_touchBegan(jni, nullptr, 7, 100, 200);
    ASSERT_NE(view->getActiveTouch(7), nullptr);

    // The move native takes parallel arrays, where index i of ids, xs and ys describes one touch.
    // A single entry is enough here.
    jintArray ids = jni->NewIntArray(1);
    jfloatArray xs = jni->NewFloatArray(1);
    jfloatArray ys = jni->NewFloatArray(1);
    const jint id = 7;
    const jfloat x = 300, y = 200;
    jni->SetIntArrayRegion(ids, 0, 1, &id);
    jni->SetFloatArrayRegion(xs, 0, 1, &x);
    jni->SetFloatArrayRegion(ys, 0, 1, &y);
    Java_com_vkrm_engine_GameRenderer_touchesMoved(jni, nullptr, ids, xs, ys);
    // The position is copied out now, because the touch is no longer active once touchEnded has
    // run.
    const engine::Point moved = view->getActiveTouch(7)->getLocationInView();
    EXPECT_EQ(moved.x, 300);

    Java_com_vkrm_engine_GameRenderer_touchEnded(jni, nullptr, 7, 300, 200);
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
    // This code was not called from Java, so no return to the VM frees these local references.
    jni->DeleteLocalRef(ids);
    jni->DeleteLocalRef(xs);
    jni->DeleteLocalRef(ys);
}

// The end call only asks for the teardown: the application is still there right after it and is
// deleted by the next frame. From then on isEnded answers true, and another frame call must cope
// with having no application.
TEST_F(LaunchTest, EndingTheDirectorTearsTheGameDownAtTheNextFrame) {
    start();
    Java_com_vkrm_engine_GameRenderer_frame(env(), nullptr);
    EXPECT_FALSE(Java_com_vkrm_engine_GameRenderer_isEnded(env(), nullptr));

    Java_com_vkrm_engine_GameRenderer_end(env(), nullptr);
    EXPECT_NE(engine::Application::getInstance(), nullptr);
    Java_com_vkrm_engine_GameRenderer_frame(env(), nullptr);

    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    EXPECT_EQ(g_pPacketFactoryManager, nullptr);
    EXPECT_TRUE(Java_com_vkrm_engine_GameRenderer_isEnded(env(), nullptr));
    // Later frames do nothing.
    Java_com_vkrm_engine_GameRenderer_frame(env(), nullptr);
}
