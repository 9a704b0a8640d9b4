#pragma once
// The marriage requests the couples windows, the jade shop and the world map
// send. Their handlers are empty: the client never receives them.
#include <algorithm>
#include <array>
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// A request without a body.
#define MARRIAGE_EMPTY_REQUEST(Name, Id)                                                                     \
    class Name##Req;                                                                                         \
    class Name##Handler : public ClientPacketHandler<Name##Req> {};                                          \
    class Name##Req : public ClientPacket<Name##Req, Id, Name##Handler> {                                    \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/" #Name "Req";                  \
        template <class V> void Fields(V&) {}                                                                \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name##Req, 0> {}

// A request carrying one goods id.
#define MARRIAGE_GOODS_REQUEST(Name, Id)                                                                     \
    class Name##Req;                                                                                         \
    class Name##Handler : public ClientPacketHandler<Name##Req> {};                                          \
    class Name##Req : public ClientPacket<Name##Req, Id, Name##Handler> {                                    \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/" #Name "Req";                  \
        int32_t m_nGoodsID = 0;                                                                              \
        template <class V> void Fields(V& v) { v(m_nGoodsID); }                                              \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name##Req, 4> {}

// A request carrying one answer byte.
#define MARRIAGE_BYTE_REQUEST(Name, Id)                                                                      \
    class Name##Req;                                                                                         \
    class Name##Handler : public ClientPacketHandler<Name##Req> {};                                          \
    class Name##Req : public ClientPacket<Name##Req, Id, Name##Handler> {                                    \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/" #Name "Req";                  \
        uint8_t m_nValue = 0;                                                                                \
        template <class V> void Fields(V& v) { v(m_nValue); }                                                \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name##Req, 1> {}

// Flowers for another player: the bag positions of the stacks in the flower
// window's cells, in cell order. At most five go out whatever the count says.
class CGSFlowerReq;
class CGSFlowerHandler : public ClientPacketHandler<CGSFlowerReq> {};
class CGSFlowerReq : public ClientPacket<CGSFlowerReq, 10377, CGSFlowerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/CGSFlowerReq";
    static constexpr uint8_t kMaxCells = 5;

    int32_t m_nTargetID = 0;
    uint8_t m_nCount = 0;
    std::array<int16_t, kMaxCells> m_arrCells{};

    template <class V> void Fields(V& v) {
        m_nCount = std::min(m_nCount, kMaxCells);
        v(m_nTargetID, m_nCount);
        for (uint8_t i = 0; i < std::min(m_nCount, kMaxCells); ++i)
            v(m_arrCells[i]);
    }
};
class CGSFlowerFactory : public PacketFactoryT<CGSFlowerReq, 15> {};

// The couples' jade shop rows; the answer opens the shop.
MARRIAGE_EMPTY_REQUEST(CGMarriageParShop, 52217);
// Buys the shop row of that goods id.
MARRIAGE_GOODS_REQUEST(CGMarriageBuy, 52219);

// A proposal to the target with the jade offered (0: none chosen).
class CGMarriageAskReq;
class CGMarriageAskHandler : public ClientPacketHandler<CGMarriageAskReq> {};
class CGMarriageAskReq : public ClientPacket<CGMarriageAskReq, 52221, CGMarriageAskHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/CGMarriageAskReq";
    int32_t m_nTargetID = 0;
    int32_t m_nGoodsID = 0;
    template <class V> void Fields(V& v) { v(m_nTargetID, m_nGoodsID); }
};
class CGMarriageAskFactory : public PacketFactoryT<CGMarriageAskReq, 8> {};

// The answer to a received proposal: 1 accepts, 0 refuses.
class CGMarriageProposeReq;
class CGMarriageProposeHandler : public ClientPacketHandler<CGMarriageProposeReq> {};
class CGMarriageProposeReq : public ClientPacket<CGMarriageProposeReq, 52227, CGMarriageProposeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/CGMarriageProposeReq";
    int32_t m_nProposerID = 0;
    int32_t m_nGoodsID = 0;
    uint8_t m_nAnswer = 0;
    template <class V> void Fields(V& v) { v(m_nProposerID, m_nGoodsID, m_nAnswer); }
};
class CGMarriageProposeFactory : public PacketFactoryT<CGMarriageProposeReq, 9> {};

// The couple's current jade, for the jade exchange window.
MARRIAGE_EMPTY_REQUEST(CGMarriageParUI, 52237);
// The details of a jade picked from the jade list.
MARRIAGE_GOODS_REQUEST(CGMarriageJade, 52239);
// Exchanges the couple's jade for the new one.
MARRIAGE_GOODS_REQUEST(CGMarriageParJade, 52241);
// A divorce of kind 0 or 1.
MARRIAGE_BYTE_REQUEST(CGMarriageDis, 52305);
// The answer to the partner's divorce request: 1 agrees, 0 refuses.
MARRIAGE_BYTE_REQUEST(CGMarriageDisMiss, 52309);
// Where the partner is.
MARRIAGE_EMPTY_REQUEST(CGMarriageParPoint, 52313);
// Sent by nothing in the client; kept so that its id stays known.
MARRIAGE_EMPTY_REQUEST(CGMarriageParPosion, 52315);
// A kiss for the partner.
MARRIAGE_EMPTY_REQUEST(CGMarriageKiss, 52371);

#undef MARRIAGE_EMPTY_REQUEST
#undef MARRIAGE_GOODS_REQUEST
#undef MARRIAGE_BYTE_REQUEST

} // namespace Packets
