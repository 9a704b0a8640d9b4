/*
 * Tests the traffic between scripts and the client in both directions: packets and events that Lua
 * sends, and received packets and raised events that call back into Lua. Packet bodies are spelled
 * out as big-endian bytes, so the expected wire layout does not depend on the code that reads or
 * writes it. The lifetime tests compare the count of live engine objects before and after frames,
 * pool drains and garbage collection. Tests that feed in received data purge the shared net data
 * center at their end, and the one that installs a packet factory deletes it as well.
 */
#include <tolua++.h>

#include <cstring>
#include <string>
#include <vector>

#include "LuaTestFixture.h"
#include "common/Event/EventInterface.h"
#include "common/Lua/EventInfoLua.h"
#include "common/Lua/LuaConfig.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/PacketFields.h"
#include "data/StaticVariable.h"
#include "engine/base/Ref.h"
#include "game_events/LoopbackNet.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/FrameStepper.h"
#include "support/GameServerPeer.h"

namespace {

// Shared by the native handler and the test that reads it. The list is static and keeps its lines,
// so the test clears it before each part it checks.
std::vector<std::string>& trace() {
    static std::vector<std::string> lines;
    return lines;
}

// The message names its handler as a template argument and the handler takes a message pointer, so
// one of them has to be declared ahead. ExecuteHandler is defined only after the message is
// complete.
struct ScoreMessage;
struct ScoreHandler {
    static int ExecuteHandler(ScoreMessage* m);
};
// The scripts register the plain number 10021, which must stay equal to this id.
constexpr PacketID ID_SCORE = 10021;
struct ScoreMessage : Packets::ServerPacket<ScoreMessage, ID_SCORE, ScoreHandler> {
    static constexpr const char* SOURCE_PATH = "tests/game_lua/ScoreMessage";
    int16_t m_nScore = 0;
    std::string m_strName;
    // The order here is the order in the body: two bytes of score, then the name as a two-byte
    // length and its characters.
    template <class V> void Fields(V& v) { v(m_nScore, m_strName); }
};
int ScoreHandler::ExecuteHandler(ScoreMessage* m) {
    trace().push_back("native:" + std::to_string(m->m_nScore) + ":" + m->m_strName);
    return 0;
}

// Dispatches a received payload (id then body) as the socket does.
void receive(const std::string& payload) {
    // The size is passed along because a body may hold zero bytes, which would end a C string
    // early.
    CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
}

// High byte first: 0xFFFE gives ff fe. The masks also drop anything above 16 bits.
std::string be16(int v) {
    return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}
std::string be32(uint32_t v) {
    // Shifting an unsigned 32-bit value by 24 leaves one byte, so the first term needs no mask.
    // 1234 is 0x04D2 and gives 00 00 04 d2.
    return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                       static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}

} // namespace

TEST_F(LuaBridgeTest, RegisterLuaInstallsTypesClassesConstantsGlobalsAndSqlite) {
    // A failed assert raises a Lua error, which run() reports along with the name passed as the
    // message. Names with trailing blanks are part of the contract and can be reached only through
    // _G["..."]. The count of CE_ globals catches a constant that was added or lost; the type
    // check comes first because sub works only on string keys.
    EXPECT_TRUE(run(R"lua(
        local globals = { "EXECEVENT_CALLBACK", "EXECEVENT_CALLBACKS", "CGPacket", "CGLuaPacket",
            "registerLuaPacket", "customLabelLinkHandler", "LANGUAGEBYID", "LANGUAGEBYIDS",
            "CoverManager_setCoverVisible", "getDaoJiShi", "UIManageraddUITop", "RemoveUIActivity",
            "switchPath", "getChongzhi" }
        for _, name in ipairs(globals) do assert(type(_G[name]) == "function", name) end
        local classes = { "CustomLabelTTFLink", "UIMainLogic", "UIBaseLayer", "SocketOutputStream",
            "LuaPacket", "SocketInputStream", "CustomTime", "EVENTPARAM", "CustomScrollView",
            "CustomControlButton", "CallBackEventLua", "EventInfoLua", "EffectEquipColor",
            "ScrollView", "CustomCCBProxy" }
        for _, name in ipairs(classes) do assert(type(_G[name]) == "table", name) end
        assert(type(SocketOutputStream.createOutPutStream) == "function")
        assert(type(ScrollView.create) == "function")
        assert(type(Sprite.initWithSpriteFrameName) == "function")
        assert(type(sqlite3) == "table" and type(sqlite3.open_memory) == "function")

        assert(_G["CE_INVALID "] == -1 and _G["CE_INVALID"] == nil)
        assert(_G["CE_ACTIVITY_UPDATE_COMPLETEMAX        "] == 317)
        assert(CE_UI_PACKAGE_OPEN == 4 and CE_NET_WHETHER_RECONNECTION == 227 and CE_MAX == 479)
        assert(ScrollViewDirectionNone == -1 and ScrollViewDirectionBoth == 2)
        local events = 0
        for name, value in pairs(_G) do
            if type(name) == "string" and name:sub(1, 3) == "CE_" then events = events + 1 end
        end
        assert(events == 219, events)
    )lua"));
}

TEST_F(LuaBridgeTest, ScriptsSendMessagesThatArriveAsTheseBytes) {
    LoopbackGameServer server;
    struct Case {
        const char* name;
        const char* script;
        std::string payload;
    };
    // CGPacket takes the id, the number of pairs, then pairs of type code and value: 1 is a byte,
    // 2 is 16 bits, 3 is 32 bits, 4 a double and 5 a text with a 16-bit length. Values are cut to
    // their width, so 300 as a byte is 0x2c and 70000 in 16 bits is 4464. Code 9 writes nothing, a
    // missing text is sent with length 0, and a count of 2000000000 ends with the arguments. The
    // double's bytes contain zeros, so that string needs its explicit length.
    const Case cases[] = {
        {"int and text", "CGPacket(1234, 2, 3, 7, 5, 'ab')", be32(1234) + be32(7) + be16(2) + "ab"},
        {"unknown type code skipped", "CGPacket(1234, 2, 9, 7, 1, 300)", be32(1234) + "\x2c"},
        {"16 bits of 70000, double, missing text", "CGPacket(5, 3, 2, 70000, 4, 1.5, 5)",
         be32(5) + be16(70000 & 0xFFFF) + std::string("\x3f\xf8\0\0\0\0\0\0", 8) + be16(0)},
        {"count beyond the arguments", "CGPacket(6, 2000000000, 3, 1)", be32(6) + be32(1)},
        {"stream built by the script",
         "local s = SocketOutputStream:createOutPutStream(); s:outPutStream(3, 77); s:outPutStream(1, 255);"
         "s:outPutStream(2, -2); s:outPutStream(6, 1); CGLuaPacket(s)",
         be32(77) + "\xff" + be16(0xFFFE)},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(run(c.script));
        expected.push_back(testsupport::GameServerPeer::frame(c.payload));
    }
    // Compares all frames at once, so each script must have sent exactly one frame, in the order
    // of the table.
    EXPECT_EQ(server.frames(), expected);
    // The first body has 4 + 4 + 2 + 2 = 12 bytes, so framing adds two.
    EXPECT_EQ(expected[0].size(), 14u);
}

TEST_F(LuaBridgeTest, ReceivedMessageRunsTheFirstRegisteredLuaHandlerThenTheNativeOne) {
    // The native side can build a ScoreMessage only once its factory is registered, so this comes
    // before the first receive.
    g_pPacketFactoryManager = new PacketFactoryManager;
    g_pPacketFactoryManager->Register(new Packets::PacketFactoryT<ScoreMessage, 64>);
    trace().clear();
    // The handler reads the score and the name, then asks for unknown type 9, which must give nil.
    // The native handler must still see both fields afterwards, so reading in Lua may not use up
    // the data for it.
    ASSERT_TRUE(run(R"lua(
        seen = {}
        function onScore(stream)
            local score = stream:getStreamValue(2)
            local name = stream:getStreamValue(5)
            local extra = stream:getStreamValue(9)
            seen[#seen + 1] = score .. ":" .. name .. ":" .. tostring(extra)
            native_before = 0
        end
        function onScoreLate() seen[#seen + 1] = "late" end
        registerLuaPacket(10021, "onScore")
        registerLuaPacket(10021, "onScoreLate")
    )lua"));
    // A second registration for the same id leaves the first name in place.
    EXPECT_EQ(g_pLuaPacketHandlerManager->at(ID_SCORE), "onScore");

    // 0xFFFE read as signed 16 bits is -2, and the length 3 covers "bob". The next message has
    // length 0, so its name is empty and the entry becomes "5::nil".
    receive(be32(ID_SCORE) + be16(0xFFFE) + be16(3) + "bob");
    receive(be32(ID_SCORE) + be16(5) + be16(0));
    EXPECT_TRUE(run(
        "assert(#seen == 2 and seen[1] == '-2:bob:nil' and seen[2] == '5::nil', table.concat(seen, ','))"));
    EXPECT_EQ(trace(), (std::vector<std::string>{"native:-2:bob", "native:5:"}));

    // A failing Lua handler is logged and the native handler still runs.
    ASSERT_TRUE(run("function onScore() error('broken script') end"));
    trace().clear();
    receive(be32(ID_SCORE) + be16(1) + be16(0));
    EXPECT_TRUE(capture.contains("broken script"));
    EXPECT_EQ(trace(), (std::vector<std::string>{"native:1:"}));

    CCNetDataCenter::purgeSharedNetDataCenter();
    delete g_pPacketFactoryManager;
    // Cleared so that nothing reaches the deleted manager through the global.
    g_pPacketFactoryManager = nullptr;
}

TEST_F(LuaBridgeTest, LuaHandlerReadsTheFieldTypesAsScriptsExpect) {
    ASSERT_TRUE(run(R"lua(
        function onBytes(s) got = s:getStreamValue(1) .. "," .. s:getStreamValue(2) .. "," ..
            s:getStreamValue(3) .. "," .. s:getStreamValue(4) end
        registerLuaPacket(777, "onBytes")
    )lua"));
    // The four fields are read with codes 1 to 4. The byte is unsigned, so ff is 255, while the
    // 16-bit and 32-bit values are signed and give -2 and -1. The double c0 04 has a negative
    // sign, exponent 1 and fraction 1.25, which makes -2.5.
    receive(be32(777) + "\xff" + be16(0xFFFE) + be32(0xFFFFFFFF) + std::string("\xc0\x04\0\0\0\0\0\0", 8));
    EXPECT_EQ(global("got"), "255,-2,-1,-2.5");
    CCNetDataCenter::purgeSharedNetDataCenter();
}

TEST_F(LuaBridgeTest, LanguageTextsAreFilledWithoutPrintf) {
    packageDb("INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
              "(1, 'one', 'Level $1 of $2'), (2, 'pct', '100% for %s and %d'), "
              "(3, 'done', '100%% done by $1'), (4, 'single', '100% done');");
    // The second argument of LANGUAGEBYIDS is the number of texts that follow: with 0 the
    // placeholders stay, and with 2 but one text given the second is filled with nothing. 21 texts
    // are refused with an empty result and a report in the assert log.
    ASSERT_TRUE(run(R"lua(
        plain = LANGUAGEBYID(1)
        none = LANGUAGEBYIDS(1, 0)
        two = LANGUAGEBYIDS(1, 2, "3", "9")
        short = LANGUAGEBYIDS(1, 2, "3")
        pct = LANGUAGEBYIDS(2, 1, "%n%s")
        done = LANGUAGEBYIDS(3, 1, "me")
        single = LANGUAGEBYIDS(4, 1, "me")
        local args = {}
        for i = 1, 21 do args[i] = "x" end
        many = LANGUAGEBYIDS(1, 21, unpack(args))
    )lua"));
    EXPECT_EQ(global("plain"), "Level %s of %s");
    EXPECT_EQ(global("none"), "Level %s of %s");
    EXPECT_EQ(global("two"), "Level 3 of 9");
    EXPECT_EQ(global("short"), "Level 3 of ");
    // The inserted "%n%s" is not scanned again, and %d is left as it stands because only %s is
    // filled.
    EXPECT_EQ(global("pct"), "100% for %n%s and %d");
    EXPECT_EQ(global("done"), "100% done by me");
    // A lone % that starts neither %s nor %% is kept.
    EXPECT_EQ(global("single"), "100% done");
    EXPECT_EQ(global("many"), "");
    const std::string reports = temp.read("telvarlog_assert.txt");
    EXPECT_NE(reports.find("SprintfFormat"), std::string::npos) << reports;
}

TEST_F(LuaBridgeTest, SprintfFormatCutsAndRefusesCounts) {
    // Zeroed, so the last byte of args[0] still ends the text after the memset fills all but that
    // one.
    char args[LuaConfig::kMaxArgs][LuaConfig::kArgSize] = {};
    std::memset(args[0], 'a', LuaConfig::kArgSize - 1);
    // The two brackets and the long argument together exceed the limit, so the result is cut to
    // 511 characters.
    EXPECT_EQ(LuaConfig::SprintfFormat("<%s>", args, 1).size(), 511u);
    // With a count of 0 the text comes back untouched, and even %% is not reduced; with a count of
    // 1 below, %% becomes a single %.
    EXPECT_EQ(LuaConfig::SprintfFormat("%s%%", args, 0), "%s%%");
    std::strcpy(args[0], "x");
    EXPECT_EQ(LuaConfig::SprintfFormat("%s%%", args, 1), "x%");
    EXPECT_EQ(LuaConfig::SprintfFormat("%s", args, -1), "");
}

TEST_F(LuaBridgeTest, LuaListenerGetsItsEventInfo) {
    // tolua.cast views the object as an EventInfoLua so that its methods can be called. Storing it
    // in lastInfo keeps the record reachable after the callback returns, which the C++ checks
    // below rely on.
    ASSERT_TRUE(run(R"lua(
        calls = {}
        payload = EVENTPARAM:createEventParam()
        payload:setData(1, 0, 42)
        listener = CallBackEventLua:create("watch")
        listener:registerCallBackEvent(function(name, object)
            local info = tolua.cast(object, "EventInfoLua")
            local raised = info:getEVENTPARAM(2)
            calls[#calls + 1] = name .. "|" .. info:getCallBackID()
            lastInfo = info
        end, 326, payload)
    )lua"));
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(326), 1);
    ASSERT_TRUE(run("EXECEVENT_CALLBACK(326)"));
    // The name handed to the callback is empty here, not the "watch" given to create, so the entry
    // is only "|326".
    ASSERT_TRUE(run("assert(#calls == 1 and calls[1] == '|326', calls[1])"));

    // The first pointer of payload 1 is the listener's own copy of the
    // registration payload; payload 2's is null without a raise payload.
    lua_getglobal(L, "lastInfo");
    auto* info = static_cast<EventInfoLua*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    ASSERT_NE(info, nullptr);
    auto* registered = static_cast<Events::EVENTPARAM*>(info->getEVENTPARAM(1).pParam[0]);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->nParam1[0], 42);
    EXPECT_EQ(info->getEVENTPARAM(2).pParam[0], nullptr);

    // With a raise payload the listener sees its address and may write into it.
    ASSERT_TRUE(run(R"lua(
        raised = EVENTPARAM:createEventParam()
        EXECEVENT_CALLBACKS(326, raised)
    )lua"));
    // The second raise has assigned lastInfo anew, so the pointer is fetched again.
    lua_getglobal(L, "lastInfo");
    info = static_cast<EventInfoLua*>(tolua_tousertype(L, -1, nullptr));
    lua_getglobal(L, "raised");
    void* raised = tolua_tousertype(L, -1, nullptr);
    lua_pop(L, 2);
    EXPECT_EQ(info->getEVENTPARAM(2).pParam[0], raised);

    // The listener is not retained by anyone: at the end of the frame it goes,
    // and takes its registration with it.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(326), 0);
}

TEST_F(LuaBridgeTest, ARetainedListenerHearsLaterFramesAndGoesWhenReleased) {
    testsupport::FrameStepper frames;
    // Counted before the script creates anything, so the later checks can demand exactly this
    // number again.
    const std::size_t alive = engine::Ref::liveCount();
    ASSERT_TRUE(run(R"lua(
        heard = 0
        listener = CallBackEventLua:create("kept")
        listener:retain()
        listener:registerCallBackEvent(function() heard = heard + 1 end, 326, EVENTPARAM:createEventParam())
    )lua"));
    // Without the retain the listener would be gone at the end of the first frame, and the raise
    // below would reach nobody.
    frames.steps(3, 1.0f / 60);
    ASSERT_TRUE(run("EXECEVENT_CALLBACK(326)"));
    EXPECT_EQ(global("heard"), "1");

    ASSERT_TRUE(run("listener:release()"));
    frames.step(1.0f / 60);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(326), 0);
    // The event records Lua was handed go with the garbage.
    ASSERT_TRUE(run("EXECEVENT_CALLBACK(326); collectgarbage()"));
    // Still 1, because the second raise found no listener.
    EXPECT_EQ(global("heard"), "1");
    EXPECT_EQ(engine::Ref::liveCount(), alive);

    // The stale value reads as a gone object, and no script releases what it
    // never retained.
    EXPECT_NE(errorOf("listener:release()").find("the object is gone"), std::string::npos);
    ASSERT_TRUE(run("other = CallBackEventLua:create('other')"));
    EXPECT_NE(errorOf("other:release()").find("holds no reference"), std::string::npos);
    // autorelease gives back the script's one reference at the end of the frame, so the object is
    // gone after the step.
    ASSERT_TRUE(run("other:retain(); other:autorelease(); collectgarbage()"));
    frames.step(1.0f / 60);
    EXPECT_EQ(engine::Ref::liveCount(), alive);

    // Every engine type the API hands out has the three.
    ASSERT_TRUE(run(R"lua(
        for _, made in ipairs({CustomCCBProxy:create(), LuaPacket:CreateLuaPacket(), EventInfoLua:create(),
                               CustomControlButton:create()}) do
            made:retain()
            made:release()
        end
    )lua"));
}

TEST_F(LuaBridgeTest, WhatScriptsStillRetainIsGivenBackWhenTheStateCloses) {
    const std::size_t alive = engine::Ref::liveCount();
    ASSERT_TRUE(run("forgotten = CallBackEventLua:create('forgotten'); forgotten:retain()"));
    engine::AutoreleasePool::instance().drain();
    // The drain dropped the pool's reference; the one extra object is held by the script's retain
    // alone.
    EXPECT_EQ(engine::Ref::liveCount(), alive + 1);
    // L still points at the closed state after this, so the rest of the test may not use it.
    engine::LuaEngine::reset();
    EXPECT_EQ(engine::Ref::liveCount(), alive);
}

TEST_F(LuaBridgeTest, ScriptsMakePointsAndSizes) {
    // width can be written as well as read, so 20 becomes 21, and CCPoint() without arguments
    // starts at 0.
    ASSERT_TRUE(run(R"lua(
        p = CCPoint(3, 4)
        s = CCSize(20, 10)
        s.width = s.width + 1
        seen = p.x .. "," .. p.y .. "," .. s.width .. "," .. s.height .. "," .. CCPoint().x
    )lua"));
    EXPECT_EQ(global("seen"), "3,4,21,10,0");
    EXPECT_NE(errorOf("CCPoint('a', 1)").find("CCPoint"), std::string::npos);
}

TEST_F(LuaBridgeTest, AMessageStreamKeptPastItsHandlerGivesAnError) {
    ASSERT_TRUE(run(R"lua(
        function onBytes(stream)
            kept = stream
            first = stream:getStreamValue(3)
        end
        registerLuaPacket(777, "onBytes")
    )lua"));
    // The handler reads only the 5 and leaves the 6, so the error below cannot come from running
    // out of data.
    receive(be32(777) + be32(5) + be32(6));
    EXPECT_EQ(global("first"), "5");
    testsupport::FrameStepper frames;
    frames.step(1.0f / 60);
    const std::string error = errorOf("kept:getStreamValue(3)");
    EXPECT_NE(error.find("kept after its handler returned"), std::string::npos) << error;

    // The next message's stream is a value of its own.
    receive(be32(777) + be32(7));
    EXPECT_EQ(global("first"), "7");
    // onBytes assigns kept for each message, so this is the second stream, again read after its
    // handler has returned.
    EXPECT_NE(errorOf("kept:getStreamValue(3)").find("kept after"), std::string::npos);
    CCNetDataCenter::purgeSharedNetDataCenter();
}
