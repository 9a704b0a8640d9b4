#pragma once
// The figures of one forge page, echoing the query kind. With flag 1 the
// kind's payload follows; the client keeps it as one record.
#include <array>
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The query kinds the forge asks for.
enum EquipStrengthQueryKind : uint8_t {
    EQUIP_QUERY_STAR_UP = 1,
    EQUIP_QUERY_PROPERTY_COST = 3,
    EQUIP_QUERY_GRADE_UP = 5,
    EQUIP_QUERY_UNITE = 7,
    EQUIP_QUERY_GEM_SYNTHESIS = 8,
    EQUIP_QUERY_GEMS = 11,
};

// The gems set in a piece of equipment: a count of at most five, then per gem
// its goods id and slot byte. A longer count is refused before anything is
// stored: five slots is all a piece has.
struct EquipGemSlots {
    static constexpr int kMaxGems = 5;
    struct Gem {
        int32_t m_nGoodsID = 0;
        uint8_t m_nSlot = 0;
    };
    uint8_t m_nCount = 0;
    std::array<Gem, kMaxGems> m_gems{};

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    int GetSize() const { return 1 + 5 * (m_nCount <= kMaxGems ? m_nCount : 0); }
};

// One answer's payload, the fields of its kind in wire order; the other
// kinds' parts stay zero.
struct Message {
    struct StarUp {
        int32_t m_nShenTongUp = 0;
        int32_t m_nShenTong = 0;
        double m_dUnused = 0;
        int32_t m_nUnused = 0;
        int32_t m_nOdds = 0;
        int32_t m_nCopper = 0;
        int32_t m_nNeed1001 = 0;
        uint8_t m_nStar = 0;
        template <class V> void Fields(V& v) {
            v(m_nShenTongUp, m_nShenTong, m_dUnused, m_nUnused, m_nOdds, m_nCopper, m_nNeed1001, m_nStar);
        }
    };
    struct PropertyCost {
        int32_t m_nUnused = 0;
        int32_t m_nOdds = 0;
        int32_t m_nValue = 0;
        int32_t m_nNeed1003 = 0;
        template <class V> void Fields(V& v) { v(m_nUnused, m_nOdds, m_nValue, m_nNeed1003); }
    };
    struct GradeUp {
        int32_t m_nUnused = 0;
        int32_t m_nOdds = 0;
        int32_t m_nValue = 0;
        int32_t m_nNeed1004 = 0;
        int32_t m_nUnused2 = 0;
        template <class V> void Fields(V& v) { v(m_nUnused, m_nOdds, m_nValue, m_nNeed1004, m_nUnused2); }
    };
    struct Unite {
        struct Outcome {
            int32_t m_nGoodsID = 0;
            uint8_t m_nCount = 0;
            template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount); }
        };
        int32_t m_nCost = 0;
        int32_t m_nOdds = 0;
        std::array<Outcome, 3> m_outcomes{};
        int32_t m_nProduct = 0;
        template <class V> void Fields(V& v) {
            v(m_nCost, m_nOdds, m_outcomes[0], m_outcomes[1], m_outcomes[2], m_nProduct);
        }
    };
    struct GemSynthesis {
        int32_t m_nUnused = 0;
        int32_t m_nOdds = 0;
        int32_t m_nResultGem = 0;
        int32_t m_nUnused2 = 0;
        int32_t m_nSourceGem = 0;
        template <class V> void Fields(V& v) {
            v(m_nUnused, m_nOdds, m_nResultGem, m_nUnused2, m_nSourceGem);
        }
    };
    struct Gems {
        std::array<int32_t, 3> m_nUnused{};
        EquipGemSlots m_slots;
        template <class V> void Fields(V& v) { v(m_nUnused[0], m_nUnused[1], m_nUnused[2], m_slots); }
    };

    StarUp m_starUp;
    PropertyCost m_cost;
    GradeUp m_gradeUp;
    Unite m_unite;
    GemSynthesis m_synthesis;
    Gems m_gems;
};

class GCEquipStrengthQuery : public ServerPacket<GCEquipStrengthQuery, 50126, GCEquipStrengthQueryHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipStrengthQuery";
    uint8_t m_nKind = 0;
    // 1 when the kind's payload follows.
    uint8_t m_nFlag = 0;
    Message m_record;

    bool hasPayload() const { return m_nFlag == 1; }
    // Whether the kind is one that carries a payload.
    static bool knownKind(int kind);

    template <class V> void Fields(V& v) {
        v(m_nKind, m_nFlag);
        if (!hasPayload())
            return;
        switch (m_nKind) {
        case EQUIP_QUERY_STAR_UP:
            v(m_record.m_starUp);
            break;
        case EQUIP_QUERY_PROPERTY_COST:
            v(m_record.m_cost);
            break;
        case EQUIP_QUERY_GRADE_UP:
            v(m_record.m_gradeUp);
            break;
        case EQUIP_QUERY_UNITE:
            v(m_record.m_unite);
            break;
        case EQUIP_QUERY_GEM_SYNTHESIS:
            v(m_record.m_synthesis);
            break;
        case EQUIP_QUERY_GEMS:
            v(m_record.m_gems);
            break;
        default:
            break;
        }
    }

    // A flagged answer of a kind without a payload is reported and counts
    // its two leading bytes.
    int GetPacketSize() override;
};

class GCEquipStrengthQueryFactory : public PacketFactoryT<GCEquipStrengthQuery, 48> {};

} // namespace Packets
