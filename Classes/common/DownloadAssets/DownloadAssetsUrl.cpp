/*
 * Asks the update service for the download address, current version and update sizes, stores the
 * answer through Utils and then calls the caller back. The factory records the caller and its
 * completion, getUrlPath sends one GET request, and onHttpRequestCompleted handles the result.
 * Between those two steps m_pHeldTarget holds a reference to the caller, so the node outlives the
 * wait. A missing host or an unusable answer leads to a box whose button ends the application,
 * while exceptions go to MyAssert.
 */
#include "common/DownloadAssets/DownloadAssetsUrl.h"

#include <json/json.h>

#include <new>

#include "common/DownloadAssets/DownloadTips.h"
#include "common/utils/LanguageConfig.h"
#include "common/utils/MyAssert.h"
#include "data/StaticVariable.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "net/ServiceSettings.h"
#include "net/WebQuery.h"

namespace {

constexpr const char* kSource = "Classes/common/DownloadAssets/DownloadAssetsUrl";
constexpr const char* kPath = "/portalgate/cgi-bin/resourcesUrl.qz?";
constexpr const char* kPlatformClass = "com/vkrm/platform/VkPlatform";

} // namespace

DownloadAssetsUrl* DownloadAssetsUrl::createDownloadAssetsManager(engine::Node* caller,
                                                                  Utils::SelCallFuncO completion) {
    // Creation just records the two values. Nothing is sent until getUrlPath is called on the
    // result.
    return engine::adoptCreated(new (std::nothrow) DownloadAssetsUrl, [&](DownloadAssetsUrl* query) {
        query->initData(caller, completion);
        return true;
    });
}

bool DownloadAssetsUrl::initData(engine::Node* caller, Utils::SelCallFuncO completion) {
    // This is a bare pointer that takes no reference, so the caller must still be alive when
    // getUrlPath runs.
    m_pTarget = caller;
    m_pCompletion = completion;
    return true;
}

DownloadAssetsUrl::~DownloadAssetsUrl() = default;

void DownloadAssetsUrl::getUrlPath() {
    try {
        using namespace webquery;
        const ServiceSettings& settings = ServiceSettings::get();
        const std::string version = Utils::getCurrentAssetsVersionCode();
        const int channel = Utils::getChannelId();
        // The key is inserted as given while the other values go through queryValue here, so
        // whoever passes a real key must apply queryValue first.
        auto pathWith = [&](const std::string& key) {
            return kPath + query({{"openId", queryValue(settings.openId)},
                                  {"openKey", key},
                                  {"channelid", queryValue(channel)},
                                  {"version", queryValue(version)}});
        };
        const std::string url = serviceUrl(settings.updateServiceHost, UPDATE_SERVICE_PORT,
                                           pathWith(queryValue(settings.openKey)));
        // The caller identity stays out of the log.
        engine::log("DownloadUrl:%s",
                    serviceUrl(settings.updateServiceHost, UPDATE_SERVICE_PORT, pathWith("")).c_str());
        // This test comes before the caller is held. Returning here therefore leaves no reference
        // waiting for an answer that would never come.
        if (settings.updateServiceHost.empty()) {
            engine::errorLog("DownloadAssetsUrl: no update-service host is set");
            showInterrupt();
            return;
        }
        auto request = engine::RefPtr<engine::HttpRequest>::adopt(new engine::HttpRequest);
        request->setUrl(url);
        request->setRequestType(engine::HttpRequest::Type::Get);
        // The callback tests the same limit again before it parses anything.
        request->setMaxResponseSize(kMaxReplyBytes);
        request->setResponseCallback(this, &DownloadAssetsUrl::onHttpRequestCompleted);
        // The hold must be in place before send, because the answer arrives later through a
        // callback that uses the node. A hold left by an earlier call is kept.
        if (!m_pHeldTarget)
            m_pHeldTarget = m_pTarget;
        engine::HttpClient* client = engine::HttpClient::getInstance();
        client->setTimeoutForConnect(15);
        client->setTimeoutForRead(15);
        client->send(request.get());
    } catch (...) {
        MyAssert(kSource, __LINE__, "getUrlPath", "FALSE", "");
    }
}

void DownloadAssetsUrl::onHttpRequestCompleted(engine::HttpClient* /*client*/,
                                               engine::HttpResponse* response) {
    // The catch below keeps exceptions from travelling into the HTTP client that makes this call.
    try {
        // The caller goes back to its owner's keeping once the answer is in.
        engine::Node* caller = m_pTarget;
        // Moving the hold into a local empties the member at once, so a completion that starts
        // another query can take a new hold. The local drops its reference on each way out of the
        // block, early return and exception included. That release may also end this object, which
        // the caller keeps, so no member may be used after the block.
        const engine::RefPtr<engine::Node> releaseCaller = std::move(m_pHeldTarget);

        Json::Value root;
        // The order matters: the null test guards the calls after it, and the size test keeps an
        // oversized body away from the parser. A body of 65536 bytes still passes, one of 65537
        // does not.
        if (!response || !response->isSucceeded() || response->getResponseData().size() > kMaxReplyBytes ||
            !webquery::parseAnswer(response->getResponseData(), root) || webquery::intOf(root, "ret") != 0) {
            // The tests are repeated to choose the log line; the player sees the same box in each
            // case. A readable reply with ret 7 is logged as refused, while one of 70000 bytes
            // goes to the last branch without being parsed.
            if (!response || !response->isSucceeded())
                engine::logAt(engine::LogLevel::Warning,
                              "update query: the update service did not answer (%ld, %s)",
                              response ? response->getResponseCode() : 0L,
                              response ? response->getErrorText().c_str() : "no response");
            else if (response->getResponseData().size() <= kMaxReplyBytes &&
                     webquery::parseAnswer(response->getResponseData(), root))
                engine::logAt(engine::LogLevel::Warning,
                              "update query: the update service refused it (ret %d)",
                              webquery::intOf(root, "ret"));
            else
                engine::logAt(engine::LogLevel::Warning,
                              "update query: the update service's answer is not a reply the client reads "
                              "(%zu bytes)",
                              response->getResponseData().size());
            showInterrupt();
            return;
        }
        const std::string address = webquery::textOf(root, "address");
        const std::string version = webquery::textOf(root, "version");
        const std::string sizes = webquery::textOf(root, "size");
        // The three values are stored before the completion runs, so it can already read them from
        // Utils.
        Utils::setDownloadPath(address);
        engine::log("Downloadaddress:%s", address.c_str());
        Utils::setWebVersion(version);
        engine::log("version:%s", version.c_str());
        Utils::setUpdateSize(sizes);
        engine::log("strUpdateSize:%s", sizes.c_str());
        if (caller && m_pCompletion)
            (caller->*m_pCompletion)(nullptr);
        // This follows the completion, so code the completion runs directly still sees the
        // previous server number. Nothing from here on touches a member of this object.
        const int newest = webquery::intOf(root, "maxServerID");
        StaticVariable::s_nNewestServerID = newest;
        // The signature "(I)V" stands for one Java int and no result, so the argument has to
        // remain an int.
        engine::jni::callVoid(engine::jni::findStaticMethod(kPlatformClass, "setNewServerID", "(I)V"),
                              newest);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onHttpRequestCompleted", "FALSE", "");
    }
}

void DownloadAssetsUrl::showInterrupt() {
    onRequestError(LanguageConfig::sharedConfig()->getPath("LANGUAGE_CHECK_ASSETS_UPDATE_INTERRUPT"));
}

void DownloadAssetsUrl::onRequestError(const std::string& text) {
    // Confirm and cancel share one handler and one object holding 0, so either way of answering
    // the box ends the application. With a null m_pTarget, show logs an error and no box appears.
    DownloadTipsBox box;
    box.kind = DownloadTipsBox::kOneButton;
    box.text = text;
    box.target = this;
    box.confirm = DownloadTips::handler(&DownloadAssetsUrl::tipsHandler);
    box.confirmObject = engine::Integer::create(0);
    box.cancel = box.confirm;
    box.cancelObject = box.confirmObject;
    DownloadTips::show(m_pTarget, box);
}

void DownloadAssetsUrl::tipsHandler(engine::Ref* button) {
    // The cast gives null for a null argument or another type, and both are then ignored.
    auto* value = dynamic_cast<engine::Integer*>(button);
    if (value && value->getValue() == 0)
        engine::Director::getInstance()->end();
}
