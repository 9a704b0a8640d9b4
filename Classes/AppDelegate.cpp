/*
 * Runs the game's launch, pause, return and shutdown, and prepares the logo pack that the first
 * scene needs. A launch checks storage, copies the pack into the save folder, opens it, and then
 * shows either the logo scene or a failure message. Two shared strings tie these steps together:
 * copyData leaves its error text in one, and reportStartupFailure keeps the first reason in the
 * other. An empty reason means no failure, and onLaunch tests it before building or running the
 * logo scene.
 */
#include "AppDelegate.h"

#include <sys/stat.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "CrashHandler.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/UIWindow/UIWindowCreateInterface.h"
#include "common/custom/CustomAudio.h"
#include "common/custom/CustomKeypadDelegate.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/UIInfo.h"
#include "common/custom/ui/UINameMgr.h"
#include "common/utils/LogSystem.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "manager/scene/LogoScene.h"
#include "manager/ui/CCBLoader.h"
#include "packs/ZpExplorer.h"

namespace {

std::string g_startupFailure;
// Why the last start-file copy could not be written; empty after a copy that worked.
std::string g_copyError;

// Raised when the application goes to the background and when it comes back.
constexpr Events::CallbackEventID kEnterBackground = 219;
constexpr Events::CallbackEventID kEnterForeground = 220;

// Below this the device has no room for the game's files.
constexpr int64_t kLeastStorage = 100;

// The packaged start files and where the launch keeps its copies.
std::string packagedPath(const char* fileName) {
    return std::string("assets/high/") + fileName;
}

// The save path is joined without a separator, so it has to end in a slash; the first search path
// in onLaunch relies on the same.
std::string savedPath(const char* fileName) {
    return Utils::getSaveFilePath() + "high/" + fileName;
}

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void installKeypadDelegate(engine::Director* director) {
    auto* dispatcher = new engine::KeypadDispatcher();
    auto* delegate = new CustomKeypadDelegate();
    dispatcher->addDelegate(delegate); // the registration keeps it
    delegate->release();
    director->setKeypadDispatcher(dispatcher); // the director keeps it
    dispatcher->release();
}

} // namespace

bool AppDelegate::onLaunch() {
    clearStartupFailure();
    // copyResource leaves this string alone when the copy already exists, so an error kept from an
    // earlier launch would be reported as a new one.
    g_copyError.clear();
    Utils::initTlatformID(Utils::getPlaformID());
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    // Before anything that could crash on a device.
    CrashHandler::InitCrashReport();
    // Both are kept by the utilities; the save folder is built from them.
    Utils::getScardPath();
    Utils::getPackageName();

    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::sharedOpenGLView());
    director->setProjection(engine::Projection::TwoD);

    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({Utils::getSaveFilePath() + "high", "high"});

    const int64_t storage = Utils::getScardSize();
    engine::log("Utils::getScardSize:%" PRId64, storage);
    if (storage < kLeastStorage) {
        Utils::notSDcardPrompt();
        // At 99 or less the launch ends here, before the pack, the packet factories, the scene and
        // the keypad are set up; 100 goes on.
        return true;
    }

    files.setPackProvider(ZpExplorer::sharedZpExplorer());
    // False alone is no failure, since it also means the file was already there. An unreadable
    // packaged source leaves the error empty too, and is left for the pack opening below to find
    // out.
    if (!copyResource("logo.db") && !g_copyError.empty())
        reportStartupFailure("the save folder cannot be written (" + g_copyError + "); is the disk full?");
    const std::string logoPack = files.fullPathForFilename("logo.db");
    if (!files.openZpkFile(logoPack, false) && !files.openZpkFile(logoPack, true)) {
        // The start-up failure says it in full: this line is for the debug log only.
        engine::log("load zpk error ! Path = %s", logoPack.c_str());
        // If the copy error was reported above, that reason stands and this one is dropped.
        reportStartupFailure("the start pack high/logo.db is missing or cannot be read (" + logoPack +
                             "); is the disk full or the package incomplete?");
    }

    Utils::setGameHD();
    // Without its pack the logo scene would only ask for pictures that are not there.
    engine::Scene* scene = startupFailure().empty() ? LogoScene::scene() : nullptr;

    g_pPacketFactoryManager = new PacketFactoryManager();
    g_pPacketFactoryManager->Init();

    director->setAnimationInterval(1.0 / 60);
    director->setDisplayStats(false);
    // A failed start-up keeps its message on screen instead.
    if (startupFailure().empty())
        director->runWithScene(scene);

    CustomAudio::shareCustomAudio()->preloadBackgroundMusic(0);
    installKeypadDelegate(director);
    return true;
}

void AppDelegate::onBackground() {
    engine::Director::getInstance()->stopAnimation();
    CustomAudio::shareCustomAudio()->pauseBackgroundMusic();
    m_bInBackground = true;
    m_nLeaveTime = Utils::getSecondTime();
    Events::EventInterface::ExecuteCallbackEvent(kEnterBackground);
}

// A call with no background before it reports no away time, yet still restarts animation and music
// and raises the event. Clearing the flag makes one absence count once.
void AppDelegate::onForeground() {
    engine::Director::getInstance()->startAnimation();
    CustomAudio::shareCustomAudio()->resumeBackgroundMusic();
    if (m_bInBackground) {
        // Whole seconds are 32-bit stamps that may wrap; their difference does not.
        const auto away = static_cast<uint32_t>(Utils::getSecondTime()) - static_cast<uint32_t>(m_nLeaveTime);
        // Example across the signed limit: leaving at 2147483647 and returning two seconds later
        // at -2147483647 gives 2147483649 - 2147483647 = 2.
        DataManager::getInstance()->leaveTimeHandler(static_cast<int>(away));
        m_bInBackground = false;
    }
    Events::EventInterface::ExecuteCallbackEvent(kEnterForeground);
}

// The factory manager is a global that outlives this object. Without the null, a later launch that
// stops for want of storage would create no new manager, and its destructor would delete the old
// pointer a second time.
AppDelegate::~AppDelegate() {
    delete g_pPacketFactoryManager;
    g_pPacketFactoryManager = nullptr;
    UIWindowCreateInterface::Release();
    UIInfo::Release();
    CCBLoader::Release();
    UINameMgr::Release();
    Events::EventInterface::Release();
    engine::AudioEngine::end();
    LogSystem::Release();
    CustomAssetManager::purgeSharedAssetManager();
}

bool copyResource(const char* fileName) {
    // Existence is the whole test: contents are not compared, so a changed packaged file does not
    // replace an old copy. Calling copyData directly overwrites it.
    if (engine::FileUtils::getInstance().isFileExist(savedPath(fileName)))
        return false;
    return copyData(fileName);
}

bool copyData(const char* fileName) {
    const std::string source = packagedPath(fileName);
    const std::string destination = savedPath(fileName);
    g_copyError.clear();
    engine::log("copyData %s", source.c_str());
    unsigned long size = 0;
    unsigned char* data = engine::FileUtils::getInstance().getFileData(source, "rb", &size);
    if (!data)
        size = 0;
    engine::log("copyData len :%lu", size);
    if (!data)
        return false;

    const bool folders = createFolder(destination.c_str());
    engine::log("%s, %d", destination.c_str(), folders ? 1 : 0);
    FILE* file = std::fopen(destination.c_str(), "wb");
    engine::log("pf2 : %d", file ? fileno(file) : 0);
    bool copied = false;
    int error = file ? 0 : errno;
    if (file) {
        copied = std::fwrite(data, 1, size, file) == size;
        // Read before fclose, which may set errno itself; the check below keeps this first error.
        if (!copied)
            error = errno;
        // fclose stands first so that it runs after a short write too. It also flushes buffered
        // bytes, so a full disk may show up only here.
        copied = (std::fclose(file) == 0) && copied;
        if (!copied && error == 0)
            error = errno;
        // copyResource would take a cut file left here for a finished copy and not try again.
        if (!copied)
            std::remove(destination.c_str());
    }
    delete[] data;
    g_copyError.clear();
    // EIO fills in when no error number was set, so the text is not empty and onLaunch can tell
    // this failure from an existing copy.
    if (!copied) {
        // A full disk says so here: "No space left on device".
        g_copyError = std::strerror(error ? error : EIO);
        engine::logAt(engine::LogLevel::Warning, "cannot write %s: %s", destination.c_str(),
                      g_copyError.c_str());
    }
    return copied;
}

// Walks the folder part slash by slash: "/data/game/high/logo.db" checks or makes "/data",
// "/data/game" and "/data/game/high". Searching from index 1 skips the root slash. A null path or
// a bare file name leaves just "/", so nothing is made and the result is true.
bool createFolder(const char* path) {
    std::string folder = path ? path : "";
    const std::size_t cut = folder.find_last_of("/\\");
    folder = cut == std::string::npos ? std::string() : folder.substr(0, cut);
    engine::log("%s", folder.c_str());
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string level = folder.substr(0, slash);
        if (isFolder(level))
            continue;
        // Another writer may have made it meanwhile; a file in the way is an error.
        if (mkdir(level.c_str(), 0777) != 0 && !isFolder(level)) {
            engine::logAt(engine::LogLevel::Error, "create folder error!");
            return false;
        }
    }
    return true;
}

// Records and logs the reason before any display work, so startupFailure is set even if the scene
// cannot be created. Later calls return at once and change neither text nor screen.
void reportStartupFailure(const std::string& reason, bool replaceScene) {
    if (!g_startupFailure.empty())
        return;
    // An empty reason is replaced by a general text, since an empty string would read as no
    // failure.
    g_startupFailure = reason.empty() ? std::string("the start-up failed") : reason;
    engine::logAt(engine::LogLevel::Warning, "start-up failed: %s", g_startupFailure.c_str());
    if (!replaceScene) {
        engine::messageBox("The game cannot start: " + g_startupFailure, "start-up");
        return;
    }
    // What the player reads: the reason, centred on a plain scene.
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return;
    const engine::Size size = director->getWinSize();
    engine::LabelTTF* label =
        engine::LabelTTF::create("The game cannot start: " + g_startupFailure, "", 24,
                                 engine::Size(size.width * 0.8f, 0), engine::kTextAlignmentCenter);
    if (label) {
        label->setPosition(engine::Point(size.width / 2, size.height / 2));
        scene->addChild(label);
    }
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

const std::string& startupFailure() {
    return g_startupFailure;
}

void clearStartupFailure() {
    g_startupFailure.clear();
}
