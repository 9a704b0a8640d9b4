/*
 * Replaces the fighting methods of real figures by ones that append a text line to a log and do
 * not call their base, so a recorded hit changes no HP. Only setDeath() also sets the state, so
 * that a figure reads as dead afterwards. Figures are made through make(), which stores the log
 * pointer before the figure is handed out; the log is not owned and must outlive them. Every line
 * starts with kind and id, as in "player 7 attack 9 skill 50000", and calls on several figures
 * stay in order.
 */
#pragma once
// Sprites that write down what the combat registry asks of them, as one
// line per call, into a log the test shares between them.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

using CallLog = std::vector<std::string>;

// A null sprite is allowed and written as "none", so a call without a target or attacker can be
// recorded too.
inline std::string idOf(const BaseSprite* sprite) {
    return sprite ? std::to_string(sprite->getID()) : "none";
}

inline std::string call(const std::string& who, const std::string& what) {
    return who + " " + what;
}

// The attack and hurt lines of a player figure of either kind.
template <class Base> class RecordingPlayer : public Base {
public:
    static RecordingPlayer* make(CallLog* log, int id) {
        auto* player = engine::createNode<RecordingPlayer>();
        player->m_pLog = log;
        player->setID(id);
        return player;
    }
    using Base::attack;
    // The using line keeps the base's other overloads callable, which this override would
    // otherwise hide. It always reports success.
    bool attack(BaseSprite* target, engine::Array*, engine::Array*, int skillId, int, bool) override {
        write("attack " + idOf(target) + " skill " + std::to_string(skillId));
        return true;
    }
    using Base::hurt;
    void hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool flag, int) override {
        write("hurt by " + idOf(attacker) + " " + std::to_string(result) + " " + std::to_string(hp) + " " +
              std::to_string(maxHp) + (flag ? " true" : " false"));
    }
    using Base::attackedFoEffect;
    void attackedFoEffect(Skill*) override { write("hit effect"); }
    bool setDeath() override {
        write("death");
        // this-> is needed because the base is a template parameter; the bare name would not be
        // looked up there.
        this->m_nState = SPRITE_STATE_DEATH;
        return true;
    }

private:
    void write(const std::string& what) { m_pLog->push_back(call("player " + idOf(this), what)); }
    CallLog* m_pLog = nullptr;
};

using RecordingOther = RecordingPlayer<OtherPlayer>;
using RecordingOwn = RecordingPlayer<MyPlayer>;

class RecordingMonster : public GeneralMonster {
public:
    static RecordingMonster* make(CallLog* log, int id, int model = 0, int kind = 2) {
        auto* monster = engine::createNode<RecordingMonster>();
        monster->m_pLog = log;
        monster->setID(id);
        monster->setModeID(model);
        monster->setType(kind);
        // Set directly, so that no line is written and no state change is run.
        monster->m_nState = SPRITE_STATE_STAND;
        return monster;
    }
    // The target comes as kind and id, not as a sprite: kind 1, id 40 gives "attack 1/40 skill
    // 50000".
    void attack(int targetKind, int targetId, int skillId, int) override {
        write("attack " + std::to_string(targetKind) + "/" + std::to_string(targetId) + " skill " +
              std::to_string(skillId));
    }
    void hurt(bool byOwnSide, int result, int hp, int maxHp, bool, int, bool) override {
        write(std::string("hurt ") + (byOwnSide ? "own " : "foe ") + std::to_string(result) + " " +
              std::to_string(hp) + " " + std::to_string(maxHp));
    }
    void attackedFoEffect(Skill*, const engine::Point& point) override {
        // Only x is written, with its fraction cut off: 12.9 becomes 12.
        write("hit effect at " + std::to_string(static_cast<int>(point.x)));
    }
    bool setDeath() override {
        write("death in place");
        m_nState = SPRITE_STATE_DEATH;
        return true;
    }
    // Words its line differently from the version without a point, so a test can tell which of the
    // two was called.
    bool setDeath(const engine::Point& from) override {
        write("death from " + std::to_string(static_cast<int>(from.x)));
        m_nState = SPRITE_STATE_DEATH;
        return true;
    }
    using GeneralMonster::setDeath;
    void beatBackEnd() override { write("knock-back end"); }
    // Standing again after a death, for the next case.
    void revive() { m_nState = SPRITE_STATE_STAND; }

private:
    void write(const std::string& what) { m_pLog->push_back(call("monster " + idOf(this), what)); }
    CallLog* m_pLog = nullptr;
};

class RecordingMagic : public CMagicWeapon {
public:
    static RecordingMagic* make(CallLog* log, int id, int owner) {
        auto* magic = engine::createNode<RecordingMagic>();
        magic->m_pLog = log;
        // The owner's id is what ties the companion to a player; the other values are plain
        // fillers.
        magic->initMagicWeapon(id, owner, "", 1, 1, 0, 0, 0);
        return magic;
    }
    bool attack(BaseSprite* target, engine::Array*, engine::Array*, int skillId, int, bool) override {
        m_pLog->push_back(
            call("magic " + idOf(this), "attack " + idOf(target) + " skill " + std::to_string(skillId)));
        return true;
    }

private:
    CallLog* m_pLog = nullptr;
};

// Keeps the order of the values, duplicates included; an empty list gives an empty array, not
// null.
inline engine::Array* ints(std::initializer_list<int> values) {
    engine::Array* array = engine::Array::create();
    for (int value : values)
        array->addObject(engine::Integer::create(value));
    return array;
}
