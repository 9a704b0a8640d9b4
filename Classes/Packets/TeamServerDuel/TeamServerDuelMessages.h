#pragma once
// The cross-server team duel: the duel state with its opponents, buying a
// challenge, challenging an opponent, the hand-over to another game server
// (GCKuaFu) and the duel panel's value and clock. The server messages are
// also written, so that the stand-in world and the tests can send them.
#include <cstdint>
#include <string>

#include "Packets/Handler/TeamServerDuel/TeamServerDuelHandlers.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTeamServerDuel;
class CGTeamServerDuelHandler : public ClientPacketHandler<CGTeamServerDuel> {};
class CGTeamServerDuelAdd;
class CGTeamServerDuelAddHandler : public ClientPacketHandler<CGTeamServerDuelAdd> {};
class CGKuaFu;
class CGKuaFuHandler : public ClientPacketHandler<CGKuaFu> {};

// Asks for the duel state.
class CGTeamServerDuel : public ClientPacket<CGTeamServerDuel, 54011, CGTeamServerDuelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/CGTeamServerDuel";
    template <class V> void Fields(V& v) { v(); }
};
class CGTeamServerDuelFactory : public PacketFactoryT<CGTeamServerDuel, 0> {};

// One opponent the duel server offers.
struct CTeamServerDuelOpponent {
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    uint8_t m_nJob = 0;
    int32_t m_nShenTong = 0;
    int32_t m_nRank = 0;
    // 0 or below: not mounted.
    int32_t m_nHorseModelID = 0;
    int32_t m_nFigure1 = 0;
    int32_t m_nFigure2 = 0;
    int32_t m_nFigure3 = 0;
    int32_t m_nBadgeGoodsID = 0;
    template <class V> void Fields(V& v) {
        v(m_nPlayerID, m_strName, m_nJob, m_nShenTong, m_nRank, m_nHorseModelID, m_nFigure1, m_nFigure2,
          m_nFigure3, m_nBadgeGoodsID);
    }
};

class GCTeamServerDuel : public TwoWayPacket<GCTeamServerDuel, 54012, GCTeamServerDuelHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/GCTeamServerDuel";
    int16_t m_nRank = 0;
    int16_t m_nVictories = 0;
    int16_t m_nChallenges = 0;
    int16_t m_nPrice = 0;
    CountedRecordList<CTeamServerDuelOpponent, uint8_t> m_opponents;
    template <class V> void Fields(V& v) { v(m_nRank, m_nVictories, m_nChallenges, m_nPrice, m_opponents); }
};
class GCTeamServerDuelFactory : public PacketFactoryT<GCTeamServerDuel, 2> {};

// Buys one more challenge.
class CGTeamServerDuelAdd : public ClientPacket<CGTeamServerDuelAdd, 54013, CGTeamServerDuelAddHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/CGTeamServerDuelAdd";
    template <class V> void Fields(V& v) { v(); }
};
class CGTeamServerDuelAddFactory : public PacketFactoryT<CGTeamServerDuelAdd, 0> {};

class GCTeamServerDuelAdd : public TwoWayPacket<GCTeamServerDuelAdd, 54014, GCTeamServerDuelAddHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/GCTeamServerDuelAdd";
    int32_t m_nChallenges = 0;
    int32_t m_nPrice = 0;
    template <class V> void Fields(V& v) { v(m_nChallenges, m_nPrice); }
};
class GCTeamServerDuelAddFactory : public PacketFactoryT<GCTeamServerDuelAdd, 8> {};

// Challenges the opponent with this player id.
class CGKuaFu : public ClientPacket<CGKuaFu, 54015, CGKuaFuHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/CGKuaFu";
    int32_t m_nPlayerID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID); }
};
class CGKuaFuFactory : public PacketFactoryT<CGKuaFu, 4> {};

// Go to (or come back from) the game server it names and log in there with
// the credentials it hands over. The flag, the first and fourth texts and the
// first number are only kept.
class GCKuaFu : public TwoWayPacket<GCKuaFu, 10116, GCKuaFuHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/GCKuaFu";
    uint8_t m_nFlag = 0;
    std::string m_strHost;
    int32_t m_nPort = 0;
    std::string m_strText1;
    std::string m_strAccount;
    std::string m_strSign;
    std::string m_strText4;
    int32_t m_nValue1 = 0;
    int32_t m_nRoleID = 0;
    int32_t m_nUserID = 0;
    template <class V> void Fields(V& v) {
        v(m_nFlag, m_strHost, m_nPort, m_strText1, m_strAccount, m_strSign, m_strText4, m_nValue1, m_nRoleID,
          m_nUserID);
    }
};
class GCKuaFuFactory : public PacketFactoryT<GCKuaFu, 1295> {};

// The duel panel's value and the seconds of its period already gone.
class GCDaDaoDuXing : public TwoWayPacket<GCDaDaoDuXing, 85358, GCDaDaoDuXingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/TeamServerDuel/GCDaDaoDuXing";
    int32_t m_nValue = 0;
    int32_t m_nElapsed = 0;
    template <class V> void Fields(V& v) { v(m_nValue, m_nElapsed); }
};
class GCDaDaoDuXingFactory : public PacketFactoryT<GCDaDaoDuXing, 8> {};

} // namespace Packets
