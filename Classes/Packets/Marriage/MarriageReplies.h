#pragma once
// The marriage answers and notices of the server. Fields marked unused are
// read and dropped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Packets/Handler/Marriage/MarriageHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// A bodiless notice.
#define MARRIAGE_EMPTY_REPLY(Name, Id)                                                                       \
    class Name##Resp : public ServerPacket<Name##Resp, Id, Name##Handler> {                                  \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/" #Name "Resp";                 \
        template <class V> void Fields(V&) {}                                                                \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name##Resp, 0> {}

// Flowers given: the giver's confirmation (sender flag set) or a notice to the receiver.
class GCSFlowerResp : public ServerPacket<GCSFlowerResp, 10378, GCSFlowerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCSFlowerResp";
    int32_t m_nPlayerID = 0;
    uint8_t m_nUnused = 0;
    std::string m_strPlayerName;
    int16_t m_nCount = 0;
    int32_t m_nFavor = 0;
    uint8_t m_nSender = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nUnused, m_strPlayerName, m_nCount, m_nFavor, m_nSender);
    }
};
class GCSFlowerFactory : public PacketFactoryT<GCSFlowerResp, 270> {};

// Flowers received.
class GCMarriageSFlowerResp : public ServerPacket<GCMarriageSFlowerResp, 10380, GCMarriageSFlowerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageSFlowerResp";
    int32_t m_nPlayerID = 0;
    std::string m_strPlayerName;
    int32_t m_nUnused = 0;
    int16_t m_nCount = 0;
    int32_t m_nFavor = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strPlayerName, m_nUnused, m_nCount, m_nFavor); }
};
class GCMarriageSFlowerFactory : public PacketFactoryT<GCMarriageSFlowerResp, 272> {};

// Another player's card; the purpose echoes the request (0 flowers, 1 proposal).
class GCTargetInfoResp : public ServerPacket<GCTargetInfoResp, 52214, GCTargetInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCTargetInfoResp";
    static constexpr uint8_t kFlowers = 0;
    static constexpr uint8_t kProposal = 1;
    int32_t m_nPlayerID = 0;
    uint8_t m_nHeadID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    std::string m_strGuildName;
    uint8_t m_nSchool = 0;
    uint8_t m_nPurpose = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nHeadID, m_strName, m_nLevel, m_strGuildName, m_nSchool, m_nPurpose);
    }
};
class GCTargetInfoFactory : public PacketFactoryT<GCTargetInfoResp, 525> {};

// The couples' jade shop: at most ten rows of 25 bytes.
class GCMarriageParShopResp : public ServerPacket<GCMarriageParShopResp, 52218, GCMarriageParShopHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageParShopResp";
    static constexpr int kMaxRows = 10;
    struct Item {
        int32_t m_nGoodsID = 0;
        uint8_t m_nMoneyKind = 0;
        int32_t m_nPrice = 0;
        std::array<int32_t, 4> m_arrShown{};
        template <class V> void Fields(V& v) {
            v(m_nGoodsID, m_nMoneyKind, m_nPrice, m_arrShown[0], m_arrShown[1], m_arrShown[2], m_arrShown[3]);
        }
    };
    // The rows; a count above the shop's ten fails the read.
    struct Rows : CountedList<Item> {
        bool Reads(SocketInputStream& in) {
            if (!CountedList<Item>::Reads(in))
                return false;
            if (m_list.size() <= static_cast<std::size_t>(kMaxRows))
                return true;
            m_list.clear();
            in.SetFailed();
            return false;
        }
    };
    Rows m_rows;
    template <class V> void Fields(V& v) { v(m_rows); }
};
class GCMarriageParShopFactory : public PacketFactoryT<GCMarriageParShopResp, 251> {};

MARRIAGE_EMPTY_REPLY(GCMarriageBuy, 52220);

// A proposal for the own player. The offered item's record follows only when
// its id is above 0, so the body's length tells whether the two agree.
class GCMarriageProposeResp : public ServerPacket<GCMarriageProposeResp, 52226, GCMarriageProposeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageProposeResp";
    struct Item {
        int32_t m_nSkillID_1 = 0;
        int32_t m_nSkillID_2 = 0;
        int32_t m_nPropID_1 = 0;
        int32_t m_nPropID_2 = 0;
        template <class V> void Fields(V& v) { v(m_nSkillID_1, m_nSkillID_2, m_nPropID_1, m_nPropID_2); }
    };
    int32_t m_nPlayerID = 0;
    uint8_t m_nHeadID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    std::string m_strGuildName;
    uint8_t m_nSchool = 0;
    int32_t m_nGoodsID = 0;
    Item m_item;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_nHeadID, m_strName, m_nLevel, m_strGuildName, m_nSchool, m_nGoodsID);
        if (m_nGoodsID > 0)
            v(m_item);
    }
};
class GCMarriageProposeFactory : public PacketFactoryT<GCMarriageProposeResp, 544> {};

// The outcome of the own proposal.
class GCMarriageAskResp : public ServerPacket<GCMarriageAskResp, 52228, GCMarriageAskHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageAskResp";
    uint8_t m_nOutcome = 0;
    int32_t m_nUnused = 0;
    uint8_t m_nHeadID = 0;
    std::string m_strName;
    uint8_t m_nReason = 0;
    template <class V> void Fields(V& v) { v(m_nOutcome, m_nUnused, m_nHeadID, m_strName, m_nReason); }
};
class GCMarriageAskFactory : public PacketFactoryT<GCMarriageAskResp, 265> {};

// A jade and its attribute list ("type,value;type,value").
#define MARRIAGE_JADE_REPLY(Name, Id)                                                                        \
    class Name##Resp : public ServerPacket<Name##Resp, Id, Name##Handler> {                                  \
    public:                                                                                                  \
        static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/" #Name "Resp";                 \
        int32_t m_nGoodsID = 0;                                                                              \
        std::array<int32_t, 4> m_arrUnused{};                                                                \
        std::string m_strAttributes;                                                                         \
        template <class V> void Fields(V& v) {                                                               \
            v(m_nGoodsID, m_arrUnused[0], m_arrUnused[1], m_arrUnused[2], m_arrUnused[3], m_strAttributes);  \
        }                                                                                                    \
    };                                                                                                       \
    class Name##Factory : public PacketFactoryT<Name##Resp, 278> {}

// The couple's current jade.
MARRIAGE_JADE_REPLY(GCMarriageParUI, 52238);
// The jade picked from the jade list.
MARRIAGE_JADE_REPLY(GCMarriageJade, 52240);

// The jade exchange went through.
class GCMarriageParJadeResp : public ServerPacket<GCMarriageParJadeResp, 52242, GCMarriageParJadeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageParJadeResp";
    int32_t m_nUnused = 0;
    std::string m_strUnused;
    template <class V> void Fields(V& v) { v(m_nUnused, m_strUnused); }
};
class GCMarriageParJadeFactory : public PacketFactoryT<GCMarriageParJadeResp, 262> {};

// The result of a divorce request.
class GCMarriageDisResp : public ServerPacket<GCMarriageDisResp, 52306, GCMarriageDisHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageDisResp";
    int32_t m_nUnused = 0;
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nUnused, m_nResult); }
};
class GCMarriageDisFactory : public PacketFactoryT<GCMarriageDisResp, 5> {};

// The partner asks for a divorce.
MARRIAGE_EMPTY_REPLY(GCMarriageDisMiss, 52308);

// The couple window's data; exactly three couple skill ids close it.
class GCMarriageUIResp : public ServerPacket<GCMarriageUIResp, 52312, GCMarriageUIHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageUIResp";
    static constexpr int kPartnerShown = 2;
    int32_t m_nUnused = 0;
    std::string m_strOwnName;
    int32_t m_nPartnerID = 0;
    std::string m_strPartnerName;
    int32_t m_nJadeID = 0;
    int32_t m_nSkillID_1 = 0;
    int32_t m_nSkillID_2 = 0;
    int32_t m_nPropID_1 = 0;
    int32_t m_nPropID_2 = 0;
    uint8_t m_nPartnerState = 0;
    int32_t m_nPartnerLook = 0;
    int32_t m_nPartnerJob = 0;
    int32_t m_nUnused2 = 0;
    std::array<int32_t, 3> m_arrCoupleSkills{};
    template <class V> void Fields(V& v) {
        v(m_nUnused, m_strOwnName, m_nPartnerID, m_strPartnerName, m_nJadeID, m_nSkillID_1, m_nSkillID_2,
          m_nPropID_1, m_nPropID_2, m_nPartnerState, m_nPartnerLook, m_nPartnerJob, m_nUnused2,
          m_arrCoupleSkills[0], m_arrCoupleSkills[1], m_arrCoupleSkills[2]);
    }
};
class GCMarriageUIFactory : public PacketFactoryT<GCMarriageUIResp, 569> {};

// Where the partner is: a negative state away, 0 off line, positive on a map.
class GCMarriageParPointResp : public ServerPacket<GCMarriageParPointResp, 52314, GCMarriageParPointHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageParPointResp";
    int32_t m_nState = 0;
    std::string m_strMapName;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    template <class V> void Fields(V& v) { v(m_nState, m_strMapName, m_nX, m_nY); }
};
class GCMarriageParPointFactory : public PacketFactoryT<GCMarriageParPointResp, 266> {};

// The scene's flowers fall for a while.
MARRIAGE_EMPTY_REPLY(GCMarriageFlower, 52316);

// The partner came on or went off line.
class GCMarriageLineResp : public ServerPacket<GCMarriageLineResp, 52364, GCMarriageLineHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/GCMarriageLineResp";
    int32_t m_nPartnerID = 0;
    uint8_t m_nOnline = 0;
    int32_t m_nUnused = 0;
    uint8_t m_nUnused2 = 0;
    uint8_t m_nUnused3 = 0;
    std::string m_strPartnerName;
    int32_t m_nPartnerLook = 0;
    int32_t m_nPartnerJob = 0;
    int32_t m_nUnused4 = 0;
    template <class V> void Fields(V& v) {
        v(m_nPartnerID, m_nOnline, m_nUnused, m_nUnused2, m_nUnused3, m_strPartnerName, m_nPartnerLook,
          m_nPartnerJob, m_nUnused4);
    }
};
class GCMarriageLineFactory : public PacketFactoryT<GCMarriageLineResp, 281> {};

// The partner's kiss.
MARRIAGE_EMPTY_REPLY(GCMarriageKiss, 52372);

#undef MARRIAGE_EMPTY_REPLY
#undef MARRIAGE_JADE_REPLY

} // namespace Packets
