#pragma once
// The mount requests of the client. They read nothing, except the stable's
// look-up and move, which read their two fields back; their handlers do
// nothing.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// The strengthening kinds of the attribute and upgrade requests.
constexpr uint8_t kHorseAdvanceKind = 7;
constexpr uint8_t kHorseLevelKind = 1;

#define HORSE_REQUEST(Name)                                                                                  \
    class Name;                                                                                              \
    class Name##Handler : public ClientPacketHandler<Name> {};

HORSE_REQUEST(CGHorseAttribute)
HORSE_REQUEST(CGHorseUpgrade)
HORSE_REQUEST(CGHorseList)
HORSE_REQUEST(CGHorse)
HORSE_REQUEST(CGHorseUp)
HORSE_REQUEST(CGHorseDown)
HORSE_REQUEST(CGHorseFree)
HORSE_REQUEST(CGAddHorseField)
HORSE_REQUEST(CGUIStoreHouseHorseLookUp)
HORSE_REQUEST(CGUIStoreHouseHorseMove)
#undef HORSE_REQUEST

// Asks for a strengthening page: kind 7 the advance data, 1 the level data.
class CGHorseAttribute : public ClientPacket<CGHorseAttribute, 50011, CGHorseAttributeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorseAttribute";
    int32_t m_nHorseID = 0;
    uint8_t m_nKind = 0;
    int32_t m_nItemID = 0;
    template <class V> void Fields(V& v) { v(m_nHorseID, m_nKind, m_nItemID); }
};

// One upgrade attempt; the second-item flag is the advance page's check box.
class CGHorseUpgrade : public ClientPacket<CGHorseUpgrade, 50027, CGHorseUpgradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorseUpgrade";
    int32_t m_nHorseID = 0;
    uint8_t m_nKind = 0;
    int32_t m_nItemID = 0;
    int16_t m_nSecondItem = 0;
    template <class V> void Fields(V& v) { v(m_nHorseID, m_nKind, m_nItemID, m_nSecondItem); }
};

class CGHorseList : public ClientPacket<CGHorseList, 50029, CGHorseListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorseList";
    int32_t m_nPlayerID = 0;
    int8_t m_nListKind = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nListKind); }
};

// The detail of a carried mount.
class CGHorse : public ClientPacket<CGHorse, 50031, CGHorseHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorse";
    int32_t m_nPlayerID = 0;
    int32_t m_nHorseID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nHorseID); }
};

// Riding is switched locally; these two are never sent.
class CGHorseUp : public ClientPacket<CGHorseUp, 50033, CGHorseUpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorseUp";
    int32_t m_nHorseID = 0;
    template <class V> void Fields(V& v) { v(m_nHorseID); }
};

class CGHorseDown : public ClientPacket<CGHorseDown, 50035, CGHorseDownHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorseDown";
    int32_t m_nHorseID = 0;
    template <class V> void Fields(V& v) { v(m_nHorseID); }
};

// Releases a mount that is not ridden.
class CGHorseFree : public ClientPacket<CGHorseFree, 50041, CGHorseFreeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGHorseFree";
    int32_t m_nHorseID = 0;
    template <class V> void Fields(V& v) { v(m_nHorseID); }
};

// Opens one more slot: 1 a carried-mount slot, 2 a stable slot.
class CGAddHorseField : public ClientPacket<CGAddHorseField, 50049, CGAddHorseFieldHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGAddHorseField";
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGUIStoreHouseHorseLookUp
    : public TwoWayPacket<CGUIStoreHouseHorseLookUp, 50061, CGUIStoreHouseHorseLookUpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGUIStoreHouseHorseLookUp";
    int32_t m_nPlayerID = 0;
    int32_t m_nHorseID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nHorseID); }
};

// Destination 2 takes a stabled mount out, 3 puts a carried one in.
class CGUIStoreHouseHorseMove
    : public TwoWayPacket<CGUIStoreHouseHorseMove, 11197, CGUIStoreHouseHorseMoveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/CGUIStoreHouseHorseMove";
    int32_t m_nHorseID = 0;
    int8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nHorseID, m_nKind); }
};

class CGHorseAttributeFactory : public PacketFactoryT<CGHorseAttribute, 9> {};
class CGHorseUpgradeFactory : public PacketFactoryT<CGHorseUpgrade, 11> {};
class CGAddHorseFieldFactory : public PacketFactoryT<CGAddHorseField, 1> {};
class CGHorseFreeFactory : public PacketFactoryT<CGHorseFree, 4> {};

} // namespace Packets
