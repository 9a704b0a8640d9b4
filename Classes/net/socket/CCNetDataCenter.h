#pragma once
// Turns one received frame payload (a 4-byte big-endian message id, then the
// body) into program actions: the Lua handler registered for the id, then the
// native message made by the id's factory, its handler and its packet event.
#include <vector>

#include "common/Packet/Packet.h"
#include "engine/base/Ref.h"

class CCNetDataCenter : public engine::Ref {
public:
    // A handler of raw bodies, for ids that have no factory.
    using RawHandler = void (CCNetDataCenter::*)(const char* body, int length);
    static constexpr int RAW_HANDLER_COUNT = 99999;

    // Created on first use, with the raw-handler table cleared and filled.
    // Inline: the frame decoder asks for it once per frame.
    static CCNetDataCenter* getInstance() { return s_pInstance ? s_pInstance : createInstance(); }
    // Destroys the kept instance and forgets it.
    static void purgeSharedNetDataCenter();

    ~CCNetDataCenter() override;

    // One frame's payload (the id, then the body).
    void analyticalData(const char* payload, int length);
    // The frame decoder's run over the frames that lie whole at the start of
    // `data`: each a 2-byte big-endian length that counts itself, then its
    // payload, handed to the kept instance (made again should a handler have
    // destroyed it) as analyticalData does. It stops at the first frame that
    // is not whole or whose length is under 2 or over `frameLimit`, which is
    // left to the caller, and returns the bytes of the frames it dispatched.
    static int analyticalFrames(const char* data, int length, int frameLimit);
    // body may be null when length is 0.
    void callbackMessageHandle(PacketID id, const char* body, int length);

    void registerMessageHandle(PacketID id, RawHandler handler);
    // Where raw handlers are registered; there are none.
    void registerProto() {}
    void initFuns();

private:
    CCNetDataCenter();
    static CCNetDataCenter* createInstance();
    static CCNetDataCenter* s_pInstance;

    void dispatch(PacketID id, const char* body, int length);
    void dispatchPayload(const char* payload, int length);
    void callLuaHandler(PacketID id, const char* body, int length);
    void runPacket(Packets::PacketFactory* factory, PacketID id, const char* body, int length);

    std::vector<RawHandler> m_handlers;
};
