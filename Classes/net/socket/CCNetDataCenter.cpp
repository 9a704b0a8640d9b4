#include "net/socket/CCNetDataCenter.h"

#include <cstdint>

#include "common/Event/EventInterface.h"
#include "common/Lua/LuaManager.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/script/LuaEngine.h"

namespace {

constexpr const char* kSource = "Classes/net/socket/CCNetDataCenter";
constexpr int kIdSize = 4;

CCNetDataCenter* s_pNetDataCenter = nullptr;

// Frequent messages whose raw handling is not logged.
bool quietRawId(PacketID id) {
    return id == 10032 || id == 10096 || id == 10098;
}

} // namespace

CCNetDataCenter* CCNetDataCenter::getInstance() {
    if (!s_pNetDataCenter) {
        s_pNetDataCenter = new CCNetDataCenter;
        s_pNetDataCenter->initFuns();
    }
    return s_pNetDataCenter;
}

void CCNetDataCenter::purgeSharedNetDataCenter() {
    CCNetDataCenter* center = s_pNetDataCenter;
    s_pNetDataCenter = nullptr;
    engine::releaseIf(center);
}

CCNetDataCenter::CCNetDataCenter() = default;

CCNetDataCenter::~CCNetDataCenter() {
    if (s_pNetDataCenter == this)
        s_pNetDataCenter = nullptr;
}

void CCNetDataCenter::initFuns() {
    m_handlers.assign(RAW_HANDLER_COUNT, nullptr);
    registerProto();
}

void CCNetDataCenter::registerMessageHandle(PacketID id, RawHandler handler) {
    if (id < 0 || id >= RAW_HANDLER_COUNT)
        return;
    m_handlers[static_cast<std::size_t>(id)] = handler;
}

void CCNetDataCenter::analyticalData(const char* payload, int length) {
    if (!payload) {
        engine::checkLine(kSource, "analyticalData", __LINE__);
        return;
    }
    if (length < kIdSize) {
        engine::log("DATA ERRRO!");
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload);
    const auto id =
        static_cast<PacketID>(static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                              static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]));
    if (length == kIdSize)
        callbackMessageHandle(id, nullptr, 0);
    else
        callbackMessageHandle(id, payload + kIdSize, length - kIdSize);
}

void CCNetDataCenter::callbackMessageHandle(PacketID id, const char* body, int length) {
    engine::log("=============server Proto = %d=================%d", id,
                static_cast<int32_t>(static_cast<uint32_t>(engine::timeOfDay().asMilliseconds())));

    callLuaHandler(id, body, length);

    if (g_pPacketFactoryManager && g_pPacketFactoryManager->CheckPacketID(id)) {
        runPacket(id, body, length);
        return;
    }
    if (id < 0 || id >= RAW_HANDLER_COUNT)
        return;
    RawHandler handler = m_handlers.empty() ? nullptr : m_handlers[static_cast<std::size_t>(id)];
    if (!handler)
        return;
    if (!quietRawId(id))
        engine::log("=============Recv Proto = %d=================", id);
    (this->*handler)(body, length);
}

void CCNetDataCenter::callLuaHandler(PacketID id, const char* body, int length) {
    if (!g_pLuaPacketHandlerManager)
        return;
    auto found = g_pLuaPacketHandlerManager->find(id);
    if (found == g_pLuaPacketHandlerManager->end())
        return;
    // The script reads what it needs during the call; the stream goes with it.
    SocketInputStream stream(body, length);
    engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
    engine::LuaEngine::pushPointer(lua->state(), &stream, "SocketInputStream");
    lua->callGlobal(found->second.c_str(), 1, 0);
}

void CCNetDataCenter::runPacket(PacketID id, const char* body, int length) {
    Packets::Packet* packet = nullptr;
    try {
        packet = g_pPacketFactoryManager->CreatePacket(id);
        if (packet) {
            SocketInputStream stream(body, length);
            // A message runs only when it read cleanly and its size is the body's.
            const bool read = packet->Reads(stream) && !stream.IsFailed();
            const int size = packet->GetPacketSize();
            if (!read) {
                MyAssert(kSource, __LINE__, "callbackMessageHandle", "pPacket->Reads(stream)",
                         " PacketID=%d Reads failed SocketSize:%d", id, length);
            } else if (size != length) {
                MyAssert(kSource, __LINE__, "callbackMessageHandle", "pPacket->GetPacketSize() == nLen",
                         " PacketID=%d GetPacketSize:%d != SocketSize:%d", id, size, length);
            } else {
                packet->Execute();
                Events::EVENTPARAM param(packet);
                Events::EventInterface::ExecuteCallbackEvent_Packet(id, &param);
            }
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "callbackMessageHandle", "FALSE", "PacketID=%d", id);
    }
    if (packet)
        g_pPacketFactoryManager->RemovePacket(packet);
}
