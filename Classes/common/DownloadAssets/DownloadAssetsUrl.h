#pragma once
// The update-address query: asks the update service where the update files
// lie, which resource version is current and how large each update is, keeps
// the answer for the update manager and calls its caller back. A service that
// cannot be reached or refuses leaves the player a box that ends the
// application.
#include <string>

#include "common/utils/Utils.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Node;
} // namespace engine

class DownloadAssetsUrl : public engine::Ref {
public:
    // The update service's port when its host setting names none.
    static constexpr int UPDATE_SERVICE_PORT = 9080;
    // Answers are a few hundred bytes; larger ones are refused.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    // Auto-released; the caller keeps it while the query runs.
    static DownloadAssetsUrl* createDownloadAssetsManager(engine::Node* caller,
                                                          Utils::SelCallFuncO completion);
    bool initData(engine::Node* caller, Utils::SelCallFuncO completion);
    ~DownloadAssetsUrl() override;

    // Sends the query; the caller is held until the answer has been handled.
    void getUrlPath();
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // The one-button box with the text, on the caller.
    void onRequestError(const std::string& text);
    // An integer object 0 ends the application; other values do nothing.
    void tipsHandler(engine::Ref* button);

private:
    DownloadAssetsUrl() = default;
    void showInterrupt();

    engine::Node* m_pTarget = nullptr;
    Utils::SelCallFuncO m_pCompletion = nullptr;
    // The caller while the query runs: the caller keeps this object, so it is
    // held only from the sending to the answer.
    engine::RefPtr<engine::Node> m_pHeldTarget;
};
