#pragma once
namespace Packets {
class GCEmailList;
class GCEmailListHandler {
public:
    // Replaces the client state's mail list, then raises 230 and 447 with the count of mails whose
    // attachments are not taken.
    static int ExecuteHandler(GCEmailList* packet);
};
} // namespace Packets
