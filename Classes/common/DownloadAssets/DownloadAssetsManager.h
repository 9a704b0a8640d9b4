#pragma once
// The update manager: after the update-address query it decides whether a new
// installer, a new native library or resource archives are due, asks the
// player first on a mobile connection, drives the downloader through each
// archive, stores each new resource version, and installs the installer or
// restarts for a new library. It also fetches again the plain files an
// earlier update placed in the save folder that have gone missing.
#include <memory>
#include <string>
#include <vector>

#include "common/DownloadAssets/DownloadAssets.h"
#include "common/utils/Utils.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class DownloadAssetsManager : public engine::Ref, public DownloadAssetsDelegateProtocol {
public:
    enum UpdateKind { kNone = 0, kResources = 1, kLibrary = 2, kInstaller = 3 };

    static DownloadAssetsManager* shareDownloadAssetsManager();
    // Drops the manager and its downloader (tests start clean).
    static void purgeDownloadAssetsManager();
    ~DownloadAssetsManager() override;

    // The completion is called on the caller with an integer object 1, the
    // progress handler with the array (percent, bytes done, bytes in total,
    // speed).
    void update(engine::Node* caller, Utils::SelCallFuncO completion, engine::Ref* progressTarget,
                Utils::SelCallFuncO progressHandler);
    void checkFile(engine::Node* target, Utils::SelCallFuncO completion);

    // Whether the server version is newer than the installed one; when it
    // is, the current version becomes the installed one.
    bool checkUpdate();
    UpdateKind getUpdateType() const;
    // The resource version after the current one, or empty at the server's.
    std::string getDownLoadVersion() const;

    void onInit() override;
    void onProgress(ProgressMessage* message) override;
    void onSuccess() override;
    void onError(int errorCode) override;

    // 0 ends the application; anything else starts the download due.
    void tipsHandler(engine::Ref* button);
    // 0 ends the application; anything else fetches the same file again,
    // continuing from the bytes on disk.
    void tipsErrorHandler(engine::Ref* button);
    void restartHandler(engine::Ref* button);

    const std::string& getCurrentVersion() const { return m_strCurrentVersion; }
    void setCurrentVersion(const std::string& version) { m_strCurrentVersion = version; }
    UpdateKind getKindInProgress() const { return m_nKindInProgress; }
    DownloadAssets* getDownloader() const { return m_pDownloader.get(); }
    const std::vector<std::string>& getPendingFiles() const { return m_vecPendingFiles; }

private:
    DownloadAssetsManager();
    void DownloadCheckFile();
    void downloadResources(const std::string& version);
    // Fetches base + "/AssetsManager/" + name into the save folder, the
    // manifest naming `name` with `version` (newer than `newerThan` unless empty).
    void download(const std::string& name, const std::string& packageName, const std::string& version,
                  const std::string& newerThan);
    void complete(engine::Node* target, Utils::SelCallFuncO completion);

    std::string m_strCurrentVersion;
    std::string m_strServerVersion;
    std::string m_strNextVersion;
    std::unique_ptr<DownloadAssets> m_pDownloader;
    engine::Node* m_pCaller = nullptr;
    Utils::SelCallFuncO m_pCompletion = nullptr;
    engine::Ref* m_pProgressTarget = nullptr;
    Utils::SelCallFuncO m_pProgressHandler = nullptr;
    engine::Node* m_pCheckTarget = nullptr;
    Utils::SelCallFuncO m_pCheckCompletion = nullptr;
    bool m_bCheckingFiles = false;
    UpdateKind m_nKindInProgress = kNone;
    std::vector<std::string> m_vecPendingFiles;
};
