// Message streams and the script message class.
#include <string>

#include "common/Lua/LuaBindingSupport.h"
#include "common/Lua/LuaStreamValues.h"
#include "common/Packet/LuaPacket.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/script/LuaPush.h"
#include "engine/script/LuaTypes.h"

namespace luabind {

void writeStreamValue(lua_State* L, CNetIO& stream, int typeCode, int index) {
    switch (typeCode) {
    case 1:
        stream << static_cast<uint8_t>(static_cast<uint32_t>(argInt(L, index)) & 0xFF);
        break;
    case 2:
        stream << static_cast<int16_t>(
            static_cast<uint16_t>(static_cast<uint32_t>(argInt(L, index)) & 0xFFFF));
        break;
    case 3:
        stream << static_cast<int32_t>(argInt(L, index));
        break;
    case 4:
        stream << static_cast<double>(lua_tonumber(L, index));
        break;
    case 5: {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        stream << (text ? std::string(text, length) : std::string());
        break;
    }
    default:
        break;
    }
}

int readStreamValue(lua_State* L, CNetIO& stream, int typeCode) {
    switch (typeCode) {
    case 1: {
        unsigned char value = 0;
        stream >> value;
        lua_pushnumber(L, value);
        return 1;
    }
    case 2: {
        int16_t value = 0;
        stream >> value;
        lua_pushnumber(L, value);
        return 1;
    }
    case 3: {
        int32_t value = 0;
        stream >> value;
        lua_pushnumber(L, value);
        return 1;
    }
    case 4: {
        double value = 0;
        stream >> value;
        lua_pushnumber(L, value);
        return 1;
    }
    case 5: {
        std::string value;
        stream >> value;
        lua_pushlstring(L, value.data(), value.size());
        return 1;
    }
    default:
        return 0;
    }
}

namespace {

constexpr const char* kCreateError = "#ferror in function 'create'.";

int createOutPutStream(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "SocketOutputStream", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, kCreateError, &err);
    engine::pushCollected(L, new SocketOutputStream(true), "SocketOutputStream");
    return 1;
}

int outPutStream(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "SocketOutputStream", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 4, &err))
        return argError(L, kCreateError, &err);
    if (auto* stream = static_cast<SocketOutputStream*>(tolua_tousertype(L, 1, nullptr)))
        writeStreamValue(L, *stream, argInt(L, 2), 3);
    return 0;
}

int getStreamValue(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "SocketInputStream", 0, &err) || !tolua_isnumber(L, 2, 0, &err))
        return argError(L, kCreateError, &err);
    auto* stream = static_cast<SocketInputStream*>(tolua_tousertype(L, 1, nullptr));
    if (!stream)
        return luaL_error(L, "getStreamValue: the message stream was kept after its handler returned; "
                             "read the message during the handler call");
    return readStreamValue(L, *stream, argInt(L, 2));
}

int CreateLuaPacket(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "LuaPacket", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "'.", &err);
    auto* packet = new Packets::LuaPacket();
    packet->autorelease();
    engine::pushTracked(L, packet, "LuaPacket");
    return 1;
}

// The message object is a Ref behind its Packet base: collect through the
// right sub-object.
int collectLuaPacket(lua_State* L) {
    if (auto* packet = static_cast<Packets::LuaPacket*>(tolua_tousertype(L, 1, nullptr)))
        packet->release();
    return 0;
}

} // namespace

void registerStreamClasses(lua_State* L) {
    engine::registerClass(L, "LuaPacket", engine::luatype::Ref, collectLuaPacket);
    tolua_beginmodule(L, "LuaPacket");
    tolua_function(L, "CreateLuaPacket", CreateLuaPacket);
    tolua_endmodule(L);

    engine::registerClass(L, "SocketOutputStream", "NetIO", engine::collectByDelete<SocketOutputStream>);
    tolua_beginmodule(L, "SocketOutputStream");
    tolua_function(L, "createOutPutStream", createOutPutStream);
    tolua_function(L, "outPutStream", outPutStream);
    tolua_endmodule(L);

    engine::registerClass(L, "SocketInputStream", "NetIO", engine::collectByDelete<SocketInputStream>);
    tolua_beginmodule(L, "SocketInputStream");
    tolua_function(L, "getStreamValue", getStreamValue);
    tolua_endmodule(L);
}

} // namespace luabind
