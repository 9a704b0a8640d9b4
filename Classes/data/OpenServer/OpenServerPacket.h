#pragma once
// The open-server activity's requests, each written and sent at once.
class OpenServerPacket {
public:
    OpenServerPacket() = delete;

    static void requestOpenServerUI();
    static void requestOpenServerUIBoss();
    // Only the low byte of each argument goes on the wire.
    static void requestOpenServerItem(int activityID, int page);
    static void requestOpenServerAward(int activityID, int awardIndex);
    static void requestLookPlayerAttributeInfo(int roleID);
};
