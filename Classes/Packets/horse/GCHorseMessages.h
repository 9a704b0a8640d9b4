/*
 * Describes the bodies of the mount answers, tying each packet to its id and handler through the
 * ServerPacket arguments. Where a part is optional, Fields visits the flag or result first and
 * branches on the value just read, so that call has to stay ahead of the test. A skipped part
 * keeps whatever it held before, which is why a handler has to look at the flag or result before
 * using it. Dismount and release share one layout through HorseKeyAnswer, and GCHorseUpgrade alone
 * adds a check of its own after the common read.
 */
#pragma once
// The mount answers of the server: strengthening data, upgrade results, the
// mount lists, riding, release, extra slots, the stable's answers and other
// players' mounts.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Handler/horse/HorseHandlers.h"
#include "Packets/horse/HorseRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// What a strengthening answer carries when it has no data: a text id and,
// behind a flag, a text that is read and not used.
struct HorseFailureText {
    int32_t m_nTextID = 0;
    uint8_t m_nTextFlag = 0;
    std::string m_strText;
    // With m_nTextFlag 0 the form ends after five bytes, four for the id and one for the flag.
    // Otherwise the text has to be visited even though it goes unused, since it is part of the
    // body.
    template <class V> void Fields(V& v) {
        v(m_nTextID, m_nTextFlag);
        if (m_nTextFlag != 0)
            v(m_strText);
    }
};

// The advance page's data (flag 1) or the failure form (flag 0).
class GCHorseAttributeJJ : public ServerPacket<GCHorseAttributeJJ, 50026, GCHorseAttributeJJHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseAttributeJJ";
    int32_t m_nHorseID = 0;
    uint8_t m_nFlag = 0;
    int16_t m_nItemCount = 0;
    int32_t m_nModelID = 0;
    std::string m_strName;
    int32_t m_nShownValues[7] = {};
    int32_t m_nValues[2] = {};
    int16_t m_nLuck = 0;
    int16_t m_nLuckMax = 0;
    int32_t m_nValue10 = 0;
    int16_t m_nOdds = 0;
    int32_t m_nValue12 = 0;
    int32_t m_nRemainTime = 0;
    HorseFailureText m_failure;

    template <class V> void Fields(V& v) {
        v(m_nHorseID, m_nFlag);
        // Only 0 selects the failure form; any other flag value takes the data form. The early
        // return keeps the two apart, so after a failure the data members hold no news.
        if (m_nFlag == 0) {
            v(m_failure);
            return;
        }
        v(m_nItemCount, m_nModelID, m_strName);
        for (int32_t& value : m_nShownValues)
            v(value);
        // The int16 luck pair comes before the odds here, while the level page sends the odds
        // first. Mixing up the two orders would still read the right number of bytes but put the
        // figures in the wrong members.
        v(m_nValues[0], m_nValues[1], m_nLuck, m_nLuckMax, m_nValue10, m_nOdds, m_nValue12, m_nRemainTime);
    }
};

// The level page's data (flag set) or the failure form (flag 0).
class GCHorseAttributeTS : public ServerPacket<GCHorseAttributeTS, 50014, GCHorseAttributeTSHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseAttributeTS";
    int32_t m_nHorseID = 0;
    uint8_t m_nFlag = 0;
    int16_t m_nItemCount = 0;
    int32_t m_nValues[10] = {};
    int16_t m_nOdds = 0;
    int16_t m_nLuck = 0;
    int16_t m_nLuckMax = 0;
    int32_t m_nRemainTime = 0;
    HorseFailureText m_failure;

    template <class V> void Fields(V& v) {
        v(m_nHorseID, m_nFlag);
        if (m_nFlag == 0) {
            v(m_failure);
            return;
        }
        v(m_nItemCount);
        // Ten int32 values, 40 bytes, lie between the item count and the odds; unlike the advance
        // page, this one sends neither a model id nor a name.
        for (int32_t& value : m_nValues)
            v(value);
        v(m_nOdds, m_nLuck, m_nLuckMax, m_nRemainTime);
    }
};

// An upgrade's result with the text's arguments; more than ten arguments
// are refused whole.
class GCHorseUpgrade : public ServerPacket<GCHorseUpgrade, 50028, GCHorseUpgradeHandler> {
    using Base = ServerPacket<GCHorseUpgrade, 50028, GCHorseUpgradeHandler>;

public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseUpgrade";
    static constexpr int kMaxArgs = 10;
    int32_t m_nHorseID = 0;
    uint8_t m_nKind = 0;
    uint8_t m_nResult = 0;
    int32_t m_nTextID = 0;
    uint8_t m_nArgCount = 0;
    std::vector<std::string> m_args;

    template <class V> void Fields(V& v) {
        v(m_nHorseID, m_nKind, m_nResult, m_nTextID, m_nArgCount);
        // Runs after the count has been visited, so the loop below has one string ready per
        // argument. A count of 3 gives three strings, while 11 gives none and leaves the refusal
        // to Reads. When a packet is filled in by hand, m_nArgCount must be set along with m_args,
        // because this line cuts or pads the vector to the count.
        m_args.resize(m_nArgCount > kMaxArgs ? 0 : m_nArgCount);
        for (std::string& arg : m_args)
            v(arg);
    }
    // Fields returns nothing and so cannot refuse a packet itself; this override adds the verdict
    // on the count. A failure of the common read is passed on before the count is looked at, as
    // the count may not have arrived.
    bool Reads(SocketInputStream& in) override {
        if (!Base::Reads(in))
            return false;
        if (m_nArgCount <= kMaxArgs)
            return true;
        MyAssert(SOURCE_PATH, __LINE__, "Reads", "FALSE", "%d strings", m_nArgCount);
        return false;
    }
};

class GCHorseList : public ServerPacket<GCHorseList, 50030, GCHorseListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseList";
    int32_t m_nValue = 0;
    int8_t m_nListKind = 0;
    int8_t m_nCapacity = 0;
    CHorseList m_list;
    template <class V> void Fields(V& v) {
        v(m_nValue, m_nListKind, m_nCapacity);
        // The kind travels in the packet's header and not with the list, so it is copied in
        // between the two visits. Done later, the list would be visited with the kind it held
        // before. It also means that m_nListKind of the packet overrides a kind set directly on
        // m_list.
        m_list.m_nListKind = m_nListKind;
        v(m_list);
    }
};

class GCHorseUp : public ServerPacket<GCHorseUp, 50034, GCHorseUpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseUp";
    int32_t m_nHorseID = 0;
    uint8_t m_nResult = 0;
    InterUTF m_text;
    template <class V> void Fields(V& v) {
        v(m_nHorseID, m_nResult);
        // Result 0 is the case with a text, here an InterUTF where dismount and release send a
        // plain string key. For any other result the body ends after five bytes.
        if (m_nResult == 0)
            v(m_text);
    }
};

// The answers of a dismount and a release: a text key when they failed.
template <class Self, PacketID Id, class Handler>
class HorseKeyAnswer : public ServerPacket<Self, Id, Handler> {
public:
    int32_t m_nHorseID = 0;
    uint8_t m_nResult = 0;
    std::string m_strKey;
    template <class V> void Fields(V& v) {
        v(m_nHorseID, m_nResult);
        if (m_nResult == 0)
            v(m_strKey);
    }
};

class GCHorseDown : public HorseKeyAnswer<GCHorseDown, 50036, GCHorseDownHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseDown";
};

class GCHorseFree : public HorseKeyAnswer<GCHorseFree, 50042, GCHorseFreeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseFree";
};

class GCHorseUpDelay : public ServerPacket<GCHorseUpDelay, 50048, GCHorseUpDelayHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCHorseUpDelay";
    int32_t m_nValue = 0;
    uint8_t m_nFlag = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_nFlag); }
};

// Slot kind 1 carried, 2 stable; result 1 success.
class GCAddHorseField : public ServerPacket<GCAddHorseField, 50050, GCAddHorseFieldHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCAddHorseField";
    int8_t m_nKind = 0;
    int8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_nResult); }
};

// A stabled mount's look-up.
class GCUIStoreHouseHorseLookUp
    : public ServerPacket<GCUIStoreHouseHorseLookUp, 50062, GCUIStoreHouseHorseLookUpHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCUIStoreHouseHorseLookUp";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    std::string m_strName;
    int32_t m_nValues[4] = {};
    int8_t m_nBloodline = 0;
    int32_t m_nValue8 = 0;
    int32_t m_nValue9 = 0;
    int16_t m_nLevel = 0;
    double m_dValue1 = 0;
    double m_dValue2 = 0;
    int32_t m_nBlockA[18] = {};
    CUIGoodList m_goods;
    CUISkillList m_skills;
    int32_t m_nBlockB[18] = {};
    // Close to the layout of GCHorse but not interchangeable with it: three values come before the
    // name instead of two, and the body ends with 18 values after the skills, where GCHorse has 19
    // attributes and then further fields.
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nValue2, m_nValue3, m_strName);
        for (int32_t& value : m_nValues)
            v(value);
        v(m_nBloodline, m_nValue8, m_nValue9, m_nLevel, m_dValue1, m_dValue2);
        for (int32_t& value : m_nBlockA)
            v(value);
        v(m_goods, m_skills);
        for (int32_t& value : m_nBlockB)
            v(value);
    }
};

class GCUIStoreHouseHorseMove
    : public ServerPacket<GCUIStoreHouseHorseMove, 11198, GCUIStoreHouseHorseMoveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCUIStoreHouseHorseMove";
    int32_t m_nValue = 0;
    int8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_nKind); }
};

// Another player on the map mounts (state nonzero, with the model) or dismounts.
class GCOtherPlayerHorseState
    : public ServerPacket<GCOtherPlayerHorseState, 60002, GCOtherPlayerHorseStateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/horse/GCOtherPlayerHorseState";
    int32_t m_nPlayerID = 0;
    uint8_t m_nState = 0;
    int32_t m_nModelID = 0;
    // The model id is visited whatever the state is, so it takes its four bytes on a dismount too.
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nState, m_nModelID); }
};

class GCHorseAttributeTSFactory : public PacketFactoryT<GCHorseAttributeTS, 314> {};
class GCHorseAttributeJJFactory : public PacketFactoryT<GCHorseAttributeJJ, 577> {};
// The fixed fields take 4 + 1 + 1 + 4 + 1 = 11 bytes, and ten arguments at 256 each bring the size
// to 2571. Raising kMaxArgs therefore calls for a larger figure here.
class GCHorseUpgradeFactory : public PacketFactoryT<GCHorseUpgrade, 2571> {};
class GCHorseListFactory : public PacketFactoryT<GCHorseList, 5627> {};
class GCHorseUpFactory : public PacketFactoryT<GCHorseUp, 266> {};
// Five bytes of id and result plus 256 for the key give 261, the same as for the release, which
// shares the layout.
class GCHorseDownFactory : public PacketFactoryT<GCHorseDown, 261> {};
class GCHorseFreeFactory : public PacketFactoryT<GCHorseFree, 261> {};
class GCHorseUpDelayFactory : public PacketFactoryT<GCHorseUpDelay, 5> {};
class GCAddHorseFieldFactory : public PacketFactoryT<GCAddHorseField, 2> {};
class GCUIStoreHouseHorseLookUpFactory : public PacketFactoryT<GCUIStoreHouseHorseLookUp, 523> {};
class GCUIStoreHouseHorseMoveFactory : public PacketFactoryT<GCUIStoreHouseHorseMove, 5> {};
class GCOtherPlayerHorseStateFactory : public PacketFactoryT<GCOtherPlayerHorseState, 10> {};

} // namespace Packets
