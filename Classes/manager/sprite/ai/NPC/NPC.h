#pragma once
// A non-player character on the map. For now it carries its NPC record,
// which places it, and the scene's touch callbacks; the figure, the touch
// handling and quest marks come with the NPCs.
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
    // The NPC of a record of the scene's NPC list, with the record's id.
    static NPC* createNPC(NpcItem* item) {
        NPC* npc = create(item);
        if (npc && item)
            npc->setID(item->m_nNpcID);
        return npc;
    }
    NpcItem* getNpcItem() const { return m_pNpcItem.get(); }
    // The scene object told of clicks (not retained: the scene outlives its
    // NPCs) and the click and swipe callbacks.
    void setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move) {
        m_pTouchTarget = target;
        m_clickCallback = click;
        m_touchEnded = move;
    }
    SpriteCallback getClickCallback() const { return m_clickCallback; }
    // Refreshes the quest mark; nothing yet.
    virtual void updateTaskStatus() {}

private:
    engine::RefPtr<NpcItem> m_pNpcItem;
    SpriteCallback m_clickCallback = nullptr;
};
