#pragma once
// The two rise-order requests, each written and sent at once.
class HelperPacket {
public:
    HelperPacket() = delete;

    // The chapter goes as one unsigned byte.
    static void requestHelperRiseOrder(int chapter);
    static void requestHelperRiseOrderAward(int goalID);
};
