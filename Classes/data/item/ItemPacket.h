#pragma once
// The item requests, each written and sent at once. None waits for an answer
// or changes the goods store: the server's item messages do.
#include <vector>

class ItemPacket {
public:
    ItemPacket() = delete;

    // Uses the goods of a bag cell.
    static void requestItemUse(int goodsId, int cell);
    // The cell goes as a 16-bit value. The server finds the item by its
    // cell, so every caller sends 0 as the goods id.
    static void requestItemDestroy(int cell, int value);
    // The temporary-bag and blessing-tree windows take an item out of their
    // store with (cell, 0, 2, 0, 0).
    static void requestItemMove(int cell, int value, int kind, int targetCell, int targetValue);
    // Puts on the equipment of a bag cell at its equipment point: a mount
    // point (21 to 24) goes to the current mount (target 5, with the mount's
    // id), any other to the body (target 1).
    static void requestPutOnEquip(int cell, int point);
    static void requestItemSplit(int cell, int number);
    // Breaks the piece of a bag cell down: confirm 0 on the player's request,
    // 1 when answering the server's confirmation.
    static void requestItemResolve(int cell, int goodsId, int confirm);
    // Breaks down every bag piece of a quality (2, 3 or 4).
    static void requestResolve(int quality);
    static void requestPackageTidy();
    static void requestStorageTidy();
    // The activation positions of the page activation popup.
    static void requestPackageActivate(int position);
    static void requestStorageActivate(int position);
    // From the warehouse into the bag, and from the bag into the warehouse.
    static void requestPackageGameMoney(int amount);
    static void requestStorageGameMoney(int amount);
    // Asks for the dynamic information of the piece a player holds in a cell
    // or wears (the mount's id for mount equipment, else 0); answered by
    // events 30 and 31.
    static void requestEquipLook(int ownerId, int cell, int mountId);
    // The counts of the goods under a query kind; answered by event 266.
    static void requestPiGoodsNum(int kind, const std::vector<int>& goodsIds);

    // Target codes of an item move.
    enum Target { kToBody = 1, kToBag = 2, kToStorage = 3, kToMount = 5 };
};
