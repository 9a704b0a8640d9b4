#include "net/socket/CCNetDataCenter.h"

#include <cstdint>

#include "common/Event/EventInterface.h"
#include "common/Lua/LuaManager.h"
#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "engine/base/ReportThrottle.h"
#include "engine/base/Time.h"
#include "engine/script/LuaEngine.h"
#include "net/NetManager.h"

namespace {

constexpr const char* kSource = "Classes/net/socket/CCNetDataCenter";
constexpr int kIdSize = 4;

// The buffer a message reads its body from, lent over the body's bytes where
// they lie. One is kept from message to message; a dispatch nested in another
// one's handler gets a buffer of its own. It lives apart from the instance,
// which a handler may destroy while the buffer is lent.
NetData* s_pBodyBuffer = nullptr;
bool s_bBodyBufferLent = false;
bool s_bDropBodyBuffer = false;

NetData* newBodyBuffer() {
    NetData* buffer = NetData::createOwned(NetData::DEFAULT_SIZE);
    if (!buffer)
        engine::assertAt(false, "CNetIO..new memory fail!", "Classes/common/Packet/NetIO", "CNetIO",
                         __LINE__);
    return buffer;
}

inline NetData* takeBodyBuffer(const char* body, int length) {
    NetData* buffer = nullptr;
    if (!s_bBodyBufferLent) {
        if (!s_pBodyBuffer)
            s_pBodyBuffer = newBodyBuffer();
        buffer = s_pBodyBuffer;
        s_bBodyBufferLent = buffer != nullptr;
    } else {
        buffer = newBodyBuffer();
    }
    if (buffer)
        buffer->borrow(body, length);
    return buffer;
}

// Whoever still holds the buffer (a message that kept its stream's buffer)
// keeps the body too: the borrowed bytes go with it.
void keepBodyBuffer(NetData* buffer) {
    buffer->takeOwnCopy();
    if (buffer == s_pBodyBuffer) {
        s_pBodyBuffer = nullptr;
        s_bBodyBufferLent = false;
        s_bDropBodyBuffer = false;
    }
    buffer->release();
}

inline void giveBackBodyBuffer(NetData* buffer) {
    if (!buffer)
        return;
    if (buffer->retainCount() > 1) {
        keepBodyBuffer(buffer);
    } else if (buffer != s_pBodyBuffer) {
        buffer->release();
    } else {
        s_bBodyBufferLent = false;
        if (s_bDropBodyBuffer) {
            s_pBodyBuffer = nullptr;
            s_bDropBodyBuffer = false;
            buffer->release();
        }
    }
}

// Kept out of the dispatch, which runs for every message: the reports, and
// the packet event with its payload.
__attribute__((noinline, cold)) void reportReadFailed(PacketID id, int length) {
    MyAssert(kSource, __LINE__, "callbackMessageHandle", "pPacket->Reads(stream)",
             " PacketID=%d Reads failed SocketSize:%d", id, length);
}

__attribute__((noinline, cold)) void reportSizeMismatch(PacketID id, int size, int length) {
    MyAssert(kSource, __LINE__, "callbackMessageHandle", "pPacket->GetPacketSize() == nLen",
             " PacketID=%d GetPacketSize:%d != SocketSize:%d", id, size, length);
}

__attribute__((noinline, cold)) void reportException(PacketID id) {
    MyAssert(kSource, __LINE__, "callbackMessageHandle", "FALSE", "PacketID=%d", id);
}

__attribute__((noinline)) void raisePacketEvent(PacketID id, Packets::Packet* packet) {
    Events::EVENTPARAM param(packet);
    Events::EventInterface::ExecuteCallbackEvent_Packet(id, &param);
}

// The packet event of a message that ran, raised while the message lives.
void afterExecute(PacketID id, Packets::Packet& packet) {
    if (Events::EventInterface::MayHaveCallbackEvent_Packet(id))
        raisePacketEvent(id, &packet);
}

__attribute__((noinline)) void logReceived(PacketID id) {
    engine::log("=============server Proto = %d=================%d", id,
                static_cast<int32_t>(static_cast<uint32_t>(engine::timeOfDay().asMilliseconds())));
}

// Frequent messages whose raw handling is not logged.
bool quietRawId(PacketID id) {
    return id == 10032 || id == 10096 || id == 10098;
}

} // namespace

CCNetDataCenter* CCNetDataCenter::s_pInstance = nullptr;

CCNetDataCenter* CCNetDataCenter::createInstance() {
    if (!s_pInstance) {
        s_pInstance = new CCNetDataCenter;
        s_pInstance->initFuns();
    }
    return s_pInstance;
}

void CCNetDataCenter::purgeSharedNetDataCenter() {
    CCNetDataCenter* center = s_pInstance;
    s_pInstance = nullptr;
    engine::releaseIf(center);
}

CCNetDataCenter::CCNetDataCenter() = default;

CCNetDataCenter::~CCNetDataCenter() {
    // The kept body buffer goes with the instance (at once, or when the
    // dispatch that has it lent is over).
    if (s_bBodyBufferLent) {
        s_bDropBodyBuffer = true;
    } else {
        engine::releaseIf(s_pBodyBuffer);
        s_pBodyBuffer = nullptr;
    }
    if (s_pInstance == this)
        s_pInstance = nullptr;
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

inline __attribute__((always_inline)) void
CCNetDataCenter::runPacket(Packets::PacketFactory* factory, PacketID id, const char* body, int length) {
    NetData* buffer = takeBodyBuffer(body, length);
    try {
        SocketInputStream stream(buffer);
        // A message runs only when it read cleanly and its size is the body's.
        // It is deleted before the stream and the buffer go: its destructor
        // may still look at them.
        int size = 0;
        switch (factory->Receive(id, stream, length, size, &afterExecute)) {
        case Packets::Received::ReadFailed:
            reportReadFailed(id, length);
            NetManager::getInstance()->onUnreadableAnswer(id, length);
            break;
        case Packets::Received::WrongSize:
            reportSizeMismatch(id, size, length);
            NetManager::getInstance()->onUnreadableAnswer(id, length);
            break;
        case Packets::Received::NotCreated:
        case Packets::Received::Ran:
            break;
        }
    } catch (...) {
        reportException(id);
    }
    giveBackBodyBuffer(buffer);
}

// Inline in both entries: it runs for every message the server sends.
inline __attribute__((always_inline)) void CCNetDataCenter::dispatch(PacketID id, const char* body,
                                                                     int length) {
    // The clock is read only for a line someone will see: this runs for every
    // message the server sends.
    if (engine::logEnabled())
        logReceived(id);

    if (g_pLuaPacketHandlerManager && !g_pLuaPacketHandlerManager->empty())
        callLuaHandler(id, body, length);

    if (g_pPacketFactoryManager) {
        if (Packets::PacketFactory* factory = g_pPacketFactoryManager->GetPacketFactory(id)) {
            runPacket(factory, id, body, length);
            return;
        }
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

inline __attribute__((always_inline)) void CCNetDataCenter::dispatchPayload(const char* payload, int length) {
    if (!payload) {
        engine::checkLine(kSource, "analyticalData", __LINE__);
        return;
    }
    if (length < kIdSize) {
        // A stream of such frames says so a few times, then with a count.
        const engine::ReportThrottle::Verdict verdict =
            engine::ReportThrottle::named("short payload", engine::ReportThrottle::kReportWindowSeconds,
                                          engine::ReportThrottle::kReportsPerKind, 0,
                                          [](const std::string&, std::size_t held) {
                                              engine::logAt(engine::LogLevel::Warning,
                                                            "DATA ERRRO! (%zu more held back)", held);
                                          })
                .admit("DATA ERRRO!");
        if (verdict.held > 0)
            engine::logAt(engine::LogLevel::Warning, "DATA ERRRO! (%zu more held back)", verdict.held);
        else if (verdict.pass)
            engine::logAt(engine::LogLevel::Warning, "DATA ERRRO!");
        return;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload);
    const auto id =
        static_cast<PacketID>(static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
                              static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]));
    // A payload of the id alone has no body at all.
    dispatch(id, length == kIdSize ? nullptr : payload + kIdSize, length - kIdSize);
}

void CCNetDataCenter::analyticalData(const char* payload, int length) {
    dispatchPayload(payload, length);
}

int CCNetDataCenter::analyticalFrames(const char* data, int length, int frameLimit) {
    constexpr int kHeaderSize = 2;
    int pos = 0;
    while (length - pos >= kHeaderSize) {
        const auto* header = reinterpret_cast<const unsigned char*>(data + pos);
        const int size = (header[0] << 8) | header[1];
        if (size < kHeaderSize || size > frameLimit || size > length - pos)
            break;
        pos += size;
        // Asked for every frame: a handler may have destroyed the instance.
        getInstance()->dispatchPayload(data + pos - size + kHeaderSize, size - kHeaderSize);
    }
    return pos;
}

void CCNetDataCenter::callbackMessageHandle(PacketID id, const char* body, int length) {
    dispatch(id, body, length);
}

void CCNetDataCenter::callLuaHandler(PacketID id, const char* body, int length) {
    auto found = g_pLuaPacketHandlerManager->find(id);
    if (found == g_pLuaPacketHandlerManager->end())
        return;
    // The script reads what it needs during the call; the stream goes with it,
    // and a script that kept it gets an error instead of a dead stream.
    SocketInputStream stream(body, length);
    engine::LuaEngine* lua = engine::LuaEngine::defaultEngine();
    engine::LuaEngine::pushPointer(lua->state(), &stream, "SocketInputStream");
    lua->callGlobal(found->second.c_str(), 1, 0);
    engine::LuaEngine::forgetPointer(lua->state(), &stream, "SocketInputStream");
}
