/*
 * Declares the gift requests and the server's answers, each as a packet class tied to a numeric
 * id, a handler and a factory. The answers that list gifts share CUpdatePackage: the
 * character-level and per-level ones hold a counted run of packages, the newcomer one holds one
 * and the daily one two. Character-level gifts are claimed by level through CGCorvaneDayReceive,
 * newcomer and daily gifts by kind through CGCorvaneReceive. Fields names a message's values in
 * body order, so reordering its arguments changes the message.
 */
#pragma once
// The publisher membership's gift messages: the newcomer, daily, character-
// level and per-level gift packages, the claims and the light-up request.
#include <cstdint>
#include <string>

#include "Packets/Handler/Corvane/CorvaneHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// A package of items: a byte count, then that many (id, count) pairs.
struct CUpdatePackage {
    struct Item {
        int32_t m_nGoodsID = 0;
        int32_t m_nCount = 0;
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount); }
    };
    // The length varies with the count: 3 items take 1 + 3 * 8 = 25 bytes, and an empty package is
    // just its count byte.
    CountedList<Item> m_items;
    template <class V> void Fields(V& v) { v(m_items); }
};

// The handler's base needs the packet's name and the packet's base needs the handler, so this
// declaration breaks the circle.
class CGCorvaneUpdatePackage;
class CGCorvaneUpdatePackageHandler : public ClientPacketHandler<CGCorvaneUpdatePackage> {};
// Asks for the character-level gifts.
class CGCorvaneUpdatePackage
    : public ClientPacket<CGCorvaneUpdatePackage, 70025, CGCorvaneUpdatePackageHandler> {
public:
    // The path ends in the class name, not in the name of this shared header.
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/CGCorvaneUpdatePackage";
    template <class V> void Fields(V&) {}
};
class CGCorvaneUpdatePackageFactory : public PacketFactoryT<CGCorvaneUpdatePackage, 0> {};

class GCCorvaneUpdatePackage
    : public ServerPacket<GCCorvaneUpdatePackage, 70026, GCCorvaneUpdatePackageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/GCCorvaneUpdatePackage";
    // The package count is an int32 here but a single byte in GCCorvaneLevelPackage, so the two
    // list types can't be swapped.
    CountedRecordList<CUpdatePackage, int32_t> m_packages;
    // The character levels whose gift was received, as "1,20,...".
    std::string m_strReceived;
    // The string starts where the last package ends, so a wrong item or package count would also
    // garble the received levels.
    template <class V> void Fields(V& v) { v(m_packages, m_strReceived); }
};
class GCCorvaneUpdatePackageFactory : public PacketFactoryT<GCCorvaneUpdatePackage, 2768> {};

class CGCorvaneDayReceive;
class CGCorvaneDayReceiveHandler : public ClientPacketHandler<CGCorvaneDayReceive> {};
// Claims the gift of a character level (1, 10, 20 ...).
class CGCorvaneDayReceive : public ClientPacket<CGCorvaneDayReceive, 70027, CGCorvaneDayReceiveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/CGCorvaneDayReceive";
    // A character level, although the class name says Day; the daily gift is claimed with
    // CGCorvaneReceive and kDayKind.
    int32_t m_nLevel = 0;
    template <class V> void Fields(V& v) { v(m_nLevel); }
};
class CGCorvaneDayReceiveFactory : public PacketFactoryT<CGCorvaneDayReceive, 4> {};

class CGCorvaneLight;
class CGCorvaneLightHandler : public ClientPacketHandler<CGCorvaneLight> {};
// The membership light-up request.
class CGCorvaneLight : public ClientPacket<CGCorvaneLight, 70029, CGCorvaneLightHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/CGCorvaneLight";
    template <class V> void Fields(V&) {}
};
class CGCorvaneLightFactory : public PacketFactoryT<CGCorvaneLight, 0> {};

class CGCorvaneLevelPackage;
class CGCorvaneLevelPackageHandler : public ClientPacketHandler<CGCorvaneLevelPackage> {};
// Asks for the per-level gift list.
class CGCorvaneLevelPackage
    : public ClientPacket<CGCorvaneLevelPackage, 70037, CGCorvaneLevelPackageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/CGCorvaneLevelPackage";
    template <class V> void Fields(V&) {}
};
class CGCorvaneLevelPackageFactory : public PacketFactoryT<CGCorvaneLevelPackage, 0> {};

class GCCorvaneLevelPackage
    : public ServerPacket<GCCorvaneLevelPackage, 70038, GCCorvaneLevelPackageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/GCCorvaneLevelPackage";
    CountedRecordList<CUpdatePackage, uint8_t> m_packages;
    template <class V> void Fields(V& v) { v(m_packages); }
};
class GCCorvaneLevelPackageFactory : public PacketFactoryT<GCCorvaneLevelPackage, 1931> {};

class CGCorvaneReceive;
class CGCorvaneReceiveHandler : public ClientPacketHandler<CGCorvaneReceive> {};
// Claims a gift by its kind: 3 first recharge, 8 newcomer, 9 daily.
class CGCorvaneReceive : public ClientPacket<CGCorvaneReceive, 57005, CGCorvaneReceiveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/CGCorvaneReceive";
    static constexpr uint8_t kNewHandKind = 8;
    static constexpr uint8_t kDayKind = 9;
    // The default 0 is none of the listed kinds, so the sender has to set this first.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};
class CGCorvaneReceiveFactory : public PacketFactoryT<CGCorvaneReceive, 1> {};

class GCCorvaneNewHandPackage
    : public ServerPacket<GCCorvaneNewHandPackage, 57016, GCCorvaneNewHandPackageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/GCCorvaneNewHandPackage";
    CUpdatePackage m_package;
    uint8_t m_nCanReceive = 0;
    uint8_t m_nFlag = 0;
    // The two bytes have no fixed place, as they follow the items: with 2 items they sit at
    // offsets 17 and 18.
    template <class V> void Fields(V& v) { v(m_package, m_nCanReceive, m_nFlag); }
};
class GCCorvaneNewHandPackageFactory : public PacketFactoryT<GCCorvaneNewHandPackage, 195> {};

class GCCorvaneDayPackage : public ServerPacket<GCCorvaneDayPackage, 57018, GCCorvaneDayPackageHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/GCCorvaneDayPackage";
    // A: three items per membership level; B: the extra gift.
    CUpdatePackage m_packageA;
    uint8_t m_nCanReceiveA = 0;
    uint8_t m_nFlagA = 0;
    CUpdatePackage m_packageB;
    uint8_t m_nCanReceiveB = 0;
    uint8_t m_nFlagB = 0;
    // Part B begins where part A ends. With 3 items in A that is 1 + 3 * 8 + 2 = 27, the offset of
    // B's count byte.
    template <class V> void Fields(V& v) {
        v(m_packageA, m_nCanReceiveA, m_nFlagA, m_packageB, m_nCanReceiveB, m_nFlagB);
    }
};
// Twice the 195 of the newcomer answer, since the body is two parts of that same layout.
class GCCorvaneDayPackageFactory : public PacketFactoryT<GCCorvaneDayPackage, 390> {};

// Despite the name it also reports claims that did not go through, so m_nResult has to be tested.
// The body doesn't say which gift was claimed, and a default object reads as success.
class GCCorvaneReceiveSuccess
    : public ServerPacket<GCCorvaneReceiveSuccess, 57024, GCCorvaneReceiveSuccessHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Corvane/GCCorvaneReceiveSuccess";
    // 0 when the claim went through.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCCorvaneReceiveSuccessFactory : public PacketFactoryT<GCCorvaneReceiveSuccess, 1> {};

} // namespace Packets
