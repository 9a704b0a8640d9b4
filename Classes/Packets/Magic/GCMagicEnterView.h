#pragma once
// A magic-weapon companion enters the view: its id, owner, name, figure,
// cell (server rows), move speed and grade.
#include <cstdint>
#include <string>

#include "Packets/Handler/Magic/GCMagicEnterViewHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicEnterView : public ServerPacket<GCMagicEnterView, 90108, GCMagicEnterViewHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicEnterView";
    int32_t m_nMagicID = 0;
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    int32_t m_nFigureID = 0;
    // The cell, in server rows.
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int16_t m_nMoveSpeed = 0;
    uint8_t m_nGrade = 0;
    template <class V> void Fields(V& v) {
        v(m_nMagicID, m_nPlayerID, m_strName, m_nFigureID, m_nX, m_nY, m_nMoveSpeed, m_nGrade);
    }
    // It is also written, with the same fields.
    bool Writes(SocketOutputStream& out) override { return writeFields(out, *this); }
};

class GCMagicEnterViewFactory : public PacketFactoryT<GCMagicEnterView, 277> {};

} // namespace Packets
