#pragma once
// Where an item lies: the container (goods type) and, for worn goods, the
// position on the body. The mount store keys its places with the first four
// goods types as well.

// The containers of the goods store.
enum GoodsType {
    GOODS_TYPE_BODY = 1,
    GOODS_TYPE_PACKAGE = 2,
    GOODS_TYPE_STORAGE = 3,
    GOODS_TYPE_BOOTH = 4,
    GOODS_TYPE_TEMP_PACKAGE = 7,
    GOODS_TYPE_BLESSING_TREE = 8,
};

// Worn positions run from 1 to 70; these are the ones the client treats
// apart.
enum ITEM_EQUIPPOINT {
    ITEM_EQUIPPOINT_FIRST = 1,
    // The marriage jade.
    ITEM_EQUIPPOINT_JADE = 15,
    // The mount's equipment slots, which carry no equipment information.
    ITEM_EQUIPPOINT_HORSE_FIRST = 21,
    ITEM_EQUIPPOINT_HORSE_LAST = 24,
    ITEM_EQUIPPOINT_LAST = 70,
};

// The positions of each container that the client looks up by position.
constexpr int kPackagePositionFirst = 100;
constexpr int kPackagePositionLast = 279;
constexpr int kStoragePositionFirst = 1000;
constexpr int kStoragePositionLast = 1099;
constexpr int kBoothPositionFirst = 2000;
constexpr int kBoothPositionLast = 2011;
constexpr int kTempPackagePositionFirst = 3000;
constexpr int kTempPackagePositionLast = 3159;
constexpr int kBlessingTreePositionFirst = 3160;
constexpr int kBlessingTreePositionLast = 3319;
