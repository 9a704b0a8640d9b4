/*
 * Declares server packets that tie an id and a handler to a Fields list, which passes the members
 * to a visitor in body order. Beside each packet stands a factory whose number bounds the body
 * size by adding up the widest form of the listed fields, so a change to a list has to be matched
 * in that sum. Strings count as 258 bytes there. Two packets take the garden record as a second
 * base, and the six plot replies share one field list through a template and a macro.
 */
#pragma once
// The herbal garden's server messages: whole gardens, plot changes, the
// friends and market lists and the furnace's and pharmacist's state. The
// one-byte replies carry a result the client ignores: the plot's new state
// arrives as a plant change or a whole garden.
#include <cstdint>
#include <string>

#include "Packets/Handler/Farm/FarmHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/HerbalGarden/HerbalGardenStruct.h"

namespace Packets {

// A garden and its owner; the own garden or, by the look-up, a friend's.
struct FarmGarden {
    // The record has no Fields of its own, so a packet deriving from it must list these three
    // members itself.
    int32_t m_nOwnerID = 0;
    std::string m_strOwnerName;
    FarmCellList m_cells;
};

class GCOpenFarm : public ServerPacket<GCOpenFarm, 60502, GCOpenFarmHandler>, public FarmGarden {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCOpenFarm";
    uint8_t m_nByte1 = 0;
    uint8_t m_nByte2 = 0;
    // The garden's three members go first and the two bytes last; GCcheckOtherFarm lists the same
    // beginning without them.
    template <class V> void Fields(V& v) { v(m_nOwnerID, m_strOwnerName, m_cells, m_nByte1, m_nByte2); }
};
// 4 for the owner id, 258 for the name, 1 + 26 * 12 = 313 for the cells and 2 for the last bytes:
// 577 in all.
class GCOpenFarmFactory : public PacketFactoryT<GCOpenFarm, 4 + 258 + 1 + 26 * 12 + 2> {};

class GCcheckOtherFarm : public ServerPacket<GCcheckOtherFarm, 60518, GCcheckOtherFarmHandler>,
                         public FarmGarden {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCcheckOtherFarm";
    template <class V> void Fields(V& v) { v(m_nOwnerID, m_strOwnerName, m_cells); }
};
// 575, two below GCOpenFarm's bound, as the two last bytes are absent.
class GCcheckOtherFarmFactory : public PacketFactoryT<GCcheckOtherFarm, 4 + 258 + 1 + 26 * 12> {};

// A one-byte result of a plot action.
template <class Self, PacketID Id, class Handler> class FarmResult : public ServerPacket<Self, Id, Handler> {
public:
    uint8_t m_nResult = 0;
    // The macro's classes inherit this list unchanged. One that needs a further field must declare
    // its own Fields, which hides this one, and a bound above 1.
    template <class V> void Fields(V& v) { v(m_nResult); }
};

// FARM_RESULT(GCSowing, 60506) declares GCSowing with the handler GCSowingHandler, a path ending
// in /GCSowing, and GCSowingFactory with a bound of 1. The handler must already be declared under
// exactly that name. The last class ends without a semicolon, so the use supplies it.
#define FARM_RESULT(Name, Id)                                                                                \
    class Name : public FarmResult<Name, Id, Name##Handler> {                                                \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/" #Name;                        \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name, 1> {}

FARM_RESULT(GCReclamation, 60504);
FARM_RESULT(GCSowing, 60506);
FARM_RESULT(GCFertilize, 60508);
FARM_RESULT(GCReceipt, 60510);
FARM_RESULT(GCWeeding, 60512);
FARM_RESULT(GCPest, 60514);

#undef FARM_RESULT

class GCFriends : public ServerPacket<GCFriends, 60516, GCFriendsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCFriends";
    FarmFriendList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
// 100 friends at 13 + 256 = 269 bytes, plus 4 outside the entries: 26904.
class GCFriendsFactory : public PacketFactoryT<GCFriends, 4 + 100 * (13 + 256)> {};

// One plot's new state, by its place in the garden.
class GCPlantStateChange : public ServerPacket<GCPlantStateChange, 60524, GCPlantStateChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCPlantStateChange";
    int32_t m_nIgnored1 = 0;
    int32_t m_nValue1 = 0;
    uint8_t m_nStage = 0;
    uint8_t m_nPlot = 0;
    uint8_t m_nCell = 0;
    int32_t m_nIgnored2 = 0;
    uint8_t m_nWeed = 0;
    uint8_t m_nPest = 0;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    uint8_t m_nLandState = 0;
    template <class V> void Fields(V& v) {
        // The ignored values must stay listed, or the fields after them would be taken from the
        // wrong bytes.
        v(m_nIgnored1, m_nValue1, m_nStage, m_nPlot, m_nCell, m_nIgnored2, m_nWeed, m_nPest, m_nValue4,
          m_nValue5, m_nLandState);
    }
};
// Five int32_t and six uint8_t: 20 + 6 = 26.
class GCPlantStateChangeFactory : public PacketFactoryT<GCPlantStateChange, 26> {};

class GCExtension : public ServerPacket<GCExtension, 60526, GCExtensionHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCExtension";
    NewCellList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
// The 12 is the same factor as in the two garden bounds; here it gives 1 + 24 = 25.
class GCExtensionFactory : public PacketFactoryT<GCExtension, 1 + 2 * 12> {};

class GCSeedlist : public ServerPacket<GCSeedlist, 60532, GCSeedlistHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCSeedlist";
    Seeditemlist m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
// 630 bytes of offers and one more: 631.
class GCSeedlistFactory : public PacketFactoryT<GCSeedlist, 1 + 18 * 35> {};

// The furnace's state: the pharmacist's experience and level and the recipes
// known, as comma-separated ids.
class GCOpenAlchemyfurnace : public ServerPacket<GCOpenAlchemyfurnace, 56002, GCOpenAlchemyfurnaceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCOpenAlchemyfurnace";
    int32_t m_nExp = 0;
    uint8_t m_nLevel = 0;
    std::string m_strRecipes;
    template <class V> void Fields(V& v) { v(m_nExp, m_nLevel, m_strRecipes); }
};
// All recipe ids share one string's 258 bytes, which limits how many fit.
class GCOpenAlchemyfurnaceFactory : public PacketFactoryT<GCOpenAlchemyfurnace, 4 + 1 + 258> {};

// A refining's result; 0 has the furnace's state asked again.
class GCAlchemyfurnace : public ServerPacket<GCAlchemyfurnace, 56012, GCAlchemyfurnaceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCAlchemyfurnace";
    uint8_t m_nResult = 0;
    int32_t m_nValue = 0;
    uint8_t m_nByte = 0;
    std::string m_strText;
    // No branch depends on m_nResult, so all four fields are in the body whatever the result.
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue, m_nByte, m_strText); }
};
class GCAlchemyfurnaceFactory : public PacketFactoryT<GCAlchemyfurnace, 1 + 4 + 1 + 258> {};

class GCAmmoInfo : public ServerPacket<GCAmmoInfo, 56014, GCAmmoInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCAmmoInfo";
    std::string m_strOdds;
    int16_t m_nProficiency = 0;
    // The string comes first, so where the proficiency starts depends on the string's length.
    template <class V> void Fields(V& v) { v(m_strOdds, m_nProficiency); }
};
class GCAmmoInfoFactory : public PacketFactoryT<GCAmmoInfo, 258 + 2> {};

class GCOpenRefiningpharmacists
    : public ServerPacket<GCOpenRefiningpharmacists, 56102, GCOpenRefiningpharmacistsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Farm/TOC/GCOpenRefiningpharmacists";
    int32_t m_nValue = 0;
    int32_t m_nExp = 0;
    uint8_t m_nLevel = 0;
    std::string m_strRecipes;
    // Experience, level and recipes follow in GCOpenAlchemyfurnace's order behind one more
    // int32_t, hence a bound 4 higher, 267.
    template <class V> void Fields(V& v) { v(m_nValue, m_nExp, m_nLevel, m_strRecipes); }
};
class GCOpenRefiningpharmacistsFactory : public PacketFactoryT<GCOpenRefiningpharmacists, 4 + 4 + 1 + 258> {};

} // namespace Packets
