#pragma once
// The consecutive-login gift: the board's opening with the flips left, a
// flip of one card, and the answer naming every gift chosen so far and, once
// the server reveals them, the gifts not chosen.
#include <cstdint>

#include "Packets/Handler/Activity/LoginRewardHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CLoginGiftList {
    struct CLoginGift {
        int32_t m_nGoodsID = 0;
        int32_t m_nCount = 0;
        // Card 1 to 9 that shows it; 0 when the board places it on a free card.
        uint8_t m_nPosition = 0;
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount, m_nPosition); }
    };
    CountedList<CLoginGift> m_gifts;
    template <class V> void Fields(V& v) { v(m_gifts); }
};

struct CExtraGiftList {
    struct CExtraGift {
        int32_t m_nGoodsID = 0;
        int32_t m_nCount = 0;
        // Nonzero when the extra gift can be taken.
        uint8_t m_nClaimable = 0;
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount, m_nClaimable); }
    };
    CountedList<CExtraGift> m_gifts;
    template <class V> void Fields(V& v) { v(m_gifts); }
};

class GCLoginGift : public ServerPacket<GCLoginGift, 57010, GCLoginGiftHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCLoginGift";
    int32_t m_nLoginCount = 0;
    uint8_t m_nFlipsLeft = 0;
    CExtraGiftList m_extras;
    template <class V> void Fields(V& v) { v(m_nLoginCount, m_nFlipsLeft, m_extras); }
};
class GCLoginGiftFactory : public PacketFactoryT<GCLoginGift, 33> {};

class CGLoginGiftGet;
class CGLoginGiftGetHandler : public ClientPacketHandler<CGLoginGiftGet> {};
class CGLoginGiftGet : public ClientPacket<CGLoginGiftGet, 57061, CGLoginGiftGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGLoginGiftGet";
    // The number of gifts chosen so far plus one.
    uint8_t m_nFlipNumber = 0;
    // The card, 1 to 9.
    uint8_t m_nPosition = 0;
    template <class V> void Fields(V& v) { v(m_nFlipNumber, m_nPosition); }
};

class GCLoginGiftGet : public ServerPacket<GCLoginGiftGet, 57062, GCLoginGiftGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCLoginGiftGet";
    uint8_t m_nFlipsLeft = 0;
    CLoginGiftList m_chosen;
    uint8_t m_nRevealed = 0;
    // Sent only when the revealed flag is 1.
    CLoginGiftList m_others;
    template <class V> void Fields(V& v) {
        v(m_nFlipsLeft, m_chosen, m_nRevealed);
        if (m_nRevealed == 1)
            v(m_others);
    }
};
class GCLoginGiftGetFactory : public PacketFactoryT<GCLoginGiftGet, 166> {};

class CGLoginExtraGiftGet;
class CGLoginExtraGiftGetHandler : public ClientPacketHandler<CGLoginExtraGiftGet> {};
class CGLoginExtraGiftGet : public ClientPacket<CGLoginExtraGiftGet, 57007, CGLoginExtraGiftGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGLoginExtraGiftGet";
    // The extra gift to take.
    uint8_t m_nIndex = 0;
    template <class V> void Fields(V& v) { v(m_nIndex); }
};

} // namespace Packets
