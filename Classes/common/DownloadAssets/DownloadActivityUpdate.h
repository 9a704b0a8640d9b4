#pragma once
// The activity resource update: the art of the higher level band (21 to 60)
// comes as one extra archive from the update service's "/gifts/" folder. This
// downloads and unpacks it with the update road's downloader (into the pack
// "addres.db" and the save folder), reports progress to the check scene and
// records in the writable configuration that the band is present. A second,
// list-driven mode fetches the single files a list file names.
#include <memory>
#include <string>
#include <vector>

#include "common/DownloadAssets/DownloadAssets.h"
#include "common/utils/Utils.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

class DownloadActivityUpdate : public engine::Ref, public DownloadAssetsDelegateProtocol {
public:
    static constexpr const char* kArchive = "official_resource20_60.zip";
    static constexpr const char* kBand = "21-60";

    static DownloadActivityUpdate* shareDownloadActivityUpdate();
    // Drops the object and its downloader (tests start clean).
    static void purgeDownloadActivityUpdate();
    ~DownloadActivityUpdate() override;

    // Downloads the archive; the address text is not used, the archive is
    // always the download address followed by "/gifts/" and kArchive.
    void update(engine::Node* scene, Utils::SelCallFuncO completion, engine::Ref* progressTarget,
                Utils::SelCallFuncO progressHandler, bool wholeArchive, const std::string& address);
    // List mode: reads the first pending name (a list file) from the save
    // folder and fetches each file it names that is missing.
    void checkFile(engine::Node* target, Utils::SelCallFuncO completion, bool wholeArchive);
    // The list file to fetch first, as the only pending name.
    void pushFisrtResFile(const std::string& name);
    void setSelector(engine::Node* target, Utils::SelCallFuncO completion);

    void onInit() override;
    void onProgress(ProgressMessage* message) override;
    void onSuccess() override;
    void onError(int errorCode) override;
    // The error box: 0 ends the application, anything else resumes the download.
    void tipsHandler(engine::Ref* button);

    const std::vector<std::string>& getPendingFiles() const { return m_vecPendingFiles; }
    DownloadAssets* getDownloader() const { return m_pDownloader.get(); }
    bool isResuming() const { return m_bResume; }

private:
    DownloadActivityUpdate();
    void DownloadCheckFile();
    void download(const std::string& name);

    engine::Node* m_pScene = nullptr;
    Utils::SelCallFuncO m_pCompletion = nullptr;
    engine::Ref* m_pProgressTarget = nullptr;
    Utils::SelCallFuncO m_pProgressHandler = nullptr;
    engine::Node* m_pCheckTarget = nullptr;
    Utils::SelCallFuncO m_pCheckCompletion = nullptr;
    std::string m_strAddress;
    std::unique_ptr<DownloadAssets> m_pDownloader;
    bool m_bResume = false;
    bool m_bWholeArchive = false;
    std::vector<std::string> m_vecPendingFiles;
};
