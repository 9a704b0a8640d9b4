#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocketTestSupport.h"
#include "common/Event/EventInterface.h"
#include "common/Lua/LuaManager.h"
#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "engine/script/LuaEngine.h"

extern "C" {
#include <lua.h>
}
#include "net/socket/CCNetDataCenter.h"

using sockettest::ID_EMPTY;
using sockettest::ID_NUMBER;
using sockettest::ID_TEXT;
using sockettest::ID_THROW;
using sockettest::int32;
using sockettest::text;
using sockettest::trace;
using testsupport::GameServerPeer;
using Trace = std::vector<std::string>;

namespace {

class NetDataCenterTest : public sockettest::SocketTest {
protected:
    void dispatch(const std::string& payload) {
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
};

} // namespace

TEST_F(NetDataCenterTest, RunsAMessageThatReadsItsWholeBodyThenRaisesItsPacketEvent) {
    struct Case {
        const char* name;
        std::string payload;
        Trace trace;
    };
    const Case cases[] = {
        {"text", GameServerPeer::payload(ID_TEXT, text("ab")), {"handler:ab", "event:10012:ab"}},
        {"negative int", GameServerPeer::payload(ID_NUMBER, int32(-2)), {"handler:-2", "event:10013:-2"}},
        {"id only, empty body",
         GameServerPeer::payload(ID_EMPTY, ""),
         {"handler:empty", "event:10015:empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace().clear();
        dispatch(c.payload);
        EXPECT_EQ(trace(), c.trace);
    }
    EXPECT_TRUE(engine::messageBoxes().empty());
    EXPECT_TRUE(m_log->contains("=============server Proto = 10012================="));
}

TEST_F(NetDataCenterTest, RefusesWhatItCannotRunWithAReport) {
    struct Case {
        const char* name;
        std::string payload;
        const char* report; // null: dropped without a report
        Trace trace;
    };
    const Case cases[] = {
        {"three bytes", std::string("\x00\x00\x27", 3), nullptr, {}},
        {"body one byte too long",
         GameServerPeer::payload(ID_TEXT, text("ab") + "x"),
         " PacketID=10012 GetPacketSize:4 != SocketSize:5",
         {}},
        {"read past the end",
         GameServerPeer::payload(ID_TEXT, std::string("\x00\x05"
                                                      "ab",
                                                      4)),
         " PacketID=10012 Reads failed SocketSize:4",
         {}},
        {"no body for an int",
         GameServerPeer::payload(ID_NUMBER, ""),
         " PacketID=10013 Reads failed SocketSize:0",
         {}},
        {"handler throws", GameServerPeer::payload(ID_THROW, int32(1)), "PacketID=10014", {"handler:throw"}},
        {"no factory", GameServerPeer::payload(99999, "zz"), nullptr, {}},
        {"negative id", GameServerPeer::payload(-7, ""), nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace().clear();
        engine::clearMessageBoxes();
        m_log->clear();
        dispatch(c.payload);
        EXPECT_EQ(trace(), c.trace);
        if (c.report) {
            ASSERT_EQ(engine::messageBoxes().size(), 1u);
            EXPECT_NE(engine::messageBoxes()[0].text.find(c.report), std::string::npos)
                << engine::messageBoxes()[0].text;
            EXPECT_NE(engine::messageBoxes()[0].text.find("FUNC:[callbackMessageHandle]"), std::string::npos);
        } else {
            EXPECT_TRUE(engine::messageBoxes().empty());
        }
    }

    m_log->clear();
    dispatch(std::string("\x00\x00\x27", 3));
    EXPECT_TRUE(m_log->contains("DATA ERRRO!"));
    EXPECT_FALSE(m_log->contains("server Proto"));
    // The next good payload runs as usual.
    trace().clear();
    dispatch(GameServerPeer::payload(ID_NUMBER, int32(3)));
    EXPECT_EQ(trace(), Trace({"handler:3", "event:10013:3"}));
}

TEST_F(NetDataCenterTest, LuaHandlerRunsFirstAndAFailingOneDoesNotStopTheMessage) {
    engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
    ASSERT_EQ(lua->executeString("calls = 0\n"
                                 "function onText(stream) calls = calls + 1 end\n"
                                 "function onNumber(stream) error('script failure') end\n"),
              0);
    (*g_pLuaPacketHandlerManager)[ID_TEXT] = "onText";
    (*g_pLuaPacketHandlerManager)[ID_NUMBER] = "onNumber";

    // The native handler already sees what the Lua function did.
    sockettest::beforeTextHandler() = [lua] {
        lua_getglobal(lua->state(), "calls");
        trace().push_back("lua calls:" + std::to_string(lua_tointeger(lua->state(), -1)));
        lua_pop(lua->state(), 1);
    };
    trace().clear();
    dispatch(GameServerPeer::payload(ID_TEXT, text("ab")));
    EXPECT_EQ(trace(), Trace({"lua calls:1", "handler:ab", "event:10012:ab"}));

    trace().clear();
    dispatch(GameServerPeer::payload(ID_NUMBER, int32(9)));
    EXPECT_EQ(trace(), Trace({"handler:9", "event:10013:9"}));
    EXPECT_TRUE(m_log->contains("script failure"));

    // A Lua handler alone, for an id without factory, runs too.
    (*g_pLuaPacketHandlerManager)[12345] = "onText";
    dispatch(GameServerPeer::payload(12345, ""));
    EXPECT_EQ(lua->executeString("assert(calls == 2)"), 0);
}

namespace {

constexpr PacketID ID_KEEP = 10018;
constexpr PacketID ID_NEST = 10020;

// Keeps the buffer its body was read from past the dispatch, reading nothing.
struct KeepMessage : Packets::Packet {
    static constexpr PacketID PACKET_ID = ID_KEEP;
    static NetData*& kept() {
        static NetData* s_pKept = nullptr;
        return s_pKept;
    }
    bool Reads(SocketInputStream& in) override {
        kept() = engine::retainIf(in.getNetData());
        m_nSize = kept()->getReadRemaining();
        return true;
    }
    bool Writes(SocketOutputStream&) override { return true; }
    int Execute() override { return 0; }
    PacketID GetPacketID() override { return ID_KEEP; }
    int GetPacketSize() override { return m_nSize; }
    int m_nSize = 0;
};

// Its handler dispatches a number message (its own value plus one) before it
// goes on.
struct NestMessage;
struct NestHandler {
    static int ExecuteHandler(NestMessage* m);
};
struct NestMessage : Packets::ServerPacket<NestMessage, ID_NEST, NestHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/NestMessage";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};
int NestHandler::ExecuteHandler(NestMessage* m) {
    trace().push_back("outer:" + std::to_string(m->m_nValue));
    const std::string inner = GameServerPeer::payload(ID_NUMBER, int32(m->m_nValue + 1));
    CCNetDataCenter::getInstance()->analyticalData(inner.data(), static_cast<int>(inner.size()));
    trace().push_back("outer after:" + std::to_string(m->m_nValue));
    return 0;
}

} // namespace

TEST_F(NetDataCenterTest, AMessageThatKeepsItsBodyBufferKeepsTheBodyToo) {
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<KeepMessage, 4>);
    std::string payload = GameServerPeer::payload(ID_KEEP, int32(77));
    dispatch(payload);
    NetData* kept = KeepMessage::kept();
    ASSERT_NE(kept, nullptr);
    payload.replace(4, 4, int32(-1));
    EXPECT_EQ(kept->getInt(), 77) << "the bytes it was read from are gone";
    EXPECT_FALSE(kept->isFailed());

    // The next message reads from a buffer of its own.
    trace().clear();
    dispatch(GameServerPeer::payload(ID_NUMBER, int32(3)));
    EXPECT_EQ(trace(), Trace({"handler:3", "event:10013:3"}));
    EXPECT_EQ(kept->retainCount(), 1u);
    kept->release();
    KeepMessage::kept() = nullptr;
}

TEST_F(NetDataCenterTest, AHandlerMayDispatchAnotherPayloadAndNothingStaysBehind) {
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<NestMessage, 4>);
    dispatch(GameServerPeer::payload(ID_NUMBER, int32(1)));
    const std::size_t live = engine::Ref::liveCount();

    trace().clear();
    dispatch(GameServerPeer::payload(ID_NEST, int32(5)));
    EXPECT_EQ(trace(), Trace({"outer:5", "handler:6", "event:10013:6", "outer after:5"}));
    EXPECT_EQ(engine::Ref::liveCount(), live);

    trace().clear();
    dispatch(GameServerPeer::payload(ID_NUMBER, int32(2)));
    EXPECT_EQ(trace(), Trace({"handler:2", "event:10013:2"}));
    EXPECT_TRUE(engine::messageBoxes().empty());
}

namespace {

constexpr PacketID ID_MADE = 10021;
constexpr PacketID ID_LARGE = 10022;
constexpr PacketID ID_LATE = 10023;
constexpr PacketID ID_NOTHING = 10024;

// Counts the live messages of the tests below, so that every one made is seen
// to be deleted again.
int& liveMessages() {
    static int s_nLive = 0;
    return s_nLive;
}

// Made by a factory of its own (not the factory template), so that the
// dispatcher only knows it as a Packet.
struct MadeMessage : Packets::Packet {
    MadeMessage() { ++liveMessages(); }
    ~MadeMessage() override { --liveMessages(); }
    bool Reads(SocketInputStream& in) override {
        in >> m_nValue;
        return true;
    }
    bool Writes(SocketOutputStream&) override { return true; }
    int Execute() override {
        trace().push_back("made:" + std::to_string(m_nValue));
        return 0;
    }
    PacketID GetPacketID() override { return ID_MADE; }
    int GetPacketSize() override { return 4; }
    int32_t m_nValue = 0;
};

class MadeFactory : public Packets::PacketFactory {
public:
    explicit MadeFactory(PacketID id, bool makes) : m_nID(id), m_bMakes(makes) {}
    Packets::Packet* CreatePacket() override { return m_bMakes ? new MadeMessage : nullptr; }
    PacketID GetPacketID() override { return m_nID; }
    unsigned int GetPacketMaxSize() override { return 4; }

private:
    PacketID m_nID;
    bool m_bMakes;
};

// Too big to be made on the stack.
struct LargeMessage;
struct LargeHandler {
    static int ExecuteHandler(LargeMessage* m);
};
struct LargeMessage : Packets::ServerPacket<LargeMessage, ID_LARGE, LargeHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/LargeMessage";
    LargeMessage() { ++liveMessages(); }
    ~LargeMessage() override { --liveMessages(); }
    int32_t m_nValue = 0;
    char m_padding[Packets::STACK_MESSAGE_MAX] = {};
    template <class V> void Fields(V& v) { v(m_nValue); }
};
int LargeHandler::ExecuteHandler(LargeMessage* m) {
    trace().push_back("large:" + std::to_string(m->m_nValue));
    return 0;
}

// Its handler starts listening to its own packet event.
class LateListener : public engine::Ref {
public:
    int onPacket(Events::EventInfo& info) {
        auto* packet = static_cast<Packets::Packet*>(info.executeParam->pParam[0]);
        trace().push_back("late event:" + std::to_string(packet->GetPacketID()));
        return 0;
    }
};
struct LateMessage;
struct LateHandler {
    static LateListener*& listener() {
        static LateListener* s_pListener = nullptr;
        return s_pListener;
    }
    static int ExecuteHandler(LateMessage*) {
        trace().push_back("late handler");
        Events::EventInterface::PushCallbackEvent_Packet(
            ID_LATE, listener(), static_cast<Events::EVENT_EXE>(&LateListener::onPacket));
        return 0;
    }
};
struct LateMessage : Packets::ServerPacket<LateMessage, ID_LATE, LateHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_socket/LateMessage";
    template <class V> void Fields(V&) {}
};

} // namespace

TEST_F(NetDataCenterTest, MessagesOfEveryFactoryRunOnceAndAreDeleted) {
    g_pPacketFactoryManager->Register(new MadeFactory(ID_MADE, true));
    g_pPacketFactoryManager->Register(new MadeFactory(ID_NOTHING, false));
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<LargeMessage, 4>);
    struct Case {
        const char* name;
        std::string payload;
        Trace trace;
        const char* report; // null: no report
    };
    const Case cases[] = {
        {"a factory of its own", GameServerPeer::payload(ID_MADE, int32(8)), {"made:8"}, nullptr},
        {"its message read past the end",
         GameServerPeer::payload(ID_MADE, "ab"),
         {},
         " PacketID=10021 Reads failed SocketSize:2"},
        {"a factory that makes nothing", GameServerPeer::payload(ID_NOTHING, int32(8)), {}, nullptr},
        {"a message too big for the stack",
         GameServerPeer::payload(ID_LARGE, int32(-4)),
         {"large:-4"},
         nullptr},
        {"the same, a byte too long",
         GameServerPeer::payload(ID_LARGE, int32(-4) + "x"),
         {},
         " PacketID=10022 GetPacketSize:4 != SocketSize:5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace().clear();
        engine::clearMessageBoxes();
        dispatch(c.payload);
        EXPECT_EQ(trace(), c.trace);
        EXPECT_EQ(liveMessages(), 0);
        if (c.report) {
            ASSERT_EQ(engine::messageBoxes().size(), 1u);
            EXPECT_NE(engine::messageBoxes()[0].text.find(c.report), std::string::npos)
                << engine::messageBoxes()[0].text;
        } else {
            EXPECT_TRUE(engine::messageBoxes().empty());
        }
    }
}

TEST_F(NetDataCenterTest, AListenerTheHandlerAddsHearsThatSameMessage) {
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<LateMessage, 0>);
    LateListener listener;
    LateHandler::listener() = &listener;
    trace().clear();
    dispatch(GameServerPeer::payload(ID_LATE, ""));
    EXPECT_EQ(trace(), Trace({"late handler", "late event:10023"}));
    Events::EventInterface::DelCallbackEventByObject_Packet(&listener);
    LateHandler::listener() = nullptr;
}
