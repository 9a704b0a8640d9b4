/*
 * Fetches gift resources through one reused DownloadAssets, either as a single archive (update) or
 * file by file (pushFisrtResFile, then checkFile). The front of m_vecPendingFiles is the file
 * being fetched and stays there until it has succeeded. The downloader's callbacks drive the rest:
 * onSuccess expands a list file or moves to the next entry, and onError shows a box whose buttons
 * lead to tipsHandler, which retries or ends the game. m_bWholeArchive tells them which of the two
 * ways is running.
 */
#include "common/DownloadAssets/DownloadActivityUpdate.h"

#include <cstdio>

#include "common/DownloadAssets/DownloadTips.h"
#include "common/Event/EventInterface.h"
#include "common/utils/LanguageConfig.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "manager/scene/CheckScene.h"
#include "net/WebQuery.h"

namespace {

constexpr const char* kSource = "Classes/common/DownloadAssets/DownloadActivityUpdate";
// Raised when unpacking starts: the check scene shows its unpacking text.
constexpr Events::CallbackEventID kUnpackingStarts = 421;

DownloadActivityUpdate* s_pUpdate = nullptr;

std::string giftsFolder() {
    return Utils::getDownloadPath() + "/gifts/";
}

// A list file's name holds ".txt" after its first character.
bool isListFile(const std::string& name) {
    // The search starts at index 1, so "a.txt" and "a.txt.zip" count and a bare ".txt" does not.
    return name.find(".txt", 1) != std::string::npos;
}

} // namespace

DownloadActivityUpdate* DownloadActivityUpdate::shareDownloadActivityUpdate() {
    if (!s_pUpdate)
        s_pUpdate = new DownloadActivityUpdate;
    return s_pUpdate;
}

void DownloadActivityUpdate::purgeDownloadActivityUpdate() {
    if (s_pUpdate)
        s_pUpdate->release();
    s_pUpdate = nullptr;
}

DownloadActivityUpdate::DownloadActivityUpdate() {
    const std::string saveFolder = Utils::getSaveFilePath();
    engine::log("createDownloadedDir:%s", saveFolder.c_str());
    Utils::createDownloadedDir();
    engine::log("createDownloadedDir:%s", saveFolder.c_str());
    m_pDownloader.reset(new DownloadAssets("", ""));
    m_pDownloader->setDelegate(this);
    m_pDownloader->setConnectionTimeout(3);
}

DownloadActivityUpdate::~DownloadActivityUpdate() {
    // Done in the body, while this object, the downloader's delegate, still has all its members.
    m_pDownloader.reset();
}

// Sets everything anew before update(), because the same downloader serves one file after another.
// Only the address gets the name through pathSegments; the package name and the expected manifest
// take it as it is.
void DownloadActivityUpdate::download(const std::string& name) {
    m_pDownloader->setPackageUrl(giftsFolder() + webquery::pathSegments(name));
    m_pDownloader->setPackageName(name);
    m_pDownloader->setStoragePath(Utils::getSaveFilePath());
    m_pDownloader->setDelegate(this);
    m_pDownloader->setConnectionTimeout(3);
    m_pDownloader->setExpectedManifest(name, kBand);
    m_pDownloader->update(m_bResume);
}

void DownloadActivityUpdate::update(engine::Node* scene, Utils::SelCallFuncO completion,
                                    engine::Ref* progressTarget, Utils::SelCallFuncO progressHandler,
                                    bool wholeArchive, const std::string& /*address*/) {
    // Kept so that tipsHandler can repeat this call after an error. The address parameter is
    // ignored: m_strAddress is rebuilt from the gifts folder and kArchive.
    m_pScene = scene;
    m_pCompletion = completion;
    m_pProgressTarget = progressTarget;
    m_pProgressHandler = progressHandler;
    m_bWholeArchive = wholeArchive;
    m_strAddress = giftsFolder() + kArchive;
    engine::log("checkUpdateSuccess:%s", m_strAddress.c_str());
    download(kArchive);
}

void DownloadActivityUpdate::setSelector(engine::Node* target, Utils::SelCallFuncO completion) {
    m_pCheckTarget = target;
    m_pCheckCompletion = completion;
}

// Restarts the queue with this one name. Nothing is fetched until checkFile runs.
void DownloadActivityUpdate::pushFisrtResFile(const std::string& name) {
    engine::log("downupdate==%s", name.c_str());
    m_vecPendingFiles.clear();
    m_vecPendingFiles.push_back(name);
    for (std::size_t i = 0; i < m_vecPendingFiles.size(); ++i)
        engine::log("down add fierst[%d],%s--", static_cast<int>(i), m_vecPendingFiles[i].c_str());
}

// Runs twice for a list file that is not on disk yet. The first pass finds no data, leaves the
// name at the front and downloads it; onSuccess then calls here again, and this pass replaces the
// list's name by the missing files it names. A list already on disk is expanded at once, without a
// download.
void DownloadActivityUpdate::checkFile(engine::Node* target, Utils::SelCallFuncO completion,
                                       bool wholeArchive) {
    try {
        setSelector(target, completion);
        m_bWholeArchive = wholeArchive;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string saveFolder = Utils::getSaveFilePath();
        if (!m_vecPendingFiles.empty()) {
            unsigned long size = 0;
            unsigned char* data =
                files.getFileDataFromDisk(saveFolder + m_vecPendingFiles.front(), "rb", &size);
            if (data) {
                const std::string text(reinterpret_cast<const char*>(data), size);
                delete[] data;
                // The list leaves the queue before its files join, so the front is next a file to
                // fetch, not the list again.
                m_vecPendingFiles.erase(m_vecPendingFiles.begin());
                std::vector<std::string> names;
                Utils::split(text, ",", names);
                for (const std::string& listed : names) {
                    // Each comma piece counts only up to its first line feed: "a.png,b.png\r\n"
                    // gives "a.png" and "b.png\r", and the next line drops the carriage return.
                    std::string name = listed.substr(0, listed.find('\n'));
                    Utils::textReplace(name, "\r", "");
                    std::string normal;
                    // The update road's rule: no name that could leave the save folder.
                    if (!DownloadAssets::normaliseEntryName(name, &normal)) {
                        engine::errorLog("refused the listed name %.64s", name.c_str());
                        continue;
                    }
                    // Files already in the save folder are skipped by name alone, so a later run
                    // queues only what is still absent.
                    if (!files.isFileExist(saveFolder + normal)) {
                        m_vecPendingFiles.push_back(normal);
                        engine::log("DownUpdate vet[%d]==%s--",
                                    static_cast<int>(m_vecPendingFiles.size() - 1), normal.c_str());
                    }
                }
            }
        }
        for (std::size_t i = 0; i < m_vecPendingFiles.size(); ++i)
            engine::log("vect[%d],%s--", static_cast<int>(i), m_vecPendingFiles[i].c_str());
        DownloadCheckFile();
    } catch (...) {
        MyAssert(kSource, __LINE__, "checkFile", "FALSE", "");
    }
}

// An empty queue means the job is done, and the completion gets 1. Otherwise the front is
// requested but not removed, which lets a retry call this again for the same file.
void DownloadActivityUpdate::DownloadCheckFile() {
    if (m_vecPendingFiles.empty()) {
        engine::log("down buxuyao down");
        if (m_pCheckTarget && m_pCheckCompletion)
            (m_pCheckTarget->*m_pCheckCompletion)(engine::Integer::create(1));
        Utils::setHaveResourceMaxLevel(true, kBand);
        m_bResume = false;
        return;
    }
    engine::log(" downLoad need====%s---", m_vecPendingFiles.front().c_str());
    download(m_vecPendingFiles.front());
}

void DownloadActivityUpdate::onInit() {
    Events::EventInterface::ExecuteCallbackEvent(kUnpackingStarts, nullptr);
}

void DownloadActivityUpdate::onProgress(ProgressMessage* message) {
    if (!message || !m_pProgressTarget || !m_pProgressHandler)
        return;
    engine::Array* values = engine::Array::create();
    values->addObject(engine::Integer::create(message->percent));
    values->addObject(engine::Double::create(message->downloaded));
    values->addObject(engine::Double::create(message->total));
    values->addObject(engine::Double::create(message->speed));
    (m_pProgressTarget->*m_pProgressHandler)(values);
}

void DownloadActivityUpdate::onSuccess() {
    try {
        if (m_bWholeArchive) {
            Utils::setHaveResourceMaxLevel(false, kBand);
            if (CheckScene* check = CheckScene::sharedCheckScene())
                check->setReady(true);
            m_bResume = false;
            return;
        }
        if (m_vecPendingFiles.empty())
            return;
        // Example: a queue of "g.txt" naming a.png and b.png, both absent, becomes a.png, b.png in
        // checkFile; each later success removes the front, and the empty queue calls
        // CheckScene::downSuccees. The list must stay at the front here, as checkFile reads it
        // from there.
        if (isListFile(m_vecPendingFiles.front())) {
            checkFile(CheckScene::sharedCheckScene(),
                      static_cast<Utils::SelCallFuncO>(&CheckScene::downSuccees), false);
            return;
        }
        m_vecPendingFiles.erase(m_vecPendingFiles.begin());
        DownloadCheckFile();
    } catch (...) {
        MyAssert(kSource, __LINE__, "onSuccess", "FALSE", "");
    }
}

void DownloadActivityUpdate::onError(int errorCode) {
    try {
        DownloadAssets& d = *m_pDownloader;
        // snprintf cuts a report longer than 1023 characters, as long paths can make it.
        char report[1024];
        if (errorCode == DownloadAssets::kCreateFile)
            std::snprintf(
                report, sizeof(report),
                "DownloadActivityAddResourceOnError:%daddPacket:%dresCode:%dretCode:%dm_nProgress:%dm_"
                "perrorStr:%dStoragePath:%sPackageName:%sm_createPathStr:%s",
                0, d.getAllAdded() ? 1 : 0, d.getResCode(), static_cast<int>(d.getRetCode()), d.getProgress(),
                d.getErrorNumber(), d.getStoragePath().c_str(), d.getPackageName().c_str(),
                d.getCreatePath().c_str());
        else
            std::snprintf(
                report, sizeof(report),
                "DownloadActivityAddResourceOnError:%daddPacket:%dresCode:%dretCode:%dm_nProgress:%d",
                errorCode, d.getAllAdded() ? 1 : 0, d.getResCode(), static_cast<int>(d.getRetCode()),
                d.getProgress());
        Utils::downloadErrorCatch(report, d.getResCode(), static_cast<int>(d.getRetCode()), d.getProgress());

        struct Row {
            int code;
            const char* key;
            bool retries;
        };
        static const Row kRows[] = {
            {0, "CREATE_FILE_FAIL", false},
            {1, "LANGUAGE_CONNECT_INTERRUPT", true},
            {3, "FILE_DAMAGE", true},
            {4, "LANGUAGE_UPDATE_SPEED_LACK", false},
            {5, "LANGUAGE_CHECK_ASSETS_UPDATE_INTERRUPT", false},
        };
        // A code without a row, such as 2, leaves this null: the box has no text and both buttons
        // carry 0.
        const Row* row = nullptr;
        for (const Row& r : kRows)
            if (r.code == errorCode)
                row = &r;
        DownloadTipsBox box;
        box.kind = DownloadTipsBox::kTwoButton;
        box.text = row ? LanguageConfig::sharedConfig()->getPath(row->key) : std::string();
        box.target = this;
        box.confirm = DownloadTips::handler(&DownloadActivityUpdate::tipsHandler);
        // The button's value is the decision: codes 1 and 3 pass themselves and tipsHandler
        // retries, the others pass 0 and it ends the game. A retry row with code 0 would therefore
        // still end it.
        box.confirmObject = engine::Integer::create(row && row->retries ? errorCode : 0);
        box.cancel = box.confirm;
        box.cancelObject = engine::Integer::create(0);
        box.zOrder = 200;
        engine::Node* parent = m_pScene;
        // Runs started by checkFile alone may have no scene from update().
        if (!parent)
            parent = engine::Director::getInstance()->getRunningScene();
        DownloadTips::show(parent, box);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onError", "FALSE", "");
    }
}

void DownloadActivityUpdate::tipsHandler(engine::Ref* button) {
    auto* value = dynamic_cast<engine::Integer*>(button);
    // A null or non-Integer object ends the game as well.
    if (!value || value->getValue() == 0) {
        engine::Director::getInstance()->end();
        return;
    }
    m_bResume = true;
    // The failed file is still at the front, so DownloadCheckFile asks for it again; the archive
    // repeats update() with the stored arguments.
    if (m_bWholeArchive)
        update(m_pScene, m_pCompletion, m_pProgressTarget, m_pProgressHandler, true, m_strAddress);
    else
        DownloadCheckFile();
}
