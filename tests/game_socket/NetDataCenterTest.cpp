#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocketTestSupport.h"
#include "common/Lua/LuaManager.h"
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
