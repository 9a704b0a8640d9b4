#pragma once
// The update gift: the gift's cells (the pack to download and its rewards),
// the claim and its result, and the server's reset of the stored completion
// mark. CGActivityUpdate_57071 has a header of its own.
#include <cstdint>
#include <string>

#include "Packets/Handler/Activity/UpdateGiftHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct AwardItem {
    int32_t goodsId = 0;
    uint8_t count = 0;
    template <class V> void Fields(V& v) { v(goodsId, count); }
};

struct GCActivityUpdateCell {
    int16_t giftId = 0;
    int32_t packSize = 0;
    uint8_t canDownload = 0;
    // Named to the downloader only; it downloads from a path of its own.
    std::string packPath;
    uint8_t canClaim = 0;
    int16_t completeMark = 0;
    CountedList<AwardItem> awards;
    // A lower and an upper level joined by a hyphen ("21-60").
    std::string levelBand;
    template <class V> void Fields(V& v) {
        v(giftId, packSize, canDownload, packPath, canClaim, completeMark, awards, levelBand);
    }
};

struct GCActivityUpdate {
    CountedRecordList<GCActivityUpdateCell, int16_t> m_cells;
    template <class V> void Fields(V& v) { v(m_cells); }
};

class GCActivityUpdate_57070
    : public ServerPacket<GCActivityUpdate_57070, 57070, GCActivityUpdate_57070Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityUpdate_57070";
    template <class V> void Fields(V&) {}
};
class GCActivityUpdate_57070Factory : public PacketFactoryT<GCActivityUpdate_57070, 0> {};

class GCActivityUpdate_57072
    : public ServerPacket<GCActivityUpdate_57072, 57072, GCActivityUpdate_57072Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityUpdate_57072";
    GCActivityUpdate m_update;
    template <class V> void Fields(V& v) { v(m_update); }
};
class GCActivityUpdate_57072Factory : public PacketFactoryT<GCActivityUpdate_57072, 54702> {};

class CGActivityUpdate_57075;
class CGActivityUpdate_57075Handler : public ClientPacketHandler<CGActivityUpdate_57075> {};
class CGActivityUpdate_57075
    : public ClientPacket<CGActivityUpdate_57075, 57075, CGActivityUpdate_57075Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityUpdate_57075";
    int16_t giftId = 0;
    int16_t completeMark = 0;
    template <class V> void Fields(V& v) { v(giftId, completeMark); }
};

class GCActivityUpdate_57076
    : public ServerPacket<GCActivityUpdate_57076, 57076, GCActivityUpdate_57076Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityUpdate_57076";
    // Nonzero when the claim succeeded.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCActivityUpdate_57076Factory : public PacketFactoryT<GCActivityUpdate_57076, 1> {};

} // namespace Packets
