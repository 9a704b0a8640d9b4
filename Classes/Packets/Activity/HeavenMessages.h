/*
 * Gives the byte layout of three server messages and one empty request. Each class names its
 * members once, in Fields, and the visitor handed to it meets them in that order, so the order of
 * the arguments is the order of the body. The factory beside each server message carries a size
 * that has to stay in step with Fields.
 */
#pragma once
// The wealth-of-heaven messages: the count window's period, the progress
// effect over the player, the window request and the server's result text.
// The client's arrival at an object is CGActivityHeavenReq.
#include <cstdint>

#include "Packets/Handler/Activity/HeavenHandlers.h"
#include "common/Packet/InterUTF.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCActivityHeavenCountResp
    : public ServerPacket<GCActivityHeavenCountResp, 57190, GCActivityHeavenCountHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityHeavenCountResp";
    uint8_t m_nCount = 0;
    int32_t m_nSeconds = 0;
    template <class V> void Fields(V& v) { v(m_nCount, m_nSeconds); }
};
// 5 is the body's size: one byte for m_nCount plus four for m_nSeconds. Widening or adding a field
// changes that sum.
class GCActivityHeavenCountFactory : public PacketFactoryT<GCActivityHeavenCountResp, 5> {};

class GCActivityScheduelResp : public ServerPacket<GCActivityScheduelResp, 57192, GCActivityScheduelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityScheduelResp";
    uint8_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};
class GCActivityScheduelFactory : public PacketFactoryT<GCActivityScheduelResp, 1> {};

class CGActivityHeavenUIReq
    : public ClientPacket<CGActivityHeavenUIReq, 57193, ClientPacketHandler<CGActivityHeavenUIReq>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityHeavenUIReq";
    // Visits no member, so the body is empty and the message's arrival is the whole request.
    template <class V> void Fields(V& v) { v(); }
};

class GCActivityHeavenResp : public ServerPacket<GCActivityHeavenResp, 57194, GCActivityHeavenHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityHeavenResp";
    uint8_t m_nResult = 0;
    InterUTF m_message;
    template <class V> void Fields(V& v) { v(m_nResult, m_message); }
};
class GCActivityHeavenFactory : public PacketFactoryT<GCActivityHeavenResp, 262> {};

} // namespace Packets
