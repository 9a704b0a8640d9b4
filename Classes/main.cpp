// The library's exports to the host: the load hook and the natives of the
// host's renderer class (com.vkrm.engine.GameRenderer). They all run on the
// host's render thread, which is the engine's GL thread.
#include <fcntl.h>
#include <jni.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AppDelegate.h"
#include "RoadTargets.h"
#include "common/utils/Decimal.h"
#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/base/ReportThrottle.h"
#include "engine/base/Time.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/gl/PixelDisplay.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/LogoScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"

namespace {

// The host's key codes (GameRenderer.KEY_*).
constexpr jint kKeyBack = 4;
constexpr jint kKeyMenu = 82;
constexpr jint kKeyVolumeUp = 24;
constexpr jint kKeyVolumeDown = 25;

// Several touches as the GL view takes them; arrays of unequal length count as
// long as the shortest.
struct Touches {
    std::vector<int> ids;
    std::vector<float> xs;
    std::vector<float> ys;

    Touches(JNIEnv* env, jintArray idArray, jfloatArray xArray, jfloatArray yArray) {
        if (!idArray || !xArray || !yArray)
            return;
        const jsize count = std::min(
            {env->GetArrayLength(idArray), env->GetArrayLength(xArray), env->GetArrayLength(yArray)});
        if (count <= 0)
            return;
        std::vector<jint> javaIds(static_cast<std::size_t>(count));
        ids.resize(javaIds.size());
        xs.resize(javaIds.size());
        ys.resize(javaIds.size());
        env->GetIntArrayRegion(idArray, 0, count, javaIds.data());
        env->GetFloatArrayRegion(xArray, 0, count, xs.data());
        env->GetFloatArrayRegion(yArray, 0, count, ys.data());
        std::copy(javaIds.begin(), javaIds.end(), ids.begin());
    }
    int count() const { return static_cast<int>(ids.size()); }
};

// A host key code to the key dispatcher; true when a delegate took it.
bool dispatchKey(jint keyCode) {
    engine::KeypadMsgType type;
    switch (keyCode) {
    case kKeyBack:
        type = engine::KeypadMsgType::BackClicked;
        break;
    case kKeyMenu:
        type = engine::KeypadMsgType::MenuClicked;
        break;
    case kKeyVolumeUp:
        type = engine::KeypadMsgType::VolumeUpClicked;
        break;
    case kKeyVolumeDown:
        type = engine::KeypadMsgType::VolumeDownClicked;
        break;
    default:
        return false;
    }
    engine::KeypadDispatcher* keys = engine::Director::getInstance()->getKeypadDispatcher();
    return keys && keys->dispatchKeypadMSG(type);
}

// The window's mouse is touch 0; its keys are the host's keys.
void deliver(const engine::SurfaceEvent& event) {
    const int ids[] = {0};
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    switch (event.kind) {
    case engine::SurfaceEvent::Kind::TouchBegan:
        view->handleTouchesBegin(1, ids, &event.x, &event.y);
        break;
    case engine::SurfaceEvent::Kind::TouchMoved:
        view->handleTouchesMove(1, ids, &event.x, &event.y);
        break;
    case engine::SurfaceEvent::Kind::TouchEnded:
        view->handleTouchesEnd(1, ids, &event.x, &event.y);
        break;
    case engine::SurfaceEvent::Kind::Key:
        dispatchKey(event.key);
        break;
    case engine::SurfaceEvent::Kind::Closed:
        break;
    }
}

// The stage a scene's root layer stands for, or null for a layer of no stage.
const char* stageOf(engine::Node* layer) {
    if (dynamic_cast<LogoScene*>(layer))
        return "logo scene";
    if (dynamic_cast<CheckScene*>(layer))
        return "check scene";
    if (dynamic_cast<LoginGameScene*>(layer))
        return "login scene";
    if (dynamic_cast<LoadingGameScene*>(layer))
        return "loading scene";
    if (dynamic_cast<GameScene*>(layer))
        return "game scene";
    return nullptr;
}

// Writes one "stage:" line whenever the running scene's root layer changes
// class, so a run's log shows how far the road came.
// The stage last logged; a new game after a teardown starts again from none.
const char* g_lastStage = nullptr;

void logStage() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return;
    const char* stage = stageOf(scene);
    engine::Array* children = scene->getChildren();
    if (!stage && children && children->count() > 0)
        stage = stageOf(dynamic_cast<engine::Node*>(children->objectAtIndex(0)));
    // At the warning level so that release runs, which hide debug and
    // information lines, still show how far the road came.
    if (stage && stage != g_lastStage)
        engine::logAt(engine::LogLevel::Warning, "stage: %s", stage);
    if (stage)
        g_lastStage = stage;
}

// The launcher's fixed time step for runs whose frames must come out the same each time.
class FixedStep : public engine::FrameClock {
public:
    explicit FixedStep(float dt) : m_dt(dt) {}
    float nextDelta() override { return m_dt; }

private:
    float m_dt;
};
std::shared_ptr<engine::FrameClock> g_fixedStep;

// The grace the frames of one stretch of pending web requests may spend waiting for their answers, in all.
constexpr std::chrono::milliseconds kWebGrace(300);
std::chrono::steady_clock::duration g_webWaited{};

void waitForPromptWebAnswers() {
    engine::HttpClient* web = engine::HttpClient::getInstance();
    const auto outstanding = [web] { return web->pendingCount() > engine::PostQueue::instance().pending(); };
    if (web->pendingCount() == 0)
        g_webWaited = {};
    const auto start = std::chrono::steady_clock::now();
    while (g_webWaited + (std::chrono::steady_clock::now() - start) < kWebGrace && outstanding())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    g_webWaited += std::chrono::steady_clock::now() - start;
}

// A run whose environment names GAME_CLOCK_START (seconds since 1970) reads the time of day from there,
// moving with the frames the director has run at 60 a second, so two runs of the same frames show the same
// clocks. Without it the game reads the system clock.
void startFrameClockFromEnvironment() {
    const char* text = std::getenv("GAME_CLOCK_START");
    if (!text)
        return;
    long long start = 0;
    if (!decimal::whole(text, start)) {
        engine::logAt(engine::LogLevel::Warning,
                      "GAME_CLOCK_START: \"%s\" is not a whole number of seconds; the clock is the system's",
                      text);
        return;
    }
    engine::setTimeSource([start] {
        const unsigned long frames = engine::Director::getInstance()->getTotalFrames();
        return engine::TimeOfDay{static_cast<int64_t>(start) + static_cast<int64_t>(frames / 60),
                                 static_cast<int64_t>(frames % 60) * 1000000 / 60};
    });
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return engine::jni::onLoad(vm);
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_setFolders(JNIEnv* env, jclass,
                                                                    jstring packageFolder,
                                                                    jstring writableFolder) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageFolder(engine::jni::toString(env, packageFolder));
    files.setWritablePath(engine::jni::toString(env, writableFolder));
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_setVerbose(JNIEnv*, jclass, jboolean on) {
    engine::setLogLevel(on ? engine::LogLevel::Debug : engine::LogLevel::Warning);
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_start(JNIEnv*, jclass, jint width, jint height) {
    engine::Director* director = engine::Director::getInstance();
    if (director->hasOpenGLView()) {
        // The host recreated its surface: its GL context is new, so everything is uploaded again.
        engine::PixelDisplay& display = engine::PixelDisplay::getInstance();
        if (display.isOpen())
            display.recreate();
        if (engine::Application* application = engine::Application::getInstance())
            application->onReload();
        return;
    }
    engine::GLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    startFrameClockFromEnvironment();
    if (!engine::Application::getInstance())
        new AppDelegate();
    engine::Application::getInstance()->run();
}

namespace {

// The driver's cache index: a count of bytes, then 65,536 keys of 20 bytes.
constexpr off_t kDriverCacheIndexBytes = 8 + 65536 * 20;

// Makes the driver's cache in `folder` safe on a disk that fills up during the run. The driver maps the
// cache's index file into memory; made by the driver, the file is sparse, and a page of it touched for the
// first time on a full disk cannot be backed, which kills the process (SIGBUS). So the index is made here
// with every byte of it allocated (an index the driver made already keeps its size and content), and the
// cache's 256 sub-folders are made too: on a full disk the driver's writes of new entries then fail, which it
// passes over quietly, where a sub-folder it cannot make would be said on the log for each one. Answers what
// went wrong, naming the file, or "" once the cache is ready.
std::string prepareDriverCache(const std::string& folder) {
    const std::string cache = folder + "/mesa_shader_cache";
    std::vector<std::string> folders = {folder, cache};
    for (int i = 0; i < 256; ++i) {
        char name[4];
        std::snprintf(name, sizeof name, "%02x", i);
        folders.push_back(cache + "/" + name);
    }
    for (const std::string& path : folders) {
        std::error_code ec;
        std::filesystem::create_directory(path, ec);
        if (std::filesystem::is_directory(path))
            continue;
        return "cannot create the folder " + path + ": " +
               (std::filesystem::exists(path) ? std::string("a file of that name is in the way")
                : ec                          ? ec.message()
                                              : std::string("it is not there"));
    }
    const std::string index = cache + "/index";
    const int fd = ::open(index.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return "cannot write " + index + ": " + std::strerror(errno);
    struct stat st {};
    const off_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? st.st_size : kDriverCacheIndexBytes;
    const int error = ::posix_fallocate(fd, 0, size);
    ::close(fd);
    if (error != 0)
        return "cannot write " + index + ": " + std::strerror(error);
    return "";
}

} // namespace

// The GL driver keeps a disk cache of the shaders it compiles, by default under the user's home; the host
// gives it a folder of its own, which keeps the first frames of a later run fast (the game scene's first
// frame takes a fraction of the time). The driver reads the variables when the display opens. A cache the
// user has chosen (or turned off) already stays as it is. A folder that cannot hold the cache safely turns it
// off for the run: the answer says why, or is null.
JNIEXPORT jstring JNICALL Java_com_vkrm_engine_GameRenderer_setDriverCache(JNIEnv* env, jclass,
                                                                           jstring folder) {
    const std::string path = engine::jni::toString(env, folder);
    if (path.empty() || std::getenv("MESA_SHADER_CACHE_DIR") || std::getenv("MESA_SHADER_CACHE_DISABLE"))
        return nullptr;
    const std::string fault = prepareDriverCache(path);
    if (!fault.empty()) {
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        return env->NewStringUTF(fault.c_str());
    }
    ::setenv("MESA_SHADER_CACHE_DIR", path.c_str(), 1);
    return nullptr;
}

JNIEXPORT jstring JNICALL Java_com_vkrm_engine_GameRenderer_openDisplay(JNIEnv* env, jclass, jint width,
                                                                        jint height, jboolean headless) {
    const std::string mode = engine::PixelDisplay::getInstance().open(
        headless ? engine::PixelDisplay::Mode::Offscreen : engine::PixelDisplay::Mode::Auto, width, height,
        "game");
    return env->NewStringUTF(mode.c_str());
}

JNIEXPORT jboolean JNICALL Java_com_vkrm_engine_GameRenderer_present(JNIEnv*, jclass) {
    bool open = true;
    for (const engine::SurfaceEvent& event : engine::PixelDisplay::getInstance().present()) {
        if (event.kind == engine::SurfaceEvent::Kind::Closed)
            open = false;
        else
            deliver(event);
    }
    return open ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_vkrm_engine_GameRenderer_screenshot(JNIEnv* env, jclass, jstring path) {
    return engine::PixelDisplay::getInstance().screenshot(engine::jni::toString(env, path)) ? JNI_TRUE
                                                                                            : JNI_FALSE;
}

JNIEXPORT jfloatArray JNICALL Java_com_vkrm_engine_GameRenderer_locate(JNIEnv* env, jclass, jstring target) {
    float point[2] = {0, 0};
    if (!road::locate(engine::jni::toString(env, target), point))
        return nullptr;
    jfloatArray answer = env->NewFloatArray(2);
    if (answer)
        env->SetFloatArrayRegion(answer, 0, 2, point);
    return answer;
}

JNIEXPORT jstring JNICALL Java_com_vkrm_engine_GameRenderer_stage(JNIEnv* env, jclass) {
    return env->NewStringUTF(g_lastStage ? g_lastStage : "");
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_setFixedStep(JNIEnv*, jclass, jfloat seconds) {
    g_fixedStep = seconds > 0 ? std::make_shared<FixedStep>(seconds) : nullptr;
    engine::Director::getInstance()->setFrameClock(g_fixedStep);
}

JNIEXPORT jboolean JNICALL Java_com_vkrm_engine_GameRenderer_isAnimating(JNIEnv*, jclass) {
    engine::Director* director = engine::Director::getInstance();
    return director->isAnimating() && !director->isEnded() ? JNI_TRUE : JNI_FALSE;
}

// True when the game advanced by a step in this frame: the host counts the run's time in these, whatever
// paused the director (the platform login) or ended it (the teardown frame) meanwhile.
JNIEXPORT jboolean JNICALL Java_com_vkrm_engine_GameRenderer_frame(JNIEnv*, jclass) {
    engine::Director* director = engine::Director::getInstance();
    // A director made anew (after a teardown) keeps the fixed step.
    if (g_fixedStep && director->getFrameClock() != g_fixedStep.get())
        director->setFrameClock(g_fixedStep);
    // With the fixed step a frame also waits for the work of the other threads it depends on: every picture
    // asked for is decoded (and handed over now), so that each is shown in the same frame however busy the
    // machine is.
    if (g_fixedStep && engine::Application::getInstance()) {
        engine::TextureCache* textures = engine::TextureCache::getInstance();
        if (textures->pendingAsyncLoads() > 0)
            textures->completeAsyncLoads();
    }
    // Web answers are taken in the frame they come in. A prompt service (the launcher's own, a moment away)
    // is given a short grace so that a fixed-step run handles its answers on the same frames each time; a
    // slow or silent one spends that grace once and then holds no frame, no tap and no stop request.
    if (g_fixedStep && engine::Application::getInstance())
        waitForPromptWebAnswers();
    // The host's GL thread runs queued work even while the director draws nothing: the platform login
    // stops the animation and its answer, posted from the host's thread, is what starts it again.
    if (!director->isAnimating() && !director->isEnded())
        engine::PostQueue::instance().drain();
    const unsigned long framesBefore = director->getTotalFrames();
    director->mainLoop();
    const bool stepped = director->getTotalFrames() != framesBefore;
    logStage();
    // A burst of error reports that ended in the last frame says how many of it were held back.
    engine::ReportThrottle::writeEndedBursts();
    // Once the director has ended no game code runs again: tear the game down.
    if (director->isEnded() && engine::Application::getInstance()) {
        delete engine::Application::getInstance();
        engine::ReportThrottle::writeAllHeld();
        g_lastStage = nullptr;
        engine::PixelDisplay::getInstance().close();
    }
    return stepped ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_pause(JNIEnv*, jclass) {
    if (engine::Application* application = engine::Application::getInstance())
        application->onBackground();
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_resume(JNIEnv*, jclass) {
    if (engine::Application* application = engine::Application::getInstance())
        application->onForeground();
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_end(JNIEnv*, jclass) {
    engine::Director::getInstance()->end();
}

JNIEXPORT jstring JNICALL Java_com_vkrm_engine_GameRenderer_startupFailure(JNIEnv* env, jclass) {
    return env->NewStringUTF(startupFailure().c_str());
}

JNIEXPORT jboolean JNICALL Java_com_vkrm_engine_GameRenderer_isEnded(JNIEnv*, jclass) {
    return engine::Director::getInstance()->isEnded() && !engine::Application::getInstance() ? JNI_TRUE
                                                                                             : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_touchBegan(JNIEnv*, jclass, jint id, jfloat x,
                                                                    jfloat y) {
    const int ids[] = {id};
    engine::GLView::sharedOpenGLView()->handleTouchesBegin(1, ids, &x, &y);
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_touchesMoved(JNIEnv* env, jclass, jintArray ids,
                                                                      jfloatArray xs, jfloatArray ys) {
    Touches touches(env, ids, xs, ys);
    engine::GLView::sharedOpenGLView()->handleTouchesMove(touches.count(), touches.ids.data(),
                                                          touches.xs.data(), touches.ys.data());
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_touchEnded(JNIEnv*, jclass, jint id, jfloat x,
                                                                    jfloat y) {
    const int ids[] = {id};
    engine::GLView::sharedOpenGLView()->handleTouchesEnd(1, ids, &x, &y);
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_touchesCancelled(JNIEnv* env, jclass, jintArray ids,
                                                                          jfloatArray xs, jfloatArray ys) {
    Touches touches(env, ids, xs, ys);
    engine::GLView::sharedOpenGLView()->handleTouchesCancel(touches.count(), touches.ids.data(),
                                                            touches.xs.data(), touches.ys.data());
}

JNIEXPORT jboolean JNICALL Java_com_vkrm_engine_GameRenderer_key(JNIEnv*, jclass, jint keyCode) {
    return dispatchKey(keyCode) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vkrm_engine_GameRenderer_setDrawing(JNIEnv*, jclass, jboolean on) {
    engine::Director::getInstance()->setDrawing(on == JNI_TRUE);
}

JNIEXPORT jstring JNICALL Java_com_vkrm_engine_GameRenderer_memoryInUse(JNIEnv* env, jclass) {
    const struct mallinfo2 heap = mallinfo2();
    const engine::TextureCache* textures = engine::TextureCache::getInstance();
    char text[160];
    std::snprintf(text, sizeof text,
                  "heap in use %zu bytes (%zu in blocks mapped on their own), %zu textures "
                  "holding %zu bytes of pixels",
                  heap.uordblks + heap.hblkhd, heap.hblkhd, textures->textureCount(), textures->pixelBytes());
    return env->NewStringUTF(text);
}

} // extern "C"
