#pragma once
// The own team as the server has it: id, declaration and members, the
// captain first.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCTeamInformation : public ServerPacket<GCTeamInformation, 10208, GCTeamInformationHandler_10208> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCTeamInformation";
    int32_t m_nTeamID = -1;
    std::string m_strDeclare;
    CTeamList m_members;
    template <class V> void Fields(V& v) { v(m_nTeamID, m_strDeclare, m_members); }
};

class GCTeamInformationFactory : public PacketFactoryT<GCTeamInformation, 2423> {};

} // namespace Packets
