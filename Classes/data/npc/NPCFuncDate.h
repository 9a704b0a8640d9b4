#pragma once
// The entries the NPC dialog makes from an NPC's function list: the shop
// entry with the goods it sells and the quest entry.
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class NpcItem;

class NPCFuncDate : public engine::Ref {
public:
    virtual int getFuncType() const { return m_nFuncType; }

    // 1 quest entry, 2 shop entry.
    int32_t m_nFuncType = 0;
};

// The NPC's shop with the goods it sells.
class NpcShop : public NPCFuncDate {
public:
    // Null when initdate fails; auto-released otherwise.
    static NpcShop* createNpcShop(NpcItem* item);
    ~NpcShop() override;
    // Takes the NPC's id and shop kind, and one goods record (GoodsItem) per
    // id of its goods list, filled from the goods models.
    bool initdate(NpcItem* item);

    // A new array of the same goods records, in order (the argument is not
    // used); auto-released.
    engine::Array* getShopArray(int unused) const;
    int getShopType() const { return m_nShopType; }
    int getNPCID() const { return m_nNpcID; }

    engine::RefPtr<engine::Array> m_arrGoods;
    int32_t m_nShopType = 0;
    int32_t m_nNpcID = 0;
};

class NPCTaskFuncDate : public NPCFuncDate {
public:
    // Every number 0; the dialog sets the entry kind. Auto-released.
    static NPCTaskFuncDate* createNPCTaskFuncDate();

    virtual int getTaskID() const { return m_nTaskID; }
    virtual int getNPCID() const { return m_nNpcID; }

    int32_t m_nTaskID = 0;
    int32_t m_nNpcID = 0;
    // Set by the dialog, which orders its quest entries by the sort key and
    // equal keys by quest id.
    int32_t m_nTaskState = 0;
    int32_t m_nTaskKind = 0;
    int32_t m_nSortKey = 0;
};
