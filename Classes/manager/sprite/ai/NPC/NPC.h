#pragma once
// A non-player character on the map. For now it carries its NPC record,
// which places it; the figure and quest marks come with the NPCs.
#include "data/npc/NpcData.h"
#include "engine/base/RefPtr.h"
#include "manager/sprite/BaseSprite.h"

class NPC : public BaseSprite {
public:
    // Auto-released, holding the record; null when init fails.
    static NPC* create(NpcItem* item) {
        NPC* npc = engine::createNode<NPC>();
        if (npc)
            npc->m_pNpcItem = item;
        return npc;
    }
    NpcItem* getNpcItem() const { return m_pNpcItem.get(); }
    // Refreshes the quest mark; nothing yet.
    virtual void updateTaskStatus() {}

private:
    engine::RefPtr<NpcItem> m_pNpcItem;
};
