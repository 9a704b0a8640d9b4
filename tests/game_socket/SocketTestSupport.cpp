/*
 * Provides the fixture, packet handlers and event listener that let the socket tests run the real
 * client and observe it. A received packet is decoded through the factories registered in SetUp,
 * reaches a TraceHandler overload and then, for the ids it listens to, EventRecorder; both append
 * to the one list behind trace(), so its order is the order of the calls. Client, network manager
 * and factories are process-wide, so SetUp and TearDown build and remove them around each test.
 * The polling helpers are what drives the client, on the calling thread.
 */
#include "SocketTestSupport.h"

#include <poll.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "common/Event/EventInterface.h"
#include "common/Lua/LuaManager.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/utils/LogSystem.h"
#include "common/utils/SDK_Tlatform.h"
#include "engine/script/LuaEngine.h"
#include "net/NetManager.h"
#include "net/socket/CCNetDataCenter.h"
#include "net/socket/SocketClient.h"

namespace sockettest {

std::vector<std::string>& trace() {
    static std::vector<std::string> s_trace;
    return s_trace;
}

// The hook may capture locals of a test, so it is emptied both before and after each test; one
// left behind could be called when those locals are gone.
std::function<void()>& beforeTextHandler() {
    static std::function<void()> s_hook;
    return s_hook;
}

int TraceHandler::ExecuteHandler(TextMessage* m) {
    if (beforeTextHandler())
        beforeTextHandler()();
    trace().push_back("handler:" + m->m_strText);
    return 0;
}

int TraceHandler::ExecuteHandler(NumberMessage* m) {
    trace().push_back("handler:" + std::to_string(m->m_nValue));
    return 0;
}

// The entry is written before the throw, so a test can tell a handler that ran and failed from one
// that was not reached.
int TraceHandler::ExecuteHandler(ThrowMessage*) {
    trace().push_back("handler:throw");
    throw std::runtime_error("handler failure");
}

int TraceHandler::ExecuteHandler(EmptyMessage*) {
    trace().push_back("handler:empty");
    return 0;
}

// Closes the connection from inside the dispatch, while the client may still hold undecoded frames
// of the same read.
int TraceHandler::ExecuteHandler(CloseMessage*) {
    trace().push_back("handler:close");
    SocketClient::getInstance()->Release();
    return 0;
}

// Replaces the connection from inside the dispatch, so the rest of the current read belongs to a
// stream that has ended.
int TraceHandler::ExecuteHandler(RestartMessage*) {
    trace().push_back("handler:restart");
    SocketClient::getInstance()->startConnServerThread();
    return 0;
}

// Connection events and packet events are kept in separate tables. Only three packet ids are
// listened to, so the throw, close and restart messages leave a handler entry but no event entry.
EventRecorder::EventRecorder() {
    using Events::EventInterface;
    EventInterface::PushCallbackEvent(Events::CE_NET_WHETHER_RECONNECTION, this,
                                      static_cast<Events::EVENT_EXE>(&EventRecorder::onDropped));
    EventInterface::PushCallbackEvent(Events::CE_NET_CONN_SUCCEED_LOGIN, this,
                                      static_cast<Events::EVENT_EXE>(&EventRecorder::onConnected));
    for (PacketID id : {ID_TEXT, ID_NUMBER, ID_EMPTY})
        EventInterface::PushCallbackEvent_Packet(id, this,
                                                 static_cast<Events::EVENT_EXE>(&EventRecorder::onPacket));
}

// The object registered itself by pointer in both tables, so it has to leave both, or a later
// event would be delivered to a destroyed object.
EventRecorder::~EventRecorder() {
    Events::EventInterface::DelCallbackEventByObject(this);
    Events::EventInterface::DelCallbackEventByObject_Packet(this);
}

// With m_bReconnect set, the new connection starts inside the event, before the client's own call
// that raised it has returned.
int EventRecorder::onDropped(Events::EventInfo&) {
    ++m_nDropped;
    if (m_bReconnect)
        SocketClient::getInstance()->startConnServerThread();
    return 1;
}

int EventRecorder::onConnected(Events::EventInfo&) {
    ++m_nConnected;
    return 1;
}

// Writes entries such as "event:10012:hi". Without a parameter the packet is null, each
// dynamic_cast then yields null and the entry ends in "?", as it does for an unexpected type.
int EventRecorder::onPacket(Events::EventInfo& info) {
    auto* packet = info.executeParam ? static_cast<Packets::Packet*>(info.executeParam->pParam[0]) : nullptr;
    std::string what = "event:" + std::to_string(info.eventID) + ":";
    if (auto* t = dynamic_cast<TextMessage*>(packet))
        what += t->m_strText;
    else if (auto* n = dynamic_cast<NumberMessage*>(packet))
        what += std::to_string(n->m_nValue);
    else if (dynamic_cast<EmptyMessage*>(packet))
        what += "empty";
    else
        what += "?";
    trace().push_back(what);
    return 1;
}

void SocketTest::SetUp() {
    EngineTest::SetUp();
    m_dir = std::make_unique<testsupport::TempDir>();
    LogSystem::SetExternalStorageRoot(m_dir->path());
    // The engine's time now comes from m_now and stands still until a test moves it. The lambda
    // holds this fixture's pointer, so TearDown has to replace it.
    engine::setTimeSource([this] { return m_now; });
    engine::clearMessageBoxes();
    trace().clear();
    beforeTextHandler() = nullptr;
    SDK_Tlatform::getTlatform()->m_strPlatformClass.clear();

    g_pPacketFactoryManager = new PacketFactoryManager;
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<TextMessage, 258>);
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<NumberMessage, 4>);
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<ThrowMessage, 4>);
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<EmptyMessage, 0>);
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<CloseMessage, 0>);
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<RestartMessage, 0>);

    m_events = std::make_unique<EventRecorder>();
    // The network manager answers a connection with the login; these tests watch the socket alone.
    Events::EventInterface::DelCallbackEventByObject(NetManager::getInstance());
    m_log = std::make_unique<engine::LogCapture>();
}

// The client goes first, while the recorder, factories and log that it may still use exist. The
// log system is released before m_dir, the directory it was pointed at, is removed.
void SocketTest::TearDown() {
    SocketClient::purgeSharedSocketClient();
    CCNetDataCenter::purgeSharedNetDataCenter();
    NetManager::purgeSharedNetManager();
    m_events.reset();
    beforeTextHandler() = nullptr;
    delete g_pPacketFactoryManager;
    g_pPacketFactoryManager = nullptr;
    g_pLuaPacketHandlerManager->clear();
    engine::LuaEngine::reset();
    LogSystem::Release();
    engine::setTimeSource({});
    m_log.reset();
    EngineTest::TearDown();
    m_dir.reset();
}

// Fetched anew on each call, because tests purge the shared client and a stored pointer would then
// dangle.
SocketClient* SocketTest::client() {
    return SocketClient::getInstance();
}

void SocketTest::selectServer(const std::string& address) {
    NetManager::getInstance()->setTeamServerDuelIP(address);
}

// The condition is tested before the first poll, so one that already holds returns true without
// touching the client. The deadline uses the steady clock and is not affected by m_now.
bool SocketTest::pollUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        client()->dispatchRecvCallback(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs exactly one dispatch once bytes are waiting, so a test can say what a single read does. A
// closed or failed connection also counts as ready; a time-out (0) or an error (-1) from poll
// gives false without a dispatch.
bool SocketTest::pollWhenReadable(int timeoutMs) {
    pollfd entry{client()->getSocket().getSOCKET(), POLLIN, 0};
    if (::poll(&entry, 1, timeoutMs) != 1)
        return false;
    client()->dispatchRecvCallback(0);
    return true;
}

// Compares with counts taken before the start, so it also works for a second connection to the
// same peer, where the totals go from 1 to 2.
bool SocketTest::connectTo(testsupport::GameServerPeer& peer) {
    selectServer(peer.address());
    const int before = m_events->connected();
    const int accepted = peer.connections();
    // The client may see its connect complete before the peer has accepted it.
    return client()->startConnServerThread() && pollUntil([&] { return m_events->connected() > before; }) &&
           peer.waitForConnections(accepted + 1);
}

// Adding 0.5 rounds to the nearest microsecond, since a product such as 9.000001 * 1e6 may fall
// just below the whole number. From {1000, 999999} that wait gives 9000001 + 999999 = 10000000
// microseconds, so the seconds become 1010 and the microseconds 0. Meant for waits that are not
// negative.
void SocketTest::advanceClock(double seconds) {
    const auto micros = static_cast<int64_t>(seconds * 1e6 + 0.5) + m_now.microseconds;
    m_now.seconds += micros / 1000000;
    m_now.microseconds = micros % 1000000;
}

} // namespace sockettest
