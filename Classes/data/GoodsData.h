#pragma once
// The goods store: the client's copy of every item the player has, by
// container and position. Item handlers fill it (a list message clears a
// container and refills it, an update replaces or removes the record at one
// position); the bag, character, forging and shop windows read it. One store
// lives in the client state; main thread only.
#include <string>

#include "data/GoodsType.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class BaseGoods;
class EquipDynamicInfo;

class GoodsData : public engine::Ref {
public:
    // Auto-released; null when init fails.
    static GoodsData* create();
    GoodsData() = default;
    ~GoodsData() override;
    // Creates the six containers and registers them under their goods types.
    virtual bool init();

    // The container of that type, keyed by position; null for any other type.
    engine::IntDictionary* getGoods(GoodsType type) const;
    // Empties the container; its records are released.
    void clearGoods(GoodsType type);
    // Stores the record under its own position, replacing what was there.
    void addGoodsToDict(BaseGoods* goods, GoodsType type);
    void removeGoodsForIndex(GoodsType type, int index);
    // Removes whatever is stored at the record's position.
    void removeGoodsForObejct(GoodsType type, BaseGoods* goods);

    // The worn record at a position 1 to 70, else null.
    BaseGoods* getEquipPoint(ITEM_EQUIPPOINT point) const;
    // The record at a position of the worn goods (1 to 70), the bag (100 to
    // 279) or the warehouse (1000 to 1099); null for any other position.
    BaseGoods* getItem(int index) const;
    // The count of an item in the bag, expired stacks left out.
    int getPackageItemNum(int itemId) const;
    // Gives received equipment information to the stored record at its
    // position; false, after a check line, when there is none. The mount's
    // slots carry no information: true, and nothing changes.
    bool setEquipDynamicInfo(EquipDynamicInfo* info);

    // The name of the player's own stall, as the stall goods list last gave it.
    const std::string& getStallName() const { return m_strStallName; }
    void setStallName(const std::string& name) { m_strStallName = name; }

private:
    BaseGoods* goodsAt(GoodsType type, int index) const;

    // Goods type to its container.
    engine::RefPtr<engine::IntDictionary> m_pGoodsDict;
    std::string m_strStallName;
};
