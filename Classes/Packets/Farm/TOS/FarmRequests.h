#pragma once
// The herbal garden's requests. The client never receives these ids, so
// their handlers do nothing.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

template <class Self, PacketID Id> using FarmRequest = ClientPacket<Self, Id, ClientPacketHandler<Self>>;

// Asks for the player's own garden.
class CGOpenFarm : public FarmRequest<CGOpenFarm, 60501> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGOpenFarm";
    template <class V> void Fields(V&) {}
};

// Digs out a withered plant of the own garden.
class CGReclamation : public FarmRequest<CGReclamation, 60503> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGReclamation";
    uint8_t m_nPlot = 0;
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlot, m_nPlayerID); }
};

// Sows one plot with a seed from the bag.
class CGSowing : public FarmRequest<CGSowing, 60505> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGSowing";
    uint8_t m_nPlot = 0;
    int32_t m_nSeedID = 0;
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlot, m_nSeedID, m_nPlayerID); }
};

// Fertilises one plot.
class CGFertilize : public FarmRequest<CGFertilize, 60507> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGFertilize";
    uint8_t m_nPlot = 0;
    int32_t m_nFertilizerID = 0;
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlot, m_nFertilizerID, m_nPlayerID); }
};

// Harvests one plot of the garden shown, the own or a friend's.
class CGReceipt : public FarmRequest<CGReceipt, 60509> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGReceipt";
    uint8_t m_nPlot = 0;
    int32_t m_nOwnerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlot, m_nOwnerID); }
};

// Weeds one plot of the garden shown; the owner comes first.
class CGWeeding : public FarmRequest<CGWeeding, 60511> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGWeeding";
    int32_t m_nOwnerID = 0;
    uint8_t m_nPlot = 0;
    template <class V> void Fields(V& v) { v(m_nOwnerID, m_nPlot); }
};

// Kills the pests of one plot of the garden shown; the owner comes first.
class CGPest : public FarmRequest<CGPest, 60513> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGPest";
    int32_t m_nOwnerID = 0;
    uint8_t m_nPlot = 0;
    template <class V> void Fields(V& v) { v(m_nOwnerID, m_nPlot); }
};

// Asks for the friends whose gardens can be visited.
class CGFriends : public FarmRequest<CGFriends, 60515> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGFriends";
    template <class V> void Fields(V&) {}
};

// Asks for a friend's garden.
class CGcheckOtherFarm : public FarmRequest<CGcheckOtherFarm, 60517> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGcheckOtherFarm";
    int32_t m_nFriendID = 0;
    template <class V> void Fields(V& v) { v(m_nFriendID); }
};

// Opens the first locked plot of the own garden.
class CGExtension : public FarmRequest<CGExtension, 60525> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGExtension";
    uint8_t m_nPlot = 0;
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlot, m_nPlayerID); }
};

// Asks for the seed market's offers.
class CGSeedlist : public FarmRequest<CGSeedlist, 60531> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGSeedlist";
    template <class V> void Fields(V&) {}
};

// Buys a number of one market offer.
class CGSeedBuy : public FarmRequest<CGSeedBuy, 60533> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGSeedBuy";
    int32_t m_nRowID = 0;
    int16_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nRowID, m_nCount); }
};

// Harvests every ripe plot.
class CGAutoRecipt : public FarmRequest<CGAutoRecipt, 60537> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGAutoRecipt";
    template <class V> void Fields(V&) {}
};

// Tills every plot that can be tilled.
class CGAutoHoe : public FarmRequest<CGAutoHoe, 60539> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGAutoHoe";
    template <class V> void Fields(V&) {}
};

// Sows every empty plot with one seed.
class CGAutoSeed : public FarmRequest<CGAutoSeed, 60541> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGAutoSeed";
    int32_t m_nSeedID = 0;
    template <class V> void Fields(V& v) { v(m_nSeedID); }
};

// Asks for the furnace's state.
class CGOpenAlchemyfurnace : public FarmRequest<CGOpenAlchemyfurnace, 56001> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGOpenAlchemyfurnace";
    template <class V> void Fields(V&) {}
};

// Takes a number of pills to gain pharmacist experience.
class CGEatDY : public FarmRequest<CGEatDY, 56003> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGEatDY";
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nCount); }
};

// Starts refining a recipe.
class CGAlchemyfurnace : public FarmRequest<CGAlchemyfurnace, 56011> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGAlchemyfurnace";
    int32_t m_nPillID = 0;
    uint8_t m_nCount = 0;
    int32_t m_nRecipeID = 0;
    template <class V> void Fields(V& v) { v(m_nPillID, m_nCount, m_nRecipeID); }
};

// Asks for a recipe's odds and proficiency.
class CGAmmoInfo : public FarmRequest<CGAmmoInfo, 56013> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGAmmoInfo";
    int32_t m_nRecipeID = 0;
    template <class V> void Fields(V& v) { v(m_nRecipeID); }
};

// Asks for the pharmacist's levels.
class CGOpenRefiningpharmacists : public FarmRequest<CGOpenRefiningpharmacists, 56101> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOS/CGOpenRefiningpharmacists";
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};

} // namespace Packets
