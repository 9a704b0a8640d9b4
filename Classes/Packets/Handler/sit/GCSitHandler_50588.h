#pragma once
#include "common/Packet/PacketHandler.h"

namespace Packets {

class GCSit;
class GCSitHandler_50588 {
public:
    // Result 1 ends the application, but only as the answer to a CGSit the
    // player confirmed (expectAnswer); an unasked one is logged and ignored,
    // so that no peer can close the client at will.
    static int ExecuteHandler(GCSit* packet);
    // The player confirmed a CGSit: its answer may end the application.
    static void expectAnswer() { s_bAsked = true; }
    static bool isAnswerExpected() { return s_bAsked; }
    static void reset() { s_bAsked = false; }

private:
    static bool s_bAsked;
};

} // namespace Packets
