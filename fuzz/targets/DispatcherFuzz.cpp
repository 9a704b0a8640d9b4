// Arbitrary bodies for every message id the factory manager can create, then
// the same payload through the receive dispatcher.
//
// The input's first two bytes pick one of the registered ids (every row of the
// registry and the fixture messages), the rest is the body. With the top bit of
// the first byte set, the rest is taken as a whole payload instead (its first
// four bytes the id), which reaches ids without a factory and short payloads.
//
// A server message that reads its body cleanly must have read exactly the size
// it computes, or the dispatcher would refuse a well-formed message; a client
// message (it is only ever sent) reads nothing, unless it is one of the few
// the client reads as well. Messages are covered as soon as
// they have a row in the registry; nothing is added here.
#include <string>

#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"
#include "net/socket/CCNetDataCenter.h"

namespace {

// Client messages have odd ids, apart from the server's kill-combo count.
bool isClientMessage(PacketID id) {
    return id % 2 != 0 && id != 12001;
}

bool readsWhatItSizes(PacketID id, const char* body, int length) {
    Packets::Packet* packet = g_pPacketFactoryManager->CreatePacket(id);
    if (!packet)
        return fuzz::failed("no message for the registered id %d", id);
    bool ok = true;
    try {
        SocketInputStream in(body, length);
        const bool read = packet->Reads(in) && !in.IsFailed();
        const int consumed = length - in.getNetData()->getReadRemaining();
        if (isClientMessage(id)) {
            // Only the few the client also reads (the equipment look-up)
            // read at all; those that read cleanly read exactly their size.
            if (read && consumed != 0 && consumed != packet->GetPacketSize())
                ok = fuzz::failed("client message %d read %d bytes cleanly but computes a size of %d", id,
                                  consumed, packet->GetPacketSize());
        } else if (read && consumed != packet->GetPacketSize()) {
            ok = fuzz::failed("message %d read %d bytes cleanly but computes a size of %d", id, consumed,
                              packet->GetPacketSize());
        }
    } catch (...) {
        // The dispatcher reports these; a message is free to throw on bad input.
    }
    g_pPacketFactoryManager->RemovePacket(packet);
    return ok;
}

} // namespace

FUZZ_TARGET(dispatcher) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    if (size < 2)
        return true;
    std::string payload;
    bool ok = true;
    if (data[0] & 0x80) {
        payload.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        const std::vector<PacketID>& ids = environment.registeredIds();
        const PacketID id = ids[((data[0] << 8) | data[1]) % ids.size()];
        const char* body = reinterpret_cast<const char*>(data + 2);
        const int length = static_cast<int>(size - 2);
        ok = readsWhatItSizes(id, body, length);
        const auto u = static_cast<uint32_t>(id);
        payload = {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
                   static_cast<char>(u)};
        payload.append(body, static_cast<std::size_t>(length));
    }
    CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    environment.reset();
    return ok;
}
