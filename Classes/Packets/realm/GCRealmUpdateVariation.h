#pragma once
// The answer to a breakthrough, for any player in view: the new value, whether
// it worked and, instead of a result, a text key to show.
#include "Packets/Handler/realm/RealmHandlers.h"
#include "Packets/realm/GCRealmUpdate.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRealmUpdateVariation
    : public ServerPacket<GCRealmUpdateVariation, 54210, GCRealmUpdateVariationHandler>,
      public RealmAnswer {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/realm/GCRealmUpdateVariation";
    template <class V> void Fields(V& v) { answerFields(v); }
};

class GCRealmUpdateVariationFactory : public PacketFactoryT<GCRealmUpdateVariation, 16 + kRealmKeyMax> {};

} // namespace Packets
