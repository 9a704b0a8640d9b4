// The global functions of the scripts' API.
#include <cstring>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/Lua/LuaBindingSupport.h"
#include "common/Lua/LuaConfig.h"
#include "common/Lua/LuaManager.h"
#include "common/Lua/LuaStreamValues.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/scene/Layer.h"
#include "engine/script/LuaTypes.h"
#include "manager/CoverManager.h"
#include "manager/UIManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace luabind {
namespace {

// Lets scripts call into events, packets, texts, windows and activity data through plain
// functions. Each row of the table gives the script name, the argument kinds expected, an error
// text or nullptr, and the handler. A handler reads its arguments from the Lua stack by index,
// starting at 1, and returns how many results it pushed. The two longer handlers are named
// functions above the table, and the rest are written in place. registerGlobalFunctions hands the
// whole table to a Lua state.
constexpr const char* kQuoteError = "'.";
constexpr const char* kCreateError = "#ferror in function 'create'.";

// Builds a packet from a flat argument list: a number written first as 32 bits, a pair count, then
// a type code and a value for each pair. With a count of 2, pair 1 is read from arguments 3 and 4
// and pair 2 from 5 and 6.
int CGPacket(lua_State* L) {
    SocketOutputStream stream(true);
    stream << static_cast<int32_t>(argInt(L, 1));
    // Pairs past the last argument have type code 0 and write nothing, so
    // a huge count stops at the arguments actually given.
    const int count = argInt(L, 2);
    // Taken once before the loop as the index of the last argument. A zero or negative count skips
    // the loop, and the packet then holds just its first number.
    const int top = lua_gettop(L);
    for (int i = 1; i <= count && 2 * i + 1 <= top; ++i)
        writeStreamValue(L, stream, argInt(L, 2 * i + 1), 2 * i + 2);
    // Has to follow the values, as it is the marker that closes the stream. CGLuaPacket puts the
    // same marker into a stream the script filled itself.
    stream << CNetIO::NETIO_MSG_SEND;
    return 0;
}

int LANGUAGEBYIDS(lua_State* L) {
    // Held in a local string, so the format handed to TransitionFormat is this call's own copy.
    std::string format = Language::GetText(argInt(L, 1));
    TransitionFormat(format);
    const int count = argInt(L, 2);
    // Missing texts stay empty.
    char args[LuaConfig::kMaxArgs][LuaConfig::kArgSize] = {};
    for (int i = 0; i < count && i < LuaConfig::kMaxArgs; ++i) {
        std::size_t length = 0;
        // The strings start at argument 3, after the text id and the count. lua_tolstring also
        // turns numbers into text, but gives null for nil, booleans and tables. At most kArgSize -
        // 1 bytes are copied, so the zero the array was filled with still ends a longer text.
        const char* text = lua_tolstring(L, i + 3, &length);
        if (text)
            std::memcpy(args[i], text, length < LuaConfig::kArgSize - 1 ? length : LuaConfig::kArgSize - 1);
    }
    return returnText(L, LuaConfig::SprintfFormat(format, args, count));
}

// The lambdas capture nothing, so they convert to plain function pointers and can share a column
// with CGPacket and LANGUAGEBYIDS.
const Binding kGlobalFunctions[] = {
    {"EXECEVENT_CALLBACK",
     {number},
     kQuoteError,
     [](lua_State* L) {
         Events::EventInterface::ExecuteCallbackEvent(argInt(L, 1));
         return 0;
     }},
    {"EXECEVENT_CALLBACKS",
     {number, object("EVENTPARAM")},
     kQuoteError,
     [](lua_State* L) {
         Events::EventInterface::ExecuteCallbackEvent(argInt(L, 1), argObject<Events::EVENTPARAM>(L, 2));
         return 0;
     }},
    {"CGPacket", {number, rest}, kQuoteError, CGPacket},
    {"CGLuaPacket",
     {object("SocketOutputStream")},
     kQuoteError,
     [](lua_State* L) {
         // A null stream is skipped and the script gets no error from the handler.
         if (auto* stream = argObject<SocketOutputStream>(L, 1))
             *stream << CNetIO::NETIO_MSG_SEND;
         return 0;
     }},
    {"registerLuaPacket",
     {number, text},
     kQuoteError,
     [](lua_State* L) {
         // The first registration of an id wins.
         g_pLuaPacketHandlerManager->emplace(argInt(L, 1), argText(L, 2));
         return 0;
     }},
    {"customLabelLinkHandler",
     {number, number, number, number},
     kCreateError,
     [](lua_State* L) {
         CustomLabelLinkManage::getInstance()->linkHandler(argInt(L, 1), argInt(L, 2), argInt(L, 3),
                                                           argInt(L, 4));
         return 0;
     }},
    // Up to three more arguments are passed by scripts and ignored.
    {"LANGUAGEBYID",
     {number, any, any, any},
     kCreateError,
     [](lua_State* L) { return returnText(L, Language::GetText(argInt(L, 1))); }},
    {"LANGUAGEBYIDS", {number, number, rest}, kCreateError, LANGUAGEBYIDS},
    {"CoverManager_setCoverVisible",
     {object(engine::luatype::Layer), number, rest},
     kCreateError,
     [](lua_State* L) {
         // Scripts pass a number here, not a boolean: 0 hides the cover and any other value shows
         // it.
         CoverManager::setCoverVisible(argObject<engine::Layer>(L, 1), argInt(L, 2) != 0);
         return 0;
     }},
    {"getDaoJiShi",
     {rest},
     nullptr,
     [](lua_State* L) {
         // Without activity data the script still gets a number, 0, so it can calculate with the
         // result without a nil test.
         ActivityOnLineData* gift = DataManager::getInstance()->getActivityOnLineData();
         return returnNumber(L, gift ? gift->getTime() : 0);
     }},
    {"UIManageraddUITop",
     {object(engine::luatype::Node), object(engine::luatype::Node)},
     kCreateError,
     [](lua_State* L) {
         // The script passes (node, parent); the window is stacked, never pinned.
         UIManager::getInstance()->addUI(argObject<engine::Node>(L, 2), argObject<engine::Node>(L, 1));
         return 0;
     }},
    {"RemoveUIActivity",
     {},
     kCreateError,
     [](lua_State*) {
         // Either the HUD or its controller may be null; in both cases there is nothing to release
         // and the call ends quietly.
         UIMain_0316* hud = UIMain_0316::getInstance();
         if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
             logic->releaseUIActivity();
         return 0;
     }},
    {"switchPath",
     {text},
     "tolua_switchPath",
     [](lua_State* L) { return returnText(L, Utils::switchPath(argText(L, 1))); }},
    {"getChongzhi", {}, nullptr, [](lua_State* L) { return returnFlag(L, StaticVariable::s_bChongZhi); }},
};

} // namespace

// Has to run on a Lua state before a script in that state calls one of these names.
void registerGlobalFunctions(lua_State* L) {
    bindFunctions(L, "", kGlobalFunctions);
}

} // namespace luabind
