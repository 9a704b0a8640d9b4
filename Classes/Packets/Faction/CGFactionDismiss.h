/*
 * Carries the request to dissolve a guild by packet id alone, with no fields.
 */
#pragma once
// Dismisses the own guild. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionDismiss;
class CGFactionDismissHandler : public ClientPacketHandler<CGFactionDismiss> {};

class CGFactionDismiss : public TwoWayPacket<CGFactionDismiss, 51053, CGFactionDismissHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionDismiss";
    // The visitor stays unnamed because there is nothing to visit; the zero size given to the
    // factory matches this.
    template <class V> void Fields(V&) {}
};

class CGFactionDismissFactory : public PacketFactoryT<CGFactionDismiss, 0> {};

} // namespace Packets
