#pragma once
// The front of the network for the rest of the program: the game-server
// connection (the socket client and the receive dispatcher it owns), the
// server list and the selected server, and the side requests to the web
// services over HTTP (the server list, the client log, the payment order).
// It also answers the connection events: on a connection it sends the login,
// on a lost connection and on the reconnect countdown it shows the matching
// tip in the login screen or the HUD. Main thread only.
#include <cstddef>
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "net/ServerItem.h"

namespace Json {
class Value;
}

namespace engine {
class Array;
class HttpClient;
class HttpResponse;
} // namespace engine

class CCNetDataCenter;
class NetData;
class SocketClient;

class NetManager : public engine::Ref {
public:
    // Ports of the web services, used when a host setting names none.
    static constexpr int WEB_SERVICE_PORT = 9080;
    static constexpr int PAYMENT_PORT = 9070;

    // Created on first use and kept.
    static NetManager* getInstance();
    // Releases and forgets the kept instance.
    static void purgeSharedNetManager();
    static NetManager* create();

    ~NetManager() override;

    // The server list, the data center and the socket client, and the
    // listeners of events 229, 228 and 227. False when the data center or
    // the socket client is missing.
    virtual bool init();
    virtual int getRechageNum() { return m_nRechageNum; }
    virtual void setRechageNum(int amount) { m_nRechageNum = amount; }
    // Non-zero selects the IappPay channel for high channel ids.
    virtual int getRechageType() { return m_nRechageType; }
    virtual void setRechageType(int type) { m_nRechageType = type; }
    // The cross-server duel address ("host:port"); while it is set, every
    // connection goes there. It lasts one stay in the game: the return to the
    // login screen and a server choice clear it (clearTeamServerDuel).
    virtual std::string getTeamServerDuelIP() { return m_strTeamServerDuelIP; }
    virtual void setTeamServerDuelIP(const std::string& address) { m_strTeamServerDuelIP = address; }
    // Forgets the duel address, the hand-over's login record and the
    // cross-server state (back to 0).
    void clearTeamServerDuel();
    // Whether a hand-over may send the client to this host and port: a host
    // of 1 to 255 letters, digits, ".", "-" and "_", a port of 1 to 65535,
    // and, when the package's services file lists duel hosts, a listed host.
    static bool acceptsTeamServerDuelAddress(const std::string& host, int port);

    // The hosts of the web services: a host name or address, optionally
    // followed by ":" and a port. Requests to a service without a host are
    // not sent (a server-list request then fails at once).
    void setWebServiceHost(const std::string& host) { m_strWebServiceHost = host; }
    const std::string& getWebServiceHost() const { return m_strWebServiceHost; }
    void setPaymentHost(const std::string& host) { m_strPaymentHost = host; }
    const std::string& getPaymentHost() const { return m_strPaymentHost; }

    // ---- The game-server connection ----

    // Hands a finished frame to the socket client's send queue; a failed
    // buffer is not sent.
    void sendData(NetData* data);
    // Starts a connection to the selected server.
    void startConnServerThread();
    // Connecting, from now, without opening a socket; the attempt ends with
    // event 227 unless a connection comes.
    void InitConnectServer();
    // Closes the connection without an event.
    void closeSocket();
    // A message of the server that could not be read. The login's answer,
    // while the login screen waits for it, ends the wait at once: the road
    // cannot go on, and the connection is closed with its line and box.
    void onUnreadableAnswer(int id, int length);

    // 4 after the reconnect countdown was shown in the game scene; the login
    // windows set 1 and 2, the scene entry turns 4 back into 1.
    int getReconnectStage() const { return m_nReconnectStage; }
    void setReconnectStage(int stage) { m_nReconnectStage = stage; }

    // ---- The server list ----

    // ServerItem objects in the order of the last answer.
    engine::Array* getServerList() const { return m_arrServerList.get(); }
    // Whether the last server-list answer was one the client reads and the
    // service did not refuse: a transfer that succeeded with a broken or
    // refused answer leaves no list to choose from.
    bool isServerListRead() const { return m_bServerListRead; }
    int getLastServerID() const { return m_nLastServerID; }
    const std::string& getNickName() const { return m_strNickName; }
    // A server choice also ends any cross-server stay (clearTeamServerDuel).
    void setSelectServerID(int serverId);
    int getSelectServerID() const { return m_nSelectServerID; }
    // The first item whose id is the selected one; null when there is none.
    ServerItem* getSelectServerInfo();
    std::string getSelectServerName();
    // What the socket client connects to: the duel address while one is set,
    // else the selected server's address, else empty.
    std::string getSelectServerIP();
    // The display name of an area's range of server ids; empty when the area
    // has no server.
    std::string getServerAreaNameWithID(int areaId);

    // ---- Web-service requests ----

    // The account's nickname and server list; the answer raises event 347.
    void getZelqNameAndServerList();
    // Seconds the server-list query may take, connection included (15 unless set).
    void setServerListTimeout(int seconds) { m_nServerListTimeout = seconds; }
    // Counts one client-log event of `type`; the answer is not read.
    void gameCount(const std::string& type);
    // Starts a recharge of `amount`: the host's payment screen on some
    // channels, the payment-order request on the others.
    void YeepayOrderId(int amount, int type);
    // The payment-order request; the answer raises event 473.
    void sendOrderID();
    // A chosen tier waits for its payment order (set by YeepayOrderId, cleared
    // once the order's answer or its failure has been handled).
    bool hasPendingOrder() const { return m_bOrderPending; }
    // Own-account requests; there is no own-account service.
    void myRegister() {}
    void myRegister(const std::string& /*account*/, const std::string& /*password*/) {}
    void myLogin(const std::string& /*account*/, const std::string& /*password*/) {}
    void getMyServerList() {}
    void sendChangePassword(const std::string& /*password*/) {}

    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void onHttpRequestCompletedForMYRegisterOrLogin(engine::HttpClient* client,
                                                    engine::HttpResponse* response);

    // The listener of the connection events 227, 228 and 229.
    int onEvent(Events::EventInfo& info);

private:
    // Fills the server list from the answer's "list"; false, with one line,
    // when it holds no server one can enter.
    bool readServerList(const Json::Value& root, long status, std::size_t bytes);
    NetManager() = default;

    void onConnected();
    // Raises 471 for a register answer, 472 for an own-account login answer.
    void onOwnAccountAnswered(bool login, engine::HttpResponse* response);
    void sendLogin();
    void sendRoleLogin();
    // Raises 473 for the order answer and forgets the chosen tier.
    void onPaymentOrderAnswered(engine::HttpResponse* response);
    void finishPaymentOrder(bool accepted, int stamp, const std::string& orderId);

    engine::RefPtr<SocketClient> m_pSocketClient;
    engine::RefPtr<CCNetDataCenter> m_pNetDataCenter;
    int m_nReconnectStage = 1;
    int m_nRechageNum = 0;
    int m_nRechageType = 0;
    bool m_bOrderPending = false;
    std::string m_strTeamServerDuelIP;
    engine::RefPtr<engine::Array> m_arrServerList;
    int m_nLastServerID = -1;
    bool m_bServerListRead = false;
    int m_nServerListTimeout = 15;
    std::string m_strNickName;
    int m_nSelectServerID = -1;
    std::string m_strWebServiceHost;
    std::string m_strPaymentHost;
};
