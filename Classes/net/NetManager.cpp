/*
 * One shared manager connects the game-server socket, the web services and the screens. The
 * server-list answer fills the account globals and the list of servers; the selected id, or a duel
 * address that overrides it, determines what getSelectServerIP gives. When the socket reports a
 * connection, onEvent leads to either the ordinary login or the role login. Payment orders take
 * their own path: the amount is remembered, the order is asked for, and the outcome is raised as
 * an event. Web results reach the screens through such events, not through return values.
 */
#include "net/NetManager.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "Packets/CGFangChenMi.h"
#include "Packets/Login/TOS/CGLogin.h"
#include "Packets/Login/TOS/CGRoleLogin.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/ModalDialog.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"
#include "net/ServiceSettings.h"
#include "net/WebQuery.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"

using namespace webquery;

namespace {

constexpr const char* kSource = "Classes/net/NetManager";

// A tag travels with its request and is read back from the response.
// onHttpRequestCompletedForMYRegisterOrLogin chooses the handler by it and ignores a tag it does
// not know, so a new request sent there needs a branch as well.
constexpr const char* kServerListTag = "ZelqNameAndServerList";
constexpr const char* kClientLogTag = "ZelqPlayerUpdateGame";
constexpr const char* kPaymentOrderTag = "YeepayOrderId";
constexpr const char* kRegisterTag = "myRegister";
constexpr const char* kUserRegisterTag = "user_myRegister";
constexpr const char* kOwnLoginTag = "myLogin";

// Callback events raised here.
constexpr Events::CallbackEventID kServerListAnswered = 347;
constexpr Events::CallbackEventID kPaymentOrderAnswered = 473;
constexpr Events::CallbackEventID kRegisterAnswered = 471;
constexpr Events::CallbackEventID kOwnLoginAnswered = 472;

// Tip kinds of the login screen's and the HUD's onShow_Tip.
constexpr int kTipNone = 0;
constexpr int kTipReconnecting = 1;
constexpr int kTipConnectionLost = 2;

// Holds a reference of its own, taken in getInstance and given up in purgeSharedNetManager.
NetManager* s_pNetManager = nullptr;

// The running scene's root layer: the login scene or the game scene.
engine::Node* currentScene() {
    // Null when no scene is running or the running one has no child with this tag. The two helpers
    // below accept that null, because a dynamic_cast of null gives null.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running ? running->getChildByTag(GAME_SCENE_TAG) : nullptr;
}

LoginLogic* loginLogicOf(engine::Node* scene) {
    auto* login = dynamic_cast<LoginGameScene*>(scene);
    return login ? login->getLoginLogic() : nullptr;
}

// Stops with null at the first missing link. Null therefore does not prove that the game scene is
// absent, which is why onEvent tests for GameScene separately.
UIMainLogic* hudLogicOf(engine::Node* scene) {
    auto* game = dynamic_cast<GameScene*>(scene);
    UIMain_0316* hud = game ? game->getUIMain() : nullptr;
    return hud ? hud->getUIMainLogic() : nullptr;
}

// The largest answers taken: the server list may be long; the client log's
// answer is never read and the payment order's is a few fields.
constexpr std::size_t kServerListMaxBytes = 4 * 1024 * 1024;
constexpr std::size_t kClientLogMaxBytes = 4 * 1024;
constexpr std::size_t kPaymentOrderMaxBytes = 64 * 1024;

// The answer arrives through `handler`; with a null one no callback is set and `target` goes
// unused. `timeout` applies to connecting and to reading separately, so 15 allows that much for
// each of them, not for both together.
void sendHttp(const std::string& url, bool post, const char* tag, int timeout, std::size_t maxBytes,
              NetManager* target, void (NetManager::*handler)(engine::HttpClient*, engine::HttpResponse*)) {
    // The adopted reference ends with this function, so the request lives on only through
    // references held elsewhere.
    auto request = engine::RefPtr<engine::HttpRequest>::adopt(new engine::HttpRequest);
    request->setUrl(url);
    request->setMaxResponseSize(maxBytes);
    request->setRequestType(post ? engine::HttpRequest::Type::Post : engine::HttpRequest::Type::Get);
    // The parameters already sit in the URL's query, so a POST goes out with an empty body.
    if (post)
        request->setRequestData("", 0);
    request->setTag(tag);
    if (handler)
        request->setResponseCallback(target, handler);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // Timeouts are set on the shared client, not on the request. Each send sets them anew, because
    // the previous call may have left quite another value: gameCount uses 1, a payment order 15.
    client->setTimeoutForConnect(timeout);
    client->setTimeoutForRead(timeout);
    client->send(request.get());
}

} // namespace

NetManager* NetManager::create() {
    return engine::adoptCreated(new (std::nothrow) NetManager,
                                [](NetManager* manager) { return manager->init(); });
}

NetManager* NetManager::getInstance() {
    // If create() gives null, nothing is retained and the next call tries again, so callers have
    // to expect null.
    if (!s_pNetManager) {
        s_pNetManager = create();
        engine::retainIf(s_pNetManager);
    }
    return s_pNetManager;
}

void NetManager::purgeSharedNetManager() {
    NetManager* manager = s_pNetManager;
    // Cleared before the release: if the destructor runs now, a call to getInstance from within it
    // cannot get the object that is being destroyed.
    s_pNetManager = nullptr;
    engine::releaseIf(manager);
}

NetManager::~NetManager() {
    // The event bus keeps no reference to its listeners.
    Events::EventInterface::DelCallbackEventByObject(this);
    if (m_arrServerList)
        m_arrServerList->removeAllObjects();
}

// Listeners are registered last, once both singletons are in hand, so an init that returns false
// has put no callback to this object on the event bus.
bool NetManager::init() {
    m_arrServerList.reset(engine::Array::create());
    // The hosts come from the package's service settings, never from a file
    // the client writes or downloads.
    const ServiceSettings& services = ServiceSettings::get();
    m_strWebServiceHost = services.webServiceHost;
    m_strPaymentHost = services.paymentHost;
    CCNetDataCenter* dataCenter = CCNetDataCenter::getInstance();
    if (!dataCenter)
        return false;
    m_pNetDataCenter.reset(dataCenter);
    SocketClient* socketClient = SocketClient::getInstance();
    if (!socketClient)
        return false;
    m_pSocketClient.reset(socketClient);
    // The cast turns the method pointer into the bus's common handler type. It holds only while
    // the object registered beside it is a NetManager, as `this` is here. All three events share
    // the handler, which tells them apart by id.
    const auto handler = static_cast<Events::EVENT_EXE>(&NetManager::onEvent);
    Events::EventInterface::PushCallbackEvent(Events::CE_NET_CONN_SUCCEED_LOGIN, this, handler);
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_CONNECTCOUNTDOWN_SHOW, this, handler);
    Events::EventInterface::PushCallbackEvent(Events::CE_NET_WHETHER_RECONNECTION, this, handler);
    return true;
}

// ---- The game-server connection ----

void NetManager::sendData(NetData* data) {
    // Dropped data is not reported: null, failed or empty data and a missing socket client all
    // return quietly.
    if (!data || data->isFailed() || !m_pSocketClient)
        return;
    const int length = data->getDataLength();
    const char* frame = data->getData();
    if (!frame || length <= 0)
        return;
    m_pSocketClient->addDataSendQueue(frame, length);
}

void NetManager::startConnServerThread() {
    if (m_pSocketClient)
        m_pSocketClient->beginConnServer();
}

void NetManager::InitConnectServer() {
    if (m_pSocketClient)
        m_pSocketClient->InitConnectServer();
}

void NetManager::closeSocket() {
    // m_pSocketClient keeps pointing to the client afterwards, so the connection methods above can
    // still be called.
    if (m_pSocketClient)
        m_pSocketClient->Release();
}

// ---- The server list ----

ServerItem* NetManager::getSelectServerInfo() {
    // The first entry with the selected id wins if the list holds that id twice. The item is owned
    // by the list, and the next answer that arrives empties that list, so a caller that keeps the
    // pointer longer needs its own reference.
    if (!m_arrServerList)
        return nullptr;
    for (engine::Ref* object : m_arrServerList->data()) {
        auto* item = dynamic_cast<ServerItem*>(object);
        if (item && item->serverId == m_nSelectServerID)
            return item;
    }
    return nullptr;
}

std::string NetManager::getSelectServerName() {
    ServerItem* item = getSelectServerInfo();
    return item ? item->serverName : std::string();
}

void NetManager::setSelectServerID(int serverId) {
    // Choosing a server also ends a duel detour; otherwise getSelectServerIP would go on returning
    // the duel address instead of the new choice.
    m_nSelectServerID = serverId;
    clearTeamServerDuel();
}

void NetManager::clearTeamServerDuel() {
    // All duel state goes together. With the address empty, getSelectServerIP falls back to the
    // listed server, and with the stage at 0, onConnected takes the ordinary login. The ids and
    // texts cleared here are the ones sendRoleLogin sends, so this must not run between setting up
    // a duel and its role login.
    m_strTeamServerDuelIP.clear();
    DataManager* state = DataManager::getInstance();
    state->kuaFuFlag = 0;
    state->kuaFuHost.clear();
    state->kuaFuPort = 0;
    state->kuaFuText1.clear();
    state->kuaFuText2.clear();
    state->kuaFuText3.clear();
    state->kuaFuText4.clear();
    state->kuaFuValue1 = 0;
    state->kuaFuValue2 = 0;
    state->kuaFuValue3 = 0;
    state->setTeamServerDuelInto(0);
}

bool NetManager::acceptsTeamServerDuelAddress(const std::string& host, int port) {
    // The range check on the port and the 255-byte limit on the host come before the character
    // test. That test has no colon among its characters, so IPv6 literals and "host:port" texts
    // are refused; the port has to come separately.
    if (host.empty() || host.size() > 255 || port < 1 || port > 65535)
        return false;
    for (char c : host) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '.' && c != '-' && c != '_')
            return false;
    }
    const ServiceSettings& settings = ServiceSettings::get();
    // Without a configured list, every host that passed the tests above is accepted; a list that
    // is present but empty accepts none. The comparison is exact, so "Duel1" does not match a
    // listed "duel1".
    if (!settings.duelHostsListed)
        return true;
    for (const std::string& listed : settings.duelHosts)
        if (listed == host)
            return true;
    return false;
}

std::string NetManager::getSelectServerIP() {
    // While a duel address is set, it wins over the selected server. An empty result means that
    // there is no duel address and that the selected server is not in the list or has no address.
    if (!m_strTeamServerDuelIP.empty())
        return m_strTeamServerDuelIP;
    ServerItem* item = getSelectServerInfo();
    return item ? item->serverIp : std::string();
}

std::string NetManager::getServerAreaNameWithID(int areaId) {
    bool found = false;
    int lowest = 0;
    int highest = 0;
    if (m_arrServerList) {
        for (engine::Ref* object : m_arrServerList->data()) {
            auto* item = dynamic_cast<ServerItem*>(object);
            if (!item || item->areaId != areaId)
                continue;
            // `!found` makes the first match set both bounds, so the starting zeros never count.
            // Ids 15, 12 and 19 in the area end with lowest 12 and highest 19.
            if (!found || item->serverId < lowest)
                lowest = item->serverId;
            if (!found || item->serverId > highest)
                highest = item->serverId;
            found = true;
        }
    }
    if (!found)
        return std::string();
    // Equal bounds mean one server id, shown by the text with a single number; otherwise the text
    // takes both ends of the range. Ids missing in between are not shown.
    if (lowest == highest)
        return Language::GetText(100272, "%d", lowest);
    return Language::GetText(100273, "%d%d", lowest, highest);
}

// ---- Web-service requests ----

void NetManager::getZelqNameAndServerList() {
    try {
        if (m_strWebServiceHost.empty()) {
            // The flag describes the latest attempt, so an earlier success must not remain visible
            // here.
            m_bServerListRead = false;
            engine::logAt(engine::LogLevel::Warning,
                          "server list: no web-service host is set, the server list is not asked for");
            // The same event as for a real answer is raised, so that listeners waiting for the
            // list hear of this case too.
            Events::EVENTPARAM param;
            // Static storage keeps the pointer in the event valid after this method returns. The
            // cast only removes const to suit the parameter's type; listeners must not write to
            // the text.
            static const char kNoHost[] = "no web-service host";
            param.pParam[2] = const_cast<char*>(kNoHost);
            Events::EventInterface::ExecuteCallbackEvent(kServerListAnswered, &param);
            return;
        }
        const int channel = Utils::getChannelId();
        std::string param3;
        std::string param4;
        // Channel 1044 with zelqAccount set sends "zelq" and pf_wexo_MID; channel 1034 with it
        // unset sends "ol" and an empty param4. Channel 1021 sends pf_wexo_pf as param3, and a
        // channel not named here leaves both empty.
        switch (channel) {
        case 1011:
        case 1033:
        case 1034:
        case 1042:
        case 1043:
        case 1044:
        case 1045:
        case 1046:
        case 1047:
            param3 = DataManager::getInstance()->zelqAccount ? "zelq" : "ol";
            if (channel >= 1042)
                param4 = pf_wexo_MID;
            break;
        case 1021:
            param3 = pf_wexo_pf;
            break;
        default:
            break;
        }
        // The session id sent here is replaced when an answer brings a new token, so the next
        // request carries the newer one.
        const std::string path = "/portalgate/cgi-bin/coming.qz?" +
                                 query({{"channelid", queryValue(channel)},
                                        {"param1", queryValue(pf_wexo_user)},
                                        {"param2", queryValue(pf_wexo_session_id)},
                                        {"param3", queryValue(param3)},
                                        {"param4", queryValue(param4)},
                                        {"version", queryValue(Utils::getCurrentAssetsVersionCode())}});
        sendHttp(serviceUrl(m_strWebServiceHost, WEB_SERVICE_PORT, path), true, kServerListTag,
                 m_nServerListTimeout, kServerListMaxBytes, this, &NetManager::onHttpRequestCompleted);
    } catch (...) {
        MyAssert(kSource, __LINE__, "getZelqNameAndServerList", "FALSE", "");
    }
}

void NetManager::gameCount(const std::string& type) {
    try {
        // Counting is best effort: without a host there is nothing to count at.
        if (m_strWebServiceHost.empty())
            return;
        const std::string path =
            "/portalgate/saveClientLog.do?" + query({{"type", queryValue(type)},
                                                     {"networktype", queryValue(Utils::getNetWorkType())},
                                                     {"platform", "android"},
                                                     {"channelid", queryValue(Utils::getChannelId())}});
        // No handler is passed, so neither success nor failure of the count reaches the game.
        sendHttp(serviceUrl(m_strWebServiceHost, WEB_SERVICE_PORT, path), false, kClientLogTag, 1,
                 kClientLogMaxBytes, this, nullptr);
    } catch (...) {
        MyAssert(kSource, __LINE__, "gameCount", "FALSE", "");
    }
}

void NetManager::YeepayOrderId(int amount, int type) {
    try {
        // Stored before the branch because sendOrderID takes no arguments and reads both back.
        // finishPaymentOrder later resets them along with the pending flag.
        setRechageNum(amount);
        setRechageType(type);
        m_bOrderPending = true;
        // Three channels hand the purchase to a Utils call of their own; all others ask the
        // payment host for an order.
        switch (Utils::getChannelId()) {
        case 1002:
        case 1020:
            Utils::RechargePlafrom(amount);
            break;
        case 1011:
            Utils::OstravelPay("");
            break;
        default:
            sendOrderID();
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "YeepayOrderId", "FALSE", "");
    }
}

void NetManager::sendOrderID() {
    try {
        if (m_strPaymentHost.empty()) {
            engine::log("NetManager: no payment host set, the payment order is not sent");
            // Ends the order as a refusal on the usual path, so the remembered amount is cleared
            // and listeners still get their event.
            finishPaymentOrder(false, 0, std::string());
            return;
        }
        const int channel = Utils::getChannelId();
        // Channel 1022 sends platformid 1001 and its own number as paychannelid. Channel 10001
        // sends platformid 10000 and "YeePay" for type 0 or "IappPay" for another type. The
        // boundary value 10000 counts as low.
        const bool lowChannel = channel <= 10000;
        const std::string payChannel =
            lowChannel ? std::to_string(channel) : (getRechageType() != 0 ? "IappPay" : "YeePay");
        const std::string path =
            "/fahuo/YeePayOrderRequest.yp?" + query({{"platformid", queryValue(lowChannel ? 1001 : 10000)},
                                                     {"serverid", queryValue(platform_serverid)},
                                                     {"accountid", queryValue(Utils::getLognName())},
                                                     {"merchantid", queryValue(channel)},
                                                     {"money", queryValue(getRechageNum())},
                                                     {"paychannelid", queryValue(payChannel)}});
        sendHttp(serviceUrl(m_strPaymentHost, PAYMENT_PORT, path), false, kPaymentOrderTag, 15,
                 kPaymentOrderMaxBytes, this, &NetManager::onHttpRequestCompletedForMYRegisterOrLogin);
    } catch (...) {
        MyAssert(kSource, __LINE__, "sendOrderID", "FALSE", "");
    }
}

// Appends to m_arrServerList, so the caller has to empty it first. Returns true only when at least
// one server is listed; `status` and `bytes` serve the log lines alone.
bool NetManager::readServerList(const Json::Value& root, long status, std::size_t bytes) {
    // Only an object with a numeric id, and an address text when it has
    // one, is a server of the list; the others are counted, not listed, so
    // that a list of junk says so once.
    const Json::Value* list = member(root, "list");
    if (!list || !list->isArray()) {
        engine::logAt(engine::LogLevel::Warning,
                      "server list: the web service's answer holds no list of servers (\"list\" is %s; "
                      "status %ld, %zu bytes)",
                      !list ? "missing" : "not a list", status, bytes);
        return false;
    }
    std::size_t skipped = 0;
    for (const Json::Value& entry : *list) {
        const Json::Value* id = member(entry, "serverId");
        const Json::Value* address = member(entry, "serverIp");
        // An entry whose serverId is the text "7" is skipped, while one with the number 7 and no
        // serverIp at all is kept.
        if (!entry.isObject() || !id || !id->isInt() || (address && !address->isString())) {
            ++skipped;
            continue;
        }
        ServerItem* item = ServerItem::create();
        if (!item)
            continue;
        item->roleCount = intOf(entry, "roleCount");
        item->serverId = intOf(entry, "serverId");
        item->serverIp = textOf(entry, "serverIp");
        item->serverName = textOf(entry, "serverName");
        item->serverStatus = intOf(entry, "serverStatus");
        item->serverType = intOf(entry, "serverType");
        item->areaId = intOf(entry, "areaId");
        item->headImg = intOf(entry, "headImg");
        item->name = textOf(entry, "name");
        m_arrServerList->addObject(item);
    }
    // Tested before the skipped entries are reported, so five bad entries out of five give this
    // one warning and not a second. An empty array ends here too.
    if (m_arrServerList->count() == 0) {
        engine::logAt(engine::LogLevel::Warning,
                      "server list: the web service's answer lists no server the client can enter (%u "
                      "entries; status %ld, %zu bytes)",
                      list->size(), status, bytes);
        return false;
    }
    if (skipped > 0)
        engine::logAt(engine::LogLevel::Warning,
                      "server list: %zu of %u entries are not a server with a numeric id, left out", skipped,
                      list->size());
    return true;
}

void NetManager::onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    try {
        const bool succeeded = response && response->isSucceeded();
        const long status = response ? response->getResponseCode() : 0;
        const std::string errorText = response ? response->getErrorText() : std::string();
        // Cleared before anything can fail, and set again only from the result of readServerList.
        m_bServerListRead = false;
        if (succeeded) {
            // The answer carries the access token and the user id, so only
            // its shape goes to the log.
            const std::vector<char>& body = response->getResponseData();
            // The old list is dropped only when an answer has arrived. After a failed request its
            // entries remain although m_bServerListRead is false, so a filled list alone does not
            // show that the latest request worked.
            m_arrServerList->removeAllObjects();
            Json::Value root;
            if (!parseAnswer(body, root)) {
                engine::logAt(engine::LogLevel::Warning,
                              "server list: the web service's answer is not a reply the client reads "
                              "(status %ld, %zu bytes)",
                              status, body.size());
            } else if (const Json::Value* ret = member(root, "ret"); ret && !ret->isInt()) {
                // Only a "ret" that is present and not an integer ends here; an answer without one
                // goes on to the next test.
                engine::logAt(
                    engine::LogLevel::Warning,
                    "server list: the web service's answer is not a reply the client reads (\"ret\" "
                    "is not a number; status %ld, %zu bytes)",
                    status, body.size());
            } else if (const int ret = intOf(root, "ret")) {
                // A refusal ends before any account global is written, so the user id and token of
                // an earlier answer stay in place.
                engine::logAt(
                    engine::LogLevel::Warning,
                    "server list: the web service refused the query (ret %d, status %ld, %zu bytes)", ret,
                    status, body.size());
            } else {
                m_strNickName = textOf(root, "nickname");
                m_nLastServerID = intOf(root, "last_server_id");
                engine::log("onHttpRequestCompleted_nickname:%s_lastServerId:%d", m_strNickName.c_str(),
                            m_nLastServerID);

                DataManager* state = DataManager::getInstance();
                // State 2 is kept whatever the answer says, while the title and text below are
                // replaced each time.
                if (state->loginNoticeState != 2)
                    state->loginNoticeState = intOf(root, "isnotice");
                state->loginNoticeTitle = textOf(root, "logintitle");
                state->loginNoticeContent = textOf(root, "logincontent");

                // A one-character token is the service's way of sending none.
                const std::string token = textOf(root, "accesstoken");
                if (token.size() > 1) {
                    // Kept in the global, from which the next list request and sendLogin take it,
                    // and handed to Utils as well.
                    pf_wexo_session_id = token;
                    Utils::setOLAccessToken(token);
                }
                // Unlike the token, the user id is taken as it comes and replaces the old one;
                // sendLogin sends it to the game server.
                pf_wexo_user = textOf(root, "userid");
                Utils::fangchengmi(pf_wexo_user);

                // Without a server one can enter, the reader says so in one line and the login stays on
                // the account page with its tip.
                m_bServerListRead = readServerList(root, status, body.size());

                engine::log("onHttpRequestCompleted status:%ld size:%zu servers:%zu", status, body.size(),
                            m_arrServerList->count());
            }
        } else {
            engine::logAt(engine::LogLevel::Warning,
                          "server list: the web service did not answer (status %ld, %s)", status,
                          errorText.c_str());
        }

        // Slot 0 tells only whether the HTTP request succeeded. It is 1 even for an unreadable or
        // refused answer, so listeners need m_bServerListRead to know whether there are servers to
        // show.
        Events::EVENTPARAM param;
        param.nParam1[0] = succeeded ? 1 : 0;
        param.nParam1[1] = static_cast<int32_t>(status);
        // Points into a local string that ends with this method, so a listener that wants the text
        // later has to copy it.
        param.pParam[2] = const_cast<char*>(errorText.c_str());
        Events::EventInterface::ExecuteCallbackEvent(kServerListAnswered, &param);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onHttpRequestCompleted", "FALSE", "");
    }
}

void NetManager::onHttpRequestCompletedForMYRegisterOrLogin(engine::HttpClient* /*client*/,
                                                            engine::HttpResponse* response) {
    try {
        if (!response || !response->getRequest())
            return;
        const std::string tag = response->getRequest()->getTag();
        // Both register tags are answered alike; only the login tag changes which event is raised
        // and which fields it carries.
        if (tag == kRegisterTag || tag == kUserRegisterTag || tag == kOwnLoginTag) {
            onOwnAccountAnswered(tag == kOwnLoginTag, response);
            return;
        }
        if (tag == kPaymentOrderTag)
            onPaymentOrderAnswered(response);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onHttpRequestCompletedForMYRegisterOrLogin", "FALSE", "");
    }
}

namespace {

// An order id the host may be handed: non-empty, at most 64 bytes, no
// control characters.
bool usableOrderId(const Json::Value& root) {
    const Json::Value* value = member(root, "orderID");
    if (!value || !value->isString())
        return false;
    const std::string id = value->asString();
    if (id.empty() || id.size() > 64)
        return false;
    return std::none_of(id.begin(), id.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20. The
        // cast keeps an id with UTF-8 text from being refused for that.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

} // namespace

void NetManager::onPaymentOrderAnswered(engine::HttpResponse* response) {
    // Only an answer that says so outright is an order: "ret" an integer 0
    // and a usable order id. Everything else, a failed request included, is
    // a refusal. The order id is never logged.
    Json::Value root;
    const bool read = response->isSucceeded() && parseAnswer(response->getResponseData(), root);
    // Points into `root`, which therefore has to stay alive and unchanged until the last use of
    // `ret` below.
    const Json::Value* ret = read ? member(root, "ret") : nullptr;
    // The type is checked as well as the value, so neither a "ret" holding the text "0" nor an
    // answer without "ret" counts as accepted.
    const bool accepted = ret && ret->isInt() && ret->asInt() == 0 && usableOrderId(root);
    // A refusal is said once, by its kind; the answer's texts stay out of the log.
    if (!response->isSucceeded()) {
        // Status 503 with an empty error text is logged as a refusal; a request that failed with
        // an error text, or with a status below 100, is logged as not answered.
        const std::string error = response->getErrorText();
        // A status of its own with nothing gone wrong on the way is the service's answer: a refusal.
        if (error.empty() && response->getResponseCode() >= 100)
            engine::logAt(engine::LogLevel::Warning,
                          "payment order: the payment service refused the order (status %ld)",
                          response->getResponseCode());
        else
            engine::logAt(engine::LogLevel::Warning,
                          "payment order: the payment service did not answer (status %ld%s%s)",
                          response->getResponseCode(), error.empty() ? "" : ", ", error.c_str());
    } else if (!read) {
        engine::logAt(
            engine::LogLevel::Warning,
            "payment order: the payment service's answer is not a reply the client reads (status %ld, "
            "%zu bytes)",
            response->getResponseCode(), response->getResponseData().size());
    } else if (!accepted) {
        // The text built for "ret" is a temporary whose c_str() stays valid until the end of this
        // full expression. Storing that pointer in a variable first would leave it dangling.
        engine::logAt(engine::LogLevel::Warning, "payment order: the payment service refused the order (%s)",
                      ret && ret->isInt() && ret->asInt() != 0
                          ? ("ret " + std::to_string(ret->asInt())).c_str()
                          : "no usable order id");
    }
    finishPaymentOrder(accepted, accepted ? intOf(root, "timestamp") : 0,
                       accepted ? textOf(root, "orderID") : std::string());
}

void NetManager::finishPaymentOrder(bool accepted, int stamp, const std::string& orderId) {
    // The amount is the chosen tier's price as remembered, never a value of
    // the answer; the choice is forgotten before the listeners run, so an
    // order is made once.
    const int amount = getRechageNum();
    setRechageNum(0);
    setRechageType(0);
    m_bOrderPending = false;
    Events::EVENTPARAM param;
    param.nParam1[0] = accepted ? 1 : 0;
    // Declared outside the branch so that the string is still alive when the listeners run. One
    // that needs it afterwards must take its own reference or a copy.
    engine::RefPtr<engine::String> order;
    // A refusal fills slot 0 alone, so listeners have to test that slot before reading the stamp,
    // the id or the amount.
    if (accepted) {
        order = engine::String::create(orderId);
        param.nParam1[1] = stamp;
        param.nParam1[3] = amount;
        param.pParam[2] = order.get();
    }
    Events::EventInterface::ExecuteCallbackEvent(kPaymentOrderAnswered, &param);
}

void NetManager::onOwnAccountAnswered(bool login, engine::HttpResponse* response) {
    // The answer carries a password: its texts reach only the event's
    // listeners, never the log. An answer that cannot be read is a refusal.
    Json::Value root;
    const bool read = response->isSucceeded() && parseAnswer(response->getResponseData(), root);
    const bool accepted = read && intOf(root, "ret") == 0;
    // Slot 1 carries the login name of a new account or the message of a refusal, and slot 2 the
    // new password. An accepted login sets neither, as there is nothing to pass on.
    std::string first =
        accepted ? (login ? std::string() : textOf(root, "loginname")) : textOf(root, "message");
    // Both strings are non-const because the event takes mutable pointers, and both are locals, so
    // the pointers are good only while the event runs. For an empty string, &first[0] points at
    // its terminator and reads as empty text.
    std::string second = accepted && !login ? textOf(root, "password") : std::string();
    Events::EVENTPARAM param;
    param.nParam1[0] = accepted ? 1 : 0;
    if (!accepted || !login)
        param.pParam[1] = &first[0];
    if (accepted && !login)
        param.pParam[2] = &second[0];
    Events::EventInterface::ExecuteCallbackEvent(login ? kOwnLoginAnswered : kRegisterAnswered, &param);
}

// ---- Connection events ----

int NetManager::onEvent(Events::EventInfo& info) {
    try {
        engine::Node* scene = nullptr;
        switch (info.eventID) {
        case Events::CE_UI_CONNECTCOUNTDOWN_SHOW:
            scene = currentScene();
            // The login screen is tried first; on the game scene the stage is set even when the
            // HUD is not there to show the tip.
            if (LoginLogic* login = loginLogicOf(scene)) {
                login->onShow_Tip(kTipReconnecting, "");
            } else if (dynamic_cast<GameScene*>(scene)) {
                m_nReconnectStage = 4;
                if (UIMainLogic* hud = hudLogicOf(scene))
                    hud->onShow_Tip(kTipReconnecting, "");
            }
            return 1;
        case Events::CE_NET_WHETHER_RECONNECTION:
            // The login screen answers a lost connection itself.
            if (UIMainLogic* hud = hudLogicOf(currentScene()))
                hud->onShow_Tip(kTipConnectionLost, "");
            return 1;
        case Events::CE_NET_CONN_SUCCEED_LOGIN:
            onConnected();
            return 1;
        default:
            // Reached only for an id that has no case above, so registering another event in init
            // also needs a case here. Result 3 marks that id as unhandled, while an exception
            // still returns 1.
            engine::checkLine(kSource, "onEvent", __LINE__);
            return 3;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "");
        return 1;
    }
}

void NetManager::onUnreadableAnswer(int id, int length) {
    constexpr int kLoginAnswerId = 10012;
    // Other unreadable answers are ignored, and so is this one when the connection is already
    // gone.
    if (id != kLoginAnswerId || !m_pSocketClient || !m_pSocketClient->isConnected())
        return;
    // Acts only while the login screen has an active modal dialog. In the game scene loginLogicOf
    // gives null, and the connection is left alone.
    LoginLogic* login = loginLogicOf(currentScene());
    if (!login || !login->getModalDialog() || !login->getModalDialog()->isActive())
        return;
    m_pSocketClient->abandonConnection("the answer to the login could not be read (" +
                                       std::to_string(length) + " bytes)");
}

void NetManager::onConnected() {
    // Stages 1 and 2 mean that this connection belongs to a duel: the role login goes out and the
    // tips and windows are left as they are. Any other stage, such as the 0 set by
    // clearTeamServerDuel, takes the ordinary login below.
    const int duel = DataManager::getInstance()->getTeamServerDuelInto();
    if (duel == 1 || duel == 2) {
        sendRoleLogin();
        return;
    }
    engine::Node* scene = currentScene();
    if (LoginLogic* login = loginLogicOf(scene)) {
        login->onShow_Tip(kTipNone, "");
    } else if (UIMainLogic* hud = hudLogicOf(scene)) {
        hud->onShow_Tip(kTipNone, "");
        UIBuyingbusiness* trade = hud->getUIBuyingbusiness();
        // A trade window left open across the reconnect is hidden and its logic is told to cancel;
        // one that is not visible is left untouched.
        if (trade && trade->isVisible()) {
            trade->setVisible(false);
            if (UIBuyingbusinessLogic* logic = trade->getLogic())
                logic->CancelCallBack();
        }
    }
    // Runs whichever scene is up, even when neither the login logic nor the HUD was found, since
    // the login does not depend on a tip being shown.
    sendLogin();
}

void NetManager::sendLogin() {
    Packets::CGLogin login;
    login.m_strChannelId = std::to_string(Utils::getChannelId());
    // The user and the session id are normally those of the latest server-list answer, so that
    // answer should be processed before a connection is opened.
    login.m_strUser = pf_wexo_user;
    login.m_strAccessId = pf_wexo_session_id;
    login.m_strServerId = platform_serverid;
    login.m_strPayToken = pf_wexo_payTokan;
    login.m_strPf = pf_wexo_pf;
    login.m_strPfKey = pf_wexo_pfkey;
    // The same flag and words as param3 of the server-list request, so both services are told the
    // same account kind.
    login.m_strAccountType = DataManager::getInstance()->zelqAccount ? "zelq" : "ol";
    SocketOutputStream::SendPacket(&login);
}

void NetManager::sendRoleLogin() {
    DataManager* state = DataManager::getInstance();
    Packets::CGRoleLogin roleLogin;
    // These four values come from the duel state and are empty or 0 once clearTeamServerDuel has
    // run, so the state has to be filled before the connection succeeds.
    roleLogin.m_nUserID = state->kuaFuValue3;
    roleLogin.m_nRoleID = state->kuaFuValue2;
    roleLogin.m_strAccount = state->kuaFuText2;
    roleLogin.m_strSign = state->kuaFuText3;
    roleLogin.m_nLoginFlag = 1;
    roleLogin.m_nCallerFlag = 0;
    roleLogin.m_strModel = Utils::getModelName();
    roleLogin.m_strDeviceID = Utils::getIMEI();
    SocketOutputStream::SendPacket(&roleLogin);
    // This channel alone sends a second packet, and it follows the role login.
    if (Utils::getChannelId() == 1022) {
        Packets::CGFangChenMi antiAddiction;
        antiAddiction.m_nValue = state->antiAddiction;
        SocketOutputStream::SendPacket(&antiAddiction);
    }
}
