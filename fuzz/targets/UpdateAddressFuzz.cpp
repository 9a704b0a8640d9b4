// The update-address reply: arbitrary bytes as the body of a successful HTTP
// answer. An accepted reply calls the completion once and shows no box; a
// refused one shows the interrupt box, calls no completion and keeps nothing
// (address, version and sizes stay as they were).
#include <string>
#include <vector>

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

namespace {

class Caller : public engine::Node {
public:
    void done(engine::Ref*) { ++completions; }
    int completions = 0;
};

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
    engine::AutoreleasePool::instance().drain();
    return held;
}
