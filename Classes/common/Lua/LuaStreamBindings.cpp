// Message streams and the script message class.
#include <string>

#include "common/Lua/LuaBindingSupport.h"
#include "common/Lua/LuaStreamValues.h"
#include "common/Packet/LuaPacket.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/base/Create.h"
#include "engine/script/LuaPush.h"
#include "engine/script/LuaTypes.h"

namespace luabind {

// The cast in each case selects the stream operator and with it the field's width. The type code
// itself is not written, so the reader must ask for the same codes in the same order.
void writeStreamValue(lua_State* L, CNetIO& stream, int typeCode, int index) {
    switch (typeCode) {
    case 1:
        // Masking keeps the low byte: 300 is sent as 44 and -1 as 255.
        stream << static_cast<uint8_t>(static_cast<uint32_t>(argInt(L, index)) & 0xFF);
        break;
    case 2:
        // Keeps the low 16 bits and reads them as signed, so 40000 is sent as -25536.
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
        // The length keeps zero bytes inside the text. A missing text still writes an empty
        // string, which keeps the following fields in their places.
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        stream << (text ? std::string(text, length) : std::string());
        break;
    }
    default:
        break;
    }
}

// Each call moves the stream on by one field. Code 1 gives 0 to 255 and code 2 gives -32768 to
// 32767, matching what writeStreamValue puts in.
int readStreamValue(lua_State* L, CNetIO& stream, int typeCode) {
    switch (typeCode) {
    case 1: {
        unsigned char value = 0;
        stream >> value;
        return returnNumber(L, value);
    }
    case 2: {
        int16_t value = 0;
        stream >> value;
        return returnNumber(L, value);
    }
    case 3: {
        int32_t value = 0;
        stream >> value;
        return returnNumber(L, value);
    }
    case 4: {
        double value = 0;
        stream >> value;
        return returnNumber(L, value);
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

// The message object is a Ref behind its Packet base: collect through the
// right sub-object.
int collectLuaPacket(lua_State* L) {
    // The pointer is first taken as a LuaPacket, the type it was stored as, and the compiler then
    // finds the Ref part for release. A userdata whose object is already gone holds null and is
    // skipped.
    if (auto* packet = static_cast<Packets::LuaPacket*>(tolua_tousertype(L, 1, nullptr)))
        packet->release();
    return 0;
}

const Binding kLuaPacketFunctions[] = {
    {"CreateLuaPacket",
     {classTable},
     "'.",
     [](lua_State* L) {
         auto* packet = engine::createRefWith<Packets::LuaPacket>(engine::noInit);
         return returnTracked(L, packet, "LuaPacket");
     }},
};

// Scripts create a stream here, fill it field by field and hand it to CGLuaPacket. Lua owns it
// throughout and deletes it on collection.
const Binding kOutputStreamFunctions[] = {
    {"createOutPutStream",
     {classTable},
     kCreateError,
     [](lua_State* L) { return returnCollected(L, new SocketOutputStream(true), "SocketOutputStream"); }},
    // The value is written by the type code, not examined.
    {"outPutStream",
     {self, number, any},
     kCreateError,
     [](lua_State* L) {
         // The stack holds the stream at 1, the type code at 2 and the value at 3. A null stream
         // is ignored without an error.
         if (auto* stream = selfObject<SocketOutputStream>(L))
             writeStreamValue(L, *stream, argInt(L, 2), 3);
         return 0;
     }},
};

const Binding kInputStreamFunctions[] = {
    {"getStreamValue",
     {self, number, rest},
     kCreateError,
     [](lua_State* L) {
         // The pointer is null once the receiving side has withdrawn the stream. This raises an
         // error instead of returning 0, which a script would take for a real field.
         auto* stream = selfObject<SocketInputStream>(L);
         if (!stream)
             return luaL_error(L, "getStreamValue: the message stream was kept after its handler returned; "
                                  "read the message during the handler call");
         return readStreamValue(L, *stream, argInt(L, 2));
     }},
};

} // namespace

// LuaPacket has a collector of its own, since the general one expects a plain Ref. The two streams
// are not reference counted and are deleted.
void registerStreamClasses(lua_State* L) {
    bindClass(L, "LuaPacket", engine::luatype::Ref, collectLuaPacket, kLuaPacketFunctions);
    bindClass(L, "SocketOutputStream", "NetIO", engine::collectByDelete<SocketOutputStream>,
              kOutputStreamFunctions);
    bindClass(L, "SocketInputStream", "NetIO", engine::collectByDelete<SocketInputStream>,
              kInputStreamFunctions);
}

} // namespace luabind
