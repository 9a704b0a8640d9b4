#pragma once
// The goods records the goods store holds, one per item at a position: the
// base with what every item has, and one class per kind of container (worn
// goods, bags, stall). Handlers fill them through the setters; windows read
// them through the getters.
#include <cstdint>

#include "data/RecordField.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class EquipDynamicInfo;

class BaseGoods : public engine::Ref {
public:
    ~BaseGoods() override;

    // Goods model id.
    RECORD_PROPERTY(int, m_nId, Id, 0)
    // Position in the container, also its key there.
    RECORD_PROPERTY(int16_t, m_nIndex, Index, 0)
    RECORD_PROPERTY(int8_t, m_nQuality, Quality, 0)
    RECORD_PROPERTY(int8_t, m_nBinding, Binding, 0)
    RECORD_PROPERTY(int, m_nDurability, Durability, 0)
    // 1 marks an expired item.
    RECORD_PROPERTY(int8_t, m_nExpire, Expire, 0)
    RECORD_PROPERTY(int, m_nCount, Count, 0)
    RECORD_PROPERTY(bool, m_bIsEquip, IsEquip, false)

public:
    // The item's equipment information, null until the server sent it.
    virtual EquipDynamicInfo* getEquipDynamicInfo() const { return m_pEquipDynamicInfo.get(); }
    // Retains the new information (null allowed) and releases the old.
    virtual void setEquipDynamicInfo(EquipDynamicInfo* info);

protected:
    BaseGoods(); // out of line: the equipment details are only declared here

    engine::RefPtr<EquipDynamicInfo> m_pEquipDynamicInfo;
};

// Worn goods.
class BodyGoods : public BaseGoods {
public:
    // Auto-released.
    static BodyGoods* createGoods();

    // A worn item keeps a count of its own, which starts at 1.
    int getCount() const override { return m_nBodyCount; }
    void setCount(int value) override { m_nBodyCount = value; }

protected:
    int m_nBodyCount = 1;

    RECORD_PROPERTY(int8_t, m_nIntensifyLevel, IntensifyLevel, 0)
    RECORD_PROPERTY(int8_t, m_nFullStar, FullStar, 0)
    RECORD_PROPERTY(int8_t, m_nMaxNewGems, MaxNewGems, 0)
    RECORD_PROPERTY(int8_t, m_nIntensifyCount, IntensifyCount, 0)
    RECORD_PROPERTY(int8_t, m_nTotem, Totem, 0)
    RECORD_PROPERTY(int8_t, m_nTopGem, TopGem, 0)
    RECORD_PROPERTY(int8_t, m_nTopLevel, TopLevel, 0)
    RECORD_PROPERTY(int8_t, m_nFullBorn, FullBorn, 0)
};

// Goods of the bag, the warehouse, the temporary bag and the blessing-tree
// store.
class PackageGoods : public BaseGoods {
public:
    // Auto-released.
    static PackageGoods* createGoods();

    // The quick-bar slot.
    RECORD_PROPERTY(int16_t, m_nQuickIndex, QuickIndex, 0)
    RECORD_PROPERTY(int, m_nCreateTime, CreateTime, -1)
};

// Goods on the player's stall.
class BoothGoods : public BaseGoods {
public:
    // Auto-released.
    static BoothGoods* createGoods();

    // The prices in cash and in game gold.
    RECORD_PROPERTY(int, m_nCash, Cash, 0)
    RECORD_PROPERTY(int, m_nGameGold, GameGold, 0)
    RECORD_PROPERTY(int, m_nGoodStrengthCount, GoodStrengthCount, 0)
    RECORD_PROPERTY(int, m_nGoodIsFullStar, GoodIsFullStar, 0)
};
