#pragma once
// The sprite of one monster on the map. For now it is the sprite base with
// what the combat registry, the map and the game scene drive it through: the
// model the pool matches on, the pool flag, the record it is set up from, the
// touch callbacks, the name colour and the combat entry points. The figure,
// its hits and its fall come with the monsters.
#include <string>

#include "engine/base/Colour.h"
#include "manager/sprite/BaseSprite.h"

class NetMonsterData;
class Skill;

class GeneralMonster : public BaseSprite {
public:
    // A monster with no attributes set; auto-released.
    static GeneralMonster* create() { return engine::createNode<GeneralMonster>(); }
    // A monster of that model with the model row's name, kind and head icon;
    // the two numbers have no effect. Auto-released.
    static GeneralMonster* createMonster(int modelId, int unused1, int unused2);

    // Prepares a new or pooled monster for a server monster: id, grade, HP,
    // model, speed and name (when the record has one); MP and PP are 1 of 1.
    virtual void initGeneralMonster(NetMonsterData* record);

    virtual int getModeID() const { return m_nModeID; }
    virtual void setModeID(int modelId) { m_nModeID = modelId; }
    // Set while a disguised walk moves the monster.
    virtual bool getDisguiseWalk() const { return m_bDisguiseWalk; }
    virtual void setDisguiseWalk(bool on) { m_bDisguiseWalk = on; }
    // Free: back in the monster pool, ready to be reused.
    virtual void setIsFree(bool free) { m_bIsFree = free; }
    virtual bool getIsFree() const { return m_bIsFree; }
    // Whether the map has added the node once (later adds re-order it).
    bool getIsAdded() const { return m_bIsAdded; }
    void setIsAdded(bool added) { m_bIsAdded = added; }
    // Refreshes the quest mark; nothing yet.
    virtual void updateTaskStatus() {}

    // The scene object told of clicks on the monster (not retained: the
    // scene outlives its monsters) and the click and swipe callbacks.
    void setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move);
    SpriteCallback getClickCallback() const { return m_clickCallback; }
    SpriteCallback getMoveCallback() const { return m_touchEnded; }
    void setNameColour(const engine::Colour3B& colour) { m_nameColour = colour; }
    const engine::Colour3B& getNameColour() const { return m_nameColour; }

    // Combat entry points of the combat registry; the monster's reactions
    // come with the monsters.
    virtual void attack(int targetKind, int targetId, int skillId, int skillLevel) {
        (void)targetKind, (void)targetId, (void)skillId, (void)skillLevel;
    }
    virtual void hurt(bool byOwnSide, int result, int hp, int maxHp, bool flag, int skillId, bool extra) {
        (void)byOwnSide, (void)result, (void)hp, (void)maxHp, (void)flag, (void)skillId, (void)extra;
    }
    virtual void attackedFoEffect(Skill* skill, const engine::Point& point) { (void)skill, (void)point; }
    using BaseSprite::setDeath;
    // Dies falling away from the point.
    virtual bool setDeath(const engine::Point& from) {
        (void)from;
        return setDeath();
    }
    // Whether the death has run its course (the monster may leave the map).
    virtual void setDeath(bool finished) { m_bDeath = finished; }
    virtual bool getDeath() const { return m_bDeath; }

    // ---- Read and set by the HUD's monster head ----
    bool getBianYi() const { return m_bBianYi; }
    void setBianYi(bool variant) { m_bBianYi = variant; }
    const std::string& getSpecialEffect() const { return m_strSpecialEffect; }
    void setSpecialEffect(const std::string& text) { m_strSpecialEffect = text; }
    // The health percentage the monster's own bar shows.
    void setHaemalStrand(float percent) { m_fHaemalStrand = percent; }
    float getHaemalStrand() const { return m_fHaemalStrand; }
    // ---- end of the monster head's accessors ----

private:
    int m_nModeID = 0;
    bool m_bBianYi = false;
    std::string m_strSpecialEffect;
    float m_fHaemalStrand = 100;
    bool m_bDisguiseWalk = false;
    bool m_bDeath = false;
    bool m_bIsFree = true;
    bool m_bIsAdded = false;
    SpriteCallback m_clickCallback = nullptr;
    engine::Colour3B m_nameColour{255, 255, 255};
};
