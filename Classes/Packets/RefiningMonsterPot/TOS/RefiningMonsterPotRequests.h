#pragma once
// The demon pot's requests: submit and refine name a demon; the summonses
// and the one-key submit have no body.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// The body of a request that names one demon (1..36).
struct DemonPotDemonBody {
    int32_t m_nDemonID = 0;
    template <class V> void Fields(V& v) { v(m_nDemonID); }
};

// Hands in the chosen demon's materials.
class CGRefiningMonsterpotTijiaoPacket;
class CGRefiningMonsterpotTijiaoPacketHandler : public ClientPacketHandler<CGRefiningMonsterpotTijiaoPacket> {
};
class CGRefiningMonsterpotTijiaoPacket
    : public ClientPacket<CGRefiningMonsterpotTijiaoPacket, 50903, CGRefiningMonsterpotTijiaoPacketHandler>,
      public DemonPotDemonBody {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotTijiaoPacket";
};
class CGRefiningMonsterpotTijiaoPacketFactory : public PacketFactoryT<CGRefiningMonsterpotTijiaoPacket, 4> {};

// Refines the chosen demon.
class CGRefiningMonsterpotLianHuaPacket;
class CGRefiningMonsterpotLianHuaPacketHandler
    : public ClientPacketHandler<CGRefiningMonsterpotLianHuaPacket> {};
class CGRefiningMonsterpotLianHuaPacket
    : public ClientPacket<CGRefiningMonsterpotLianHuaPacket, 50905, CGRefiningMonsterpotLianHuaPacketHandler>,
      public DemonPotDemonBody {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotLianHuaPacket";
};
class CGRefiningMonsterpotLianHuaPacketFactory : public PacketFactoryT<CGRefiningMonsterpotLianHuaPacket, 4> {
};

// Asks for one summons at the end of its animation.
class CGRefiningMonsterpotZhaoHunPacket;
class CGRefiningMonsterpotZhaoHunPacketHandler
    : public ClientPacketHandler<CGRefiningMonsterpotZhaoHunPacket> {};
class CGRefiningMonsterpotZhaoHunPacket : public ClientPacket<CGRefiningMonsterpotZhaoHunPacket, 50907,
                                                              CGRefiningMonsterpotZhaoHunPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotZhaoHunPacket";
    template <class V> void Fields(V&) {}
};
class CGRefiningMonsterpotZhaoHunPacketFactory : public PacketFactoryT<CGRefiningMonsterpotZhaoHunPacket, 0> {
};

// Hands in every material at once; it has no answer of its own.
class CGRefingmonsterpotYijian;
class CGRefingmonsterpotYijianHandler : public ClientPacketHandler<CGRefingmonsterpotYijian> {};
class CGRefingmonsterpotYijian
    : public ClientPacket<CGRefingmonsterpotYijian, 50909, CGRefingmonsterpotYijianHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOS/CGRefingmonsterpotYijian";
    template <class V> void Fields(V&) {}
};
class CGRefingmonsterpotYijianFactory : public PacketFactoryT<CGRefingmonsterpotYijian, 0> {};

// Asks for one summons of the one-key mode.
class CGDemonPotResult;
class CGDemonPotResultHandler : public ClientPacketHandler<CGDemonPotResult> {};
class CGDemonPotResult : public ClientPacket<CGDemonPotResult, 50911, CGDemonPotResultHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/RefiningMonsterPot/TOS/CGDemonPotResult";
    template <class V> void Fields(V&) {}
};
class CGDemonPotResultFactory : public PacketFactoryT<CGDemonPotResult, 0> {};

// Kept in the registry; no screen of this client sends it.
class CGRefiningMonsterpotSkillPacket;
class CGRefiningMonsterpotSkillPacketHandler : public ClientPacketHandler<CGRefiningMonsterpotSkillPacket> {};
class CGRefiningMonsterpotSkillPacket
    : public ClientPacket<CGRefiningMonsterpotSkillPacket, 10277, CGRefiningMonsterpotSkillPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOS/CGRefiningMonsterpotSkillPacket";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};
class CGRefiningMonsterpotSkillPacketFactory : public PacketFactoryT<CGRefiningMonsterpotSkillPacket, 4> {};

} // namespace Packets
