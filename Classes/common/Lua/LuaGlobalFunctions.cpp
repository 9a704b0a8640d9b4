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

constexpr const char* kQuoteError = "'.";
constexpr const char* kCreateError = "#ferror in function 'create'.";

// A second argument is refused, not ignored; an event with a payload has to go through
// EXECEVENT_CALLBACKS.
int EXECEVENT_CALLBACK(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, kQuoteError, &err);
    Events::EventInterface::ExecuteCallbackEvent(argInt(L, 1));
    return 0;
}

int EXECEVENT_CALLBACKS(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isusertype(L, 2, "EVENTPARAM", 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return argError(L, kQuoteError, &err);
    // A nil passes the type check and arrives here as a null pointer. Otherwise the pointer leads
    // into the script's own userdata, which Lua still owns after the call.
    auto* param = static_cast<Events::EVENTPARAM*>(tolua_tousertype(L, 2, nullptr));
    Events::EventInterface::ExecuteCallbackEvent(argInt(L, 1), param);
    return 0;
}

// Takes (id, count, type1, value1, type2, value2...). CGPacket(7, 2, 3, 100, 5, "ab") writes the
// id 7, then 100 as a 32-bit number, then the string "ab".
int CGPacket(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err))
        return argError(L, kQuoteError, &err);
    SocketOutputStream stream(true);
    stream << static_cast<int32_t>(argInt(L, 1));
    // Pairs past the last argument have type code 0 and write nothing, so
    // a huge count stops at the arguments actually given.
    const int count = argInt(L, 2);
    // Pair i has its type at 2i+1 and its value at 2i+2. With six arguments and a count of 1000
    // the loop ends at i = 3, because 7 is past the top. A last type without a value still writes
    // its field, as 0 or "".
    const int top = lua_gettop(L);
    for (int i = 1; i <= count && 2 * i + 1 <= top; ++i)
        writeStreamValue(L, stream, argInt(L, 2 * i + 1), 2 * i + 2);
    // The send marker has to follow the last field.
    stream << CNetIO::NETIO_MSG_SEND;
    return 0;
}

// The counterpart of CGPacket for a stream the script has filled itself through outPutStream. No
// message id is added here, so the script must already have written it. The stream object stays
// with Lua.
int CGLuaPacket(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "SocketOutputStream", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, kQuoteError, &err);
    if (auto* stream = static_cast<SocketOutputStream*>(tolua_tousertype(L, 1, nullptr)))
        *stream << CNetIO::NETIO_MSG_SEND;
    return 0;
}

// The function is recorded by name, not by reference. After registering 5 as "a", registering 5 as
// "b" leaves "a" in place and reports nothing.
int registerLuaPacket(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isstring(L, 2, 0, &err) || !tolua_isnoobj(L, 3, &err))
        return argError(L, kQuoteError, &err);
    // The first registration of an id wins.
    g_pLuaPacketHandlerManager->emplace(argInt(L, 1), tolua_tostring(L, 2, ""));
    return 0;
}

int customLabelLinkHandler(lua_State* L) {
    tolua_Error err;
    // The loop stops at the first argument that is not a number, so err describes that one in the
    // message.
    for (int i = 1; i <= 4; ++i)
        if (!tolua_isnumber(L, i, 0, &err))
            return argError(L, kCreateError, &err);
    if (!tolua_isnoobj(L, 5, &err))
        return argError(L, kCreateError, &err);
    CustomLabelLinkManage::getInstance()->linkHandler(argInt(L, 1), argInt(L, 2), argInt(L, 3), argInt(L, 4));
    return 0;
}

int LANGUAGEBYID(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isnoobj(L, 5, &err))
        return argError(L, kCreateError, &err);
    const std::string text = Language::GetText(argInt(L, 1));
    // The length is passed explicitly, so a zero byte inside the text does not cut it. Lua makes
    // its own copy, which lets the local string go when the function returns.
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

int LANGUAGEBYIDS(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err) || !tolua_isnumber(L, 2, 0, &err))
        return argError(L, kCreateError, &err);
    std::string format = Language::GetText(argInt(L, 1));
    // This runs on the format alone, before the script's texts are put in, so those texts are not
    // touched by it.
    TransitionFormat(format);
    // The count is handed on as given and SprintfFormat judges it: 0 returns the format unchanged,
    // while 25 or -1 is reported and yields "". The loop below has its own limit so that such a
    // count cannot write past the array.
    const int count = argInt(L, 2);
    // Missing texts stay empty.
    char args[LuaConfig::kMaxArgs][LuaConfig::kArgSize] = {};
    // Text i sits at stack position i + 3, after the id and the count. At most 511 bytes are
    // copied into the zeroed row, so a 600-byte text still ends in a zero at args[i][511]. Numbers
    // are accepted too, since lua_tolstring turns them into text.
    for (int i = 0; i < count && i < LuaConfig::kMaxArgs; ++i) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, i + 3, &length);
        if (text)
            std::memcpy(args[i], text, length < LuaConfig::kArgSize - 1 ? length : LuaConfig::kArgSize - 1);
    }
    const std::string out = LuaConfig::SprintfFormat(format, args, count);
    lua_pushlstring(L, out.data(), out.size());
    return 1;
}

// Visibility is a number here, not a boolean: 0 hides, any other integer shows.
int CoverManager_setCoverVisible(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, engine::luatype::Layer, 0, &err) || !tolua_isnumber(L, 2, 0, &err))
        return argError(L, kCreateError, &err);
    CoverManager::setCoverVisible(static_cast<engine::Layer*>(tolua_tousertype(L, 1, nullptr)),
                                  argInt(L, 2) != 0);
    return 0;
}

// Takes no arguments and checks none. Without activity data the script gets 0, which it cannot
// tell from a time that is really 0.
int getDaoJiShi(lua_State* L) {
    ActivityOnLineData* gift = DataManager::getInstance()->getActivityOnLineData();
    lua_pushnumber(L, gift ? gift->getTime() : 0);
    return 1;
}

// Nodes of derived classes pass the check as well, since tolua++ follows the declared bases.
int UIManageraddUITop(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, engine::luatype::Node, 0, &err) ||
        !tolua_isusertype(L, 2, engine::luatype::Node, 0, &err) || !tolua_isnoobj(L, 3, &err))
        return argError(L, kCreateError, &err);
    // The script passes (node, parent); the window is stacked, never pinned.
    UIManager::getInstance()->addUI(static_cast<engine::Node*>(tolua_tousertype(L, 2, nullptr)),
                                    static_cast<engine::Node*>(tolua_tousertype(L, 1, nullptr)));
    return 0;
}

int RemoveUIActivity(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnoobj(L, 1, &err))
        return argError(L, kCreateError, &err);
    // Without a controller there is nothing to release and the script is not told.
    if (UIMainLogic* logic = UIMain_0316::getInstance()->getUIMainLogic())
        logic->releaseUIActivity();
    return 0;
}

int switchPath(lua_State* L) {
    tolua_Error err;
    if (!tolua_isstring(L, 1, 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "tolua_switchPath", &err);
    const std::string path = Utils::switchPath(tolua_tostring(L, 1, ""));
    lua_pushlstring(L, path.data(), path.size());
    return 1;
}

// Unlike its neighbours it raises no error when given an argument: it returns no value, which a
// script reads as nil.
int getChongzhi(lua_State* L) {
    tolua_Error err;
    if (!tolua_isnoobj(L, 1, &err))
        return 0;
    lua_pushboolean(L, StaticVariable::s_bChongZhi);
    return 1;
}

// The string is the name scripts call. A function missing from this table cannot be reached from
// Lua, even if it is written above.
const Function kGlobalFunctions[] = {
    {"EXECEVENT_CALLBACK", EXECEVENT_CALLBACK},
    {"EXECEVENT_CALLBACKS", EXECEVENT_CALLBACKS},
    {"CGPacket", CGPacket},
    {"CGLuaPacket", CGLuaPacket},
    {"registerLuaPacket", registerLuaPacket},
    {"customLabelLinkHandler", customLabelLinkHandler},
    {"LANGUAGEBYID", LANGUAGEBYID},
    {"LANGUAGEBYIDS", LANGUAGEBYIDS},
    {"CoverManager_setCoverVisible", CoverManager_setCoverVisible},
    {"getDaoJiShi", getDaoJiShi},
    {"UIManageraddUITop", UIManageraddUITop},
    {"RemoveUIActivity", RemoveUIActivity},
    {"switchPath", switchPath},
    {"getChongzhi", getChongzhi},
};

} // namespace

// The names go into whichever table is open on the Lua stack, so this must run while the global
// module is open, as LuaManager::toluaCocos2dOpen does.
void registerGlobalFunctions(lua_State* L) {
    registerFunctions(L, kGlobalFunctions);
}

} // namespace luabind
