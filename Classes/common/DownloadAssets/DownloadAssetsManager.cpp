#include "common/DownloadAssets/DownloadAssetsManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/DownloadAssets/DownloadTips.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageConfig.h"
#include "common/utils/MyAssert.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "net/NetManager.h"
#include "net/WebQuery.h"

namespace {

constexpr const char* kSource = "Classes/common/DownloadAssets/DownloadAssetsManager";
constexpr const char* kVersionKey = "current_assets_version_code";
constexpr const char* kInstallerName = "Dremholt.zip";
constexpr const char* kLibraryName = "libgame.zip";
constexpr const char* kInstalledApk = "palwick/Dremholt.apk";
// Unpacking starts: the check scene shows its unpacking text.
constexpr Events::CallbackEventID kUnpackingStarts = 421;
// Texts of the configuration database: the library is in, restart.
constexpr LanguageID kRestartText = 100134;
// A channel whose installs and library updates go through its own installer.
constexpr int kInstallerOnlyChannel = 2425;

DownloadAssetsManager* s_pManager = nullptr;

std::string languageText(const char* key) {
    return LanguageConfig::sharedConfig()->getPath(key);
}

std::string updateFolder() {
    return Utils::getDownloadPath() + "/AssetsManager/";
}

// A static method of the channel's platform class, logged as found or not.
engine::jni::StaticMethod platformMethod(const char* name, const char* signature) {
    const std::string& cls = SDK_Tlatform::getTlatform()->m_strPlatformClass;
    engine::jni::StaticMethod method;
    if (!cls.empty())
        method = engine::jni::findStaticMethod(cls.c_str(), name, signature);
    engine::log("...isHave:%d", method ? 1 : 0);
    return method;
}

} // namespace

DownloadAssetsManager* DownloadAssetsManager::shareDownloadAssetsManager() {
    if (!s_pManager)
        s_pManager = new DownloadAssetsManager;
    return s_pManager;
}

void DownloadAssetsManager::purgeDownloadAssetsManager() {
    if (s_pManager)
        s_pManager->release();
    s_pManager = nullptr;
}

DownloadAssetsManager::DownloadAssetsManager()
    : m_strCurrentVersion(Utils::getCurrentAssetsVersionCode()), m_pDownloader(new DownloadAssets("", "")) {
    Utils::createDownloadedDir();
    m_pDownloader->setDelegate(this);
    m_pDownloader->setConnectionTimeout(3);
}

DownloadAssetsManager::~DownloadAssetsManager() {
    m_pDownloader.reset();
}

void DownloadAssetsManager::complete(engine::Node* target, Utils::SelCallFuncO completion) {
    if (target && completion)
        (target->*completion)(engine::Integer::create(1));
}

void DownloadAssetsManager::update(engine::Node* caller, Utils::SelCallFuncO completion,
                                   engine::Ref* progressTarget, Utils::SelCallFuncO progressHandler) {
    try {
        m_pCaller = caller;
        m_pCompletion = completion;
        m_pProgressTarget = progressTarget;
        m_pProgressHandler = progressHandler;
        m_bCheckingFiles = false;
        if (!checkUpdate()) {
            complete(m_pCaller, m_pCompletion);
            engine::log("checkUpdatefill:%s", m_strCurrentVersion.c_str());
            return;
        }
        if (Utils::networkIsWiff()) {
            engine::RefPtr<engine::Integer> confirm(engine::Integer::create(1));
            tipsHandler(confirm.get());
            return;
        }
        const UpdateKind kind = getUpdateType();
        std::vector<std::string> sizes;
        Utils::split(Utils::getUpdateSize(), ",", sizes);
        std::size_t item = 2;
        std::string message = languageText("LANGUAGE_UPDATE_ASSETS_PROMPT");
        std::string message1 = languageText("LANGUAGE_UPDATE_ASSETS_PROMPT1");
        if (kind == kInstaller) {
            item = 0;
            message = languageText("LANGUAGE_UPDATE_APK_PROMPT");
            message1 = languageText("LANGUAGE_UPDATE_APK_PROMPT1");
        } else if (kind == kLibrary) {
            item = 1;
        }
        // Without a size the player is still asked: waiting silently would
        // leave the check scene stuck.
        std::string size;
        long long bytes = 0;
        if (item < sizes.size() && decimal::whole(sizes[item], bytes))
            size = std::to_string(std::max(1LL, bytes / 1048576)) + "MB";
        else if (item < sizes.size())
            engine::logAt(engine::LogLevel::Warning,
                          "update: the update service's size \"%s\" is not a count of bytes; the prompt "
                          "names no size",
                          sizes[item].c_str());
        DownloadTipsBox box;
        box.kind = DownloadTipsBox::kUpdatePrompt;
        box.text = message + size + message1;
        box.target = this;
        box.confirm = DownloadTips::handler(&DownloadAssetsManager::tipsHandler);
        box.confirmObject = engine::Integer::create(1);
        box.cancel = box.confirm;
        box.cancelObject = engine::Integer::create(0);
        box.zOrder = 0;
        DownloadTips::show(m_pCaller, box);
    } catch (...) {
        MyAssert(kSource, __LINE__, "update", "FALSE", "");
    }
}

bool DownloadAssetsManager::checkUpdate() {
    m_strServerVersion = Utils::getWebVersion();
    const std::string local = Utils::getCurrentAssetsVersionCode();
    std::vector<int> server;
    if (!Utils::readVersion(m_strServerVersion, server)) {
        // A text the archive names cannot be made from; the game goes on
        // with what it has, as with no update.
        engine::log("update: the server version \"%s\" is not dotted decimal numbers; no update",
                    m_strServerVersion.c_str());
        return false;
    }
    const std::vector<int> installed = Utils::versionNumbers(local);
    bool newer = false;
    if (server.size() < 3)
        newer = false;
    else if (installed.size() < 3)
        newer = true;
    else
        newer = server[0] > installed[0] || (server[0] == installed[0] && server[1] > installed[1]) ||
                (server[0] == installed[0] && server[1] == installed[1] && server[2] > installed[2]);
    if (!newer) {
        engine::log("there is not new version");
        return false;
    }
    m_strCurrentVersion = local;
    return true;
}

DownloadAssetsManager::UpdateKind DownloadAssetsManager::getUpdateType() const {
    const std::vector<int> server = Utils::versionNumbers(m_strServerVersion);
    const std::vector<int> current = Utils::versionNumbers(m_strCurrentVersion);
    if (current.size() < 3 || server.size() < 3)
        return kInstaller;
    if (server[0] > current[0])
        return kInstaller;
    if (server[1] > current[1])
        return Utils::getChannelId() == kInstallerOnlyChannel ? kInstaller : kLibrary;
    if (server[2] > current[2])
        return kResources;
    return kNone;
}

std::string DownloadAssetsManager::getDownLoadVersion() const {
    std::vector<int> server;
    const std::size_t serverDot = m_strServerVersion.rfind('.');
    if (!Utils::readVersion(m_strServerVersion, server) || serverDot == std::string::npos)
        return std::string();
    const int serverStep = server.back();
    std::string stem;
    int currentStep = 0;
    if (m_strCurrentVersion.empty()) {
        stem = m_strServerVersion.substr(0, serverDot + 1);
    } else {
        const std::size_t dot = m_strCurrentVersion.rfind('.');
        stem = dot == std::string::npos ? std::string() : m_strCurrentVersion.substr(0, dot + 1);
        currentStep = decimal::leading(std::string_view(m_strCurrentVersion).substr(dot + 1));
    }
    if (currentStep >= serverStep)
        return std::string();
    return stem + std::to_string(currentStep + 1);
}

void DownloadAssetsManager::download(const std::string& name, const std::string& packageName,
                                     const std::string& version, const std::string& newerThan) {
    m_pDownloader->setDelegate(this);
    m_pDownloader->setConnectionTimeout(3);
    m_pDownloader->setPackageUrl(updateFolder() + webquery::pathSegments(name));
    m_pDownloader->setStoragePath(Utils::getSaveFilePath());
    m_pDownloader->setPackageName(packageName);
    m_pDownloader->setExpectedManifest(name, version, newerThan);
    m_pDownloader->update(false);
}

void DownloadAssetsManager::downloadResources(const std::string& version) {
    download("assets" + version + ".zip", DownloadAssets::kTempPackageName, version, m_strCurrentVersion);
}

void DownloadAssetsManager::tipsHandler(engine::Ref* button) {
    try {
        auto* value = dynamic_cast<engine::Integer*>(button);
        if (!value || value->getValue() == 0) {
            engine::Director::getInstance()->end();
            return;
        }
        if (NetManager* net = NetManager::getInstance())
            net->gameCount("2");
        switch (getUpdateType()) {
        case kLibrary:
            m_nKindInProgress = kLibrary;
            download(kLibraryName, DownloadAssets::kTempPackageName, m_strServerVersion, m_strCurrentVersion);
            break;
        case kInstaller:
            m_nKindInProgress = kInstaller;
            download(kInstallerName, DownloadAssets::kTempPackageName, m_strServerVersion,
                     m_strCurrentVersion);
            break;
        case kResources:
            m_nKindInProgress = kResources;
            engine::log("checkUpdateSuccess:%s", m_strCurrentVersion.c_str());
            m_strNextVersion = getDownLoadVersion();
            downloadResources(m_strNextVersion);
            break;
        case kNone:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "tipsHandler", "FALSE", "");
    }
}

void DownloadAssetsManager::onInit() {
    Events::EventInterface::ExecuteCallbackEvent(kUnpackingStarts, nullptr);
}

void DownloadAssetsManager::onProgress(ProgressMessage* message) {
    if (!message || !m_pProgressTarget || !m_pProgressHandler)
        return;
    engine::Array* values = engine::Array::create();
    values->addObject(engine::Integer::create(message->percent));
    values->addObject(engine::Double::create(message->downloaded));
    values->addObject(engine::Double::create(message->total));
    values->addObject(engine::Double::create(message->speed));
    (m_pProgressTarget->*m_pProgressHandler)(values);
}

void DownloadAssetsManager::onSuccess() {
    try {
        if (m_nKindInProgress == kLibrary) {
            DownloadTipsBox box;
            box.kind = DownloadTipsBox::kOneButton;
            box.text = Language::GetText(kRestartText);
            box.target = this;
            box.confirm = DownloadTips::handler(&DownloadAssetsManager::restartHandler);
            DownloadTips::show(m_pCaller, box);
        } else if (m_nKindInProgress == kInstaller) {
            engine::log("installApkForPath");
            engine::jni::callVoid(platformMethod("installApkForPath", "(Ljava/lang/String;)V"),
                                  Utils::getSaveFilePath() + kInstalledApk);
        } else if (m_nKindInProgress == kResources) {
            engine::log("downloadSuccess:%s", m_strCurrentVersion.c_str());
            m_strCurrentVersion = m_strNextVersion;
            PlistHandler* settings = PlistHandler::sharedConfig();
            settings->setContent(kVersionKey, m_strCurrentVersion.c_str());
            settings->saveDataToFile();
            m_strNextVersion = getDownLoadVersion();
            if (m_strNextVersion.empty()) {
                m_nKindInProgress = kNone;
                complete(m_pCaller, m_pCompletion);
                return;
            }
            downloadResources(m_strNextVersion);
        } else if (m_bCheckingFiles) {
            if (!m_vecPendingFiles.empty())
                m_vecPendingFiles.erase(m_vecPendingFiles.begin());
            DownloadCheckFile();
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onSuccess", "FALSE", "");
    }
}

void DownloadAssetsManager::onError(int errorCode) {
    try {
        DownloadAssets& d = *m_pDownloader;
        char report[1024];
        if (errorCode == DownloadAssets::kCreateFile)
            std::snprintf(
                report, sizeof(report),
                "DownloadActivityUpdateOnError:%daddPacket:%dresCode:%dretCode:%dm_nProgress:%dm_perrorStr:%"
                "dm_createPathStr:%sStoragePath:%sPackageName:%s",
                0, d.getAllAdded() ? 1 : 0, d.getResCode(), static_cast<int>(d.getRetCode()), d.getProgress(),
                d.getErrorNumber(), d.getCreatePath().c_str(), d.getStoragePath().c_str(),
                d.getPackageName().c_str());
        else
            std::snprintf(report, sizeof(report),
                          "DownloadActivityUpdateOnError:%daddPacket:%dresCode:%dretCode:%dm_nProgress:%d",
                          errorCode, d.getAllAdded() ? 1 : 0, d.getResCode(),
                          static_cast<int>(d.getRetCode()), d.getProgress());
        Utils::downloadErrorCatch(report, d.getResCode(), static_cast<int>(d.getRetCode()), d.getProgress());

        struct Row {
            int code;
            const char* key;
            int confirm;
        };
        static const Row kRows[] = {
            {0, "CREATE_FILE_FAIL", 0},
            {1, "LANGUAGE_CONNECT_INTERRUPT", 1},
            {3, "FILE_DAMAGE", 1},
            {4, "LANGUAGE_UPDATE_SPEED_LACK", 0},
            {5, "LANGUAGE_CHECK_ASSETS_UPDATE_INTERRUPT", 0},
        };
        const Row* row = nullptr;
        for (const Row& r : kRows)
            if (r.code == errorCode)
                row = &r;
        DownloadTipsBox box;
        box.kind = DownloadTipsBox::kTwoButton;
        box.text = row ? languageText(row->key) : std::string();
        box.target = this;
        box.confirm = DownloadTips::handler(&DownloadAssetsManager::tipsErrorHandler);
        box.confirmObject = engine::Integer::create(row ? row->confirm : 0);
        box.cancel = box.confirm;
        box.cancelObject = engine::Integer::create(0);
        DownloadTips::show(m_bCheckingFiles ? m_pCheckTarget : m_pCaller, box);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onError", "FALSE", "");
    }
}

void DownloadAssetsManager::tipsErrorHandler(engine::Ref* button) {
    auto* value = dynamic_cast<engine::Integer*>(button);
    if (!value || value->getValue() == 0) {
        engine::Director::getInstance()->end();
        return;
    }
    m_pDownloader->update(true);
}

void DownloadAssetsManager::restartHandler(engine::Ref* /*button*/) {
    engine::log("restartSO");
    engine::jni::callVoid(platformMethod("restart", "()V"));
    engine::Director::getInstance()->end();
}

void DownloadAssetsManager::checkFile(engine::Node* target, Utils::SelCallFuncO completion) {
    try {
        m_pCheckTarget = target;
        m_pCheckCompletion = completion;
        m_bCheckingFiles = true;
        m_vecPendingFiles.clear();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        for (const std::string& name : DownloadAssets::listedPlainFiles())
            if (!files.isFileExist(Utils::getSaveFilePath() + name))
                m_vecPendingFiles.push_back(name);
        DownloadCheckFile();
    } catch (...) {
        MyAssert(kSource, __LINE__, "checkFile", "FALSE", "");
    }
}

void DownloadAssetsManager::DownloadCheckFile() {
    if (m_vecPendingFiles.empty()) {
        m_bCheckingFiles = false;
        complete(m_pCheckTarget, m_pCheckCompletion);
        return;
    }
    const std::string& name = m_vecPendingFiles.front();
    engine::log("%s,%s", "111111111", name.c_str());
    download(name, name, Utils::getCurrentAssetsVersionCode(), std::string());
}
