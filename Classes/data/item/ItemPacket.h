#pragma once
// The item destroy and item move requests, each written and sent at once.
class ItemPacket {
public:
    ItemPacket() = delete;

    // The cell goes as a 16-bit value.
    static void requestItemDestroy(int cell, int value);
    // The temporary-bag and blessing-tree windows take an item out of their
    // store with (cell, 0, 2, 0, 0).
    static void requestItemMove(int cell, int value, int kind, int targetCell, int targetValue);
};
