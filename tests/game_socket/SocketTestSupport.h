#pragma once
// What the socket and dispatch tests share: a few server messages that record
// what their handlers saw, a listener of the connection and packet events, a
// fixed clock, and a fixture that starts and ends with a clean client.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "common/Packet/PacketFields.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "support/EngineReset.h"
#include "support/GameServerPeer.h"
#include "support/TempDir.h"

class SocketClient;

namespace sockettest {

// What handlers, Lua functions and listeners saw, in order.
std::vector<std::string>& trace();
// Runs first in the text message's handler, when set.
std::function<void()>& beforeTextHandler();

// Ids of the test messages.
enum : PacketID {
    ID_TEXT = 10012,    // one text
    ID_NUMBER = 10013,  // one 32-bit int
    ID_THROW = 10014,   // one 32-bit int; its handler throws
    ID_EMPTY = 10015,   // no body
    ID_CLOSE = 10016,   // no body; its handler closes the connection
    ID_RESTART = 10017, // no body; its handler starts a new connection
};

struct TextMessage;
struct NumberMessage;
struct ThrowMessage;
struct EmptyMessage;
struct CloseMessage;
struct RestartMessage;

struct TraceHandler {
    static int ExecuteHandler(TextMessage* m);
    static int ExecuteHandler(NumberMessage* m);
    static int ExecuteHandler(ThrowMessage* m);
    static int ExecuteHandler(EmptyMessage* m);
    static int ExecuteHandler(CloseMessage* m);
    static int ExecuteHandler(RestartMessage* m);
};

struct TextMessage : Packets::ServerPacket<TextMessage, ID_TEXT, TraceHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/TextMessage";
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_strText); }
};

struct NumberMessage : Packets::ServerPacket<NumberMessage, ID_NUMBER, TraceHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/NumberMessage";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

struct ThrowMessage : Packets::ServerPacket<ThrowMessage, ID_THROW, TraceHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/ThrowMessage";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

struct EmptyMessage : Packets::ServerPacket<EmptyMessage, ID_EMPTY, TraceHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/EmptyMessage";
    template <class V> void Fields(V&) {}
};

struct CloseMessage : Packets::ServerPacket<CloseMessage, ID_CLOSE, TraceHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/CloseMessage";
    template <class V> void Fields(V&) {}
};

struct RestartMessage : Packets::ServerPacket<RestartMessage, ID_RESTART, TraceHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/RestartMessage";
    template <class V> void Fields(V&) {}
};

// Body encodings of the wire types the test messages use.
inline std::string text(const std::string& value) {
    return testsupport::GameServerPeer::text(value);
}
inline std::string int32(int32_t value) {
    return testsupport::GameServerPeer::int32(value);
}

// Counts callback events 227 and 229 and traces the packet events of the test
// messages as "event:<id>:<what the message held>".
class EventRecorder : public engine::Ref {
public:
    EventRecorder();
    ~EventRecorder() override;
    int dropped() const { return m_nDropped; }
    int connected() const { return m_nConnected; }
    // The listener of 227 starts a new connection from inside the event.
    void reconnectOnDrop(bool on) { m_bReconnect = on; }

    int onDropped(Events::EventInfo& info);
    int onConnected(Events::EventInfo& info);
    int onPacket(Events::EventInfo& info);

private:
    int m_nDropped = 0;
    int m_nConnected = 0;
    bool m_bReconnect = false;
};

// A clean client, a fresh factory table with the test messages, a fixed time
// of day the test can move, reports kept in a temporary folder.
class SocketTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    SocketClient* client();
    // Points the network manager's selected server at `address`.
    static void selectServer(const std::string& address);
    // Polls (1 ms apart) until `done` holds or `timeoutMs` passed.
    bool pollUntil(const std::function<bool()>& done, int timeoutMs = 2000);
    // Waits until the client's socket has bytes to read, then polls once.
    bool pollWhenReadable(int timeoutMs = 2000);
    // Starts a connection to the peer and polls until it is made on both sides.
    bool connectTo(testsupport::GameServerPeer& peer);
    void advanceClock(double seconds);

    engine::TimeOfDay m_now{1000, 0};
    std::unique_ptr<EventRecorder> m_events;
    std::unique_ptr<engine::LogCapture> m_log;
    std::unique_ptr<testsupport::TempDir> m_dir;
};

} // namespace sockettest
