// The update-address reply: arbitrary bytes as the body of a successful HTTP
// answer. An accepted reply calls the completion once and shows no box; a
// refused one shows the interrupt box, calls no completion and keeps nothing
// (address, version and sizes stay as they were). An accepted reply then goes
// through the update manager's version check and archive-name step: a version
// taken as newer reads as dotted numbers, and so does the next archive's.
#include <string>
#include <vector>

#include "common/DownloadAssets/DownloadAssetsManager.h"
#include "common/DownloadAssets/DownloadAssetsUrl.h"
#include "common/DownloadAssets/DownloadTips.h"
#include "common/utils/Utils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Node.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

namespace {

class Caller : public engine::Node {
public:
    void done(engine::Ref*) { ++completions; }
    int completions = 0;
};

// The manager's version check and next archive, as the check scene runs them
// after an accepted reply.
bool checkedByTheManager() {
    static const bool saveFolderSet = [] {
        // The manager makes its save folder at construction: keep it in the scratch folder.
        Utils::m_strSDcardPath = harness::ScratchFolder::get().path();
        Utils::m_strPackageName = "fuzz";
        return true;
    }();
    (void)saveFolderSet;
    DownloadAssetsManager* manager = DownloadAssetsManager::shareDownloadAssetsManager();
    std::vector<int> numbers;
    const bool readable = Utils::readVersion(Utils::getWebVersion(), numbers);
    if (!manager->checkUpdate()) {
        manager->getDownLoadVersion();
        return true;
    }
    if (!readable)
        return fuzz::failed("the unreadable version \"%s\" was taken as newer",
                            Utils::getWebVersion().c_str());
    const DownloadAssetsManager::UpdateKind kind = manager->getUpdateType();
    if (kind < DownloadAssetsManager::kNone || kind > DownloadAssetsManager::kInstaller)
        return fuzz::failed("update kind %d", static_cast<int>(kind));
    const std::string next = manager->getDownLoadVersion();
    if (!next.empty() && !Utils::readVersion(next, numbers))
        return fuzz::failed("the next archive's version \"%s\" is not a version", next.c_str());
    return true;
}

} // namespace

FUZZ_TARGET(updateaddress) {
    static engine::LogCapture quiet;
    quiet.clear();
    static int boxes = 0;
    static const bool presenterSet = [] {
        DownloadTips::setPresenter([](engine::Node*, const DownloadTipsBox&) {
            ++boxes;
            return true;
        });
        return true;
    }();
    (void)presenterSet;
    boxes = 0;
    Utils::setDownloadPath("before");
    Utils::setWebVersion("before");
    Utils::setUpdateSize("before");

    engine::RefPtr<Caller> caller(new Caller);
    caller->release();
    engine::RefPtr<DownloadAssetsUrl> query(DownloadAssetsUrl::createDownloadAssetsManager(
        caller.get(), static_cast<Utils::SelCallFuncO>(&Caller::done)));
    engine::RefPtr<engine::HttpRequest> request(new engine::HttpRequest);
    request->release();
    engine::RefPtr<engine::HttpResponse> response(new engine::HttpResponse(
        request.get(), true, 200, std::vector<char>(data, data + size), std::string()));
    response->release();
    query->onHttpRequestCompleted(nullptr, response.get());

    bool held = true;
    if (caller->completions + boxes != 1)
        held = fuzz::failed("%d completions and %d boxes for one reply", caller->completions, boxes);
    else if (boxes == 1 && (Utils::getDownloadPath() != "before" || Utils::getWebVersion() != "before" ||
                            Utils::getUpdateSize() != "before"))
        held = fuzz::failed("a refused reply changed what was kept");
    else if (caller->completions == 1)
        held = checkedByTheManager();
    engine::AutoreleasePool::instance().drain();
    return held;
}
