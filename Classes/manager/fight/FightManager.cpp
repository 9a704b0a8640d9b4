/*
 * Keeps the sprites of the current fight in tables by id and turns attacks, hits and deaths into
 * calls on them. Throughout, kind 1 means a player, 2 a monster and 4 a magic weapon. An attack
 * started locally goes through analogAttack, which gathers target lists and passes them to
 * attackEnemy; attackEnemys puts the hit effects on the struck sprites. The picking methods read
 * the same tables together with the camera, the PK mode and m_vecAttackTargets. Sprites are looked
 * up again by id on each call, so one that has left the tables is simply not found.
 */
#include "manager/fight/FightManager.h"

#include <algorithm>
#include <chrono>

#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/player/NetPlayerData.h"
#include "data/team/TeamInformationData.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/effect/CBonePreview.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace {
FightManager* s_sharedFightManager = nullptr;

// Monsters of these kinds are never picked or hit by area attacks: gatherable
// objects (14) and figures without a bar (6, 50).
bool isUnpickableMonster(int kind) {
    return kind == 14 || kind == 6 || kind == 50;
}

// The grade at or below which a player is neither picked nor fought.
constexpr int kProtectedGrade = 19;
// The arena, where everyone may be fought, and the two towns where nobody may.
constexpr int kArenaScene = 20323;
constexpr int kPeaceScene1 = 20218;
constexpr int kPeaceScene2 = 20223;
// The skill whose preview hits player figures.
constexpr int kPlayerPreviewSkill = 180151;
// For these two skill types analogAttack gathers the targets in range instead of a single one.
constexpr int kAreaSkillType1 = 2;
constexpr int kAreaSkillType2 = 5;

// An entry that is not an Integer reads as 0. The caller has to keep the index below the count,
// which pairedCount provides.
int intAt(engine::Array* list, std::size_t index) {
    auto* value = dynamic_cast<engine::Integer*>(list->objectAtIndex(index));
    return value ? value->getValue() : 0;
}

// Only the indices both lists have are read: a shorter list is never read
// past its end.
std::size_t pairedCount(engine::Array* ids, engine::Array* kinds) {
    return ids && kinds ? std::min(ids->count(), kinds->count()) : 0;
}

NetPlayerData* ownRecord() {
    return DataManager::getInstance()->m_pNetPlayerData.get();
}

int currentSceneId() {
    NetPlayerData* record = ownRecord();
    return record ? record->m_nSceneID : 0;
}

void logMonsterLookUp() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainders keep the counts within an int for %d: the first number is the microsecond
    // within the current second, the second wraps every 1000 seconds.
    engine::log(
        "attack=== %d,%d",
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(now).count() % 1000000),
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000000));
}

// Keeps the first candidate and replaces it only by a strictly nearer one.
template <class T> struct Nearest {
    explicit Nearest(const engine::Point& from) : point(from) {}
    void offer(T* candidate) {
        const float distance = Utils::getTwoPointDistance(point, candidate->getPosition());
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    engine::Point point;
    // Stays null when nothing is offered, and the picking methods return it as it is.
    T* best = nullptr;
    float bestDistance = 0;
};

// A missing table, an unknown id and an entry of another type all give null, so callers need a
// single check.
template <class T> T* entryAs(const engine::IntDictionary* table, int id) {
    return table ? dynamic_cast<T*>(table->objectForKey(id)) : nullptr;
}
} // namespace

FightManager* FightManager::getInstance() {
    if (!s_sharedFightManager) {
        s_sharedFightManager = new FightManager();
        s_sharedFightManager->init();
    }
    return s_sharedFightManager;
}

// Does not create the manager: null before the first getInstance and again after a purge.
FightManager* FightManager::getExistingInstance() {
    return s_sharedFightManager;
}

void FightManager::purgeSharedFightManager() {
    FightManager* manager = s_sharedFightManager;
    // Cleared before the release, so that code run by the destructor finds no manager through
    // getExistingInstance instead of one being torn down.
    s_sharedFightManager = nullptr;
    engine::releaseIf(manager);
}

FightManager::~FightManager() {
    // The tables are checked because they are null in a manager whose init has not run.
    for (engine::IntDictionary* table : {m_pMagics.get(), m_pMonsters.get(), m_pOtherPlayers.get()})
        if (table)
            table->removeAllObjects();
    if (m_pMonsterPool)
        m_pMonsterPool->removeAllObjects();
}

bool FightManager::init() {
    m_pMagics = engine::IntDictionary::create();
    m_pMonsterPool = engine::Array::create();
    m_pMonsters = engine::IntDictionary::create();
    m_pOtherPlayers = engine::IntDictionary::create();
    return m_pMagics && m_pMonsterPool && m_pMonsters && m_pOtherPlayers;
}

// ---- Registry ----

void FightManager::setPlayer(Player* player) {
    m_pPlayer = player;
}

Player* FightManager::getCurrentPlayer(int id) const {
    // The own player is held apart from the table of other players, so it has to be compared
    // first.
    if (m_pPlayer && m_pPlayer->getID() == id)
        return m_pPlayer.get();
    return getOtherPlayer(id);
}

OtherPlayer* FightManager::getOtherPlayer(int id) const {
    // Compares the id the player itself reports, not the key it was entered under. addOtherPlayer
    // takes the key from that id at the time of the call, and removeOtherPlayer goes by the key.
    for (const auto& entry : m_pOtherPlayers->entries())
        if (auto* player = dynamic_cast<OtherPlayer*>(entry.second); player && player->getID() == id)
            return player;
    return nullptr;
}

void FightManager::addOtherPlayer(OtherPlayer* player) {
    if (player)
        m_pOtherPlayers->setObject(player, player->getID());
}

void FightManager::removeOtherPlayer(int id) {
    m_pOtherPlayers->removeObjectForKey(id);
}

void FightManager::removeAllOtherPlayer() {
    m_pOtherPlayers->removeAllObjects();
}

// Serves a monster from the pool when one of the same model is free, and otherwise creates one and
// adds it to the pool. For example, with two pooled monsters of model 12, one busy and one free,
// the free one is taken. The monster stays in the pool while it is also entered in the table under
// the server's id.
GeneralMonster* FightManager::getMonster(NetMonsterData* record) {
    if (!record)
        return nullptr;
    GeneralMonster* monster = nullptr;
    for (engine::Ref* object : m_pMonsterPool->data())
        if (auto* pooled = dynamic_cast<GeneralMonster*>(object);
            pooled && pooled->getModeID() == record->m_nModelID && pooled->getIsFree()) {
            monster = pooled;
            break;
        }
    if (!monster) {
        // Created with id 0 and level 0; this method reads only the model and the monster id from
        // the record, so the rest is left to others.
        monster = createMonster(record->m_nModelID, 0, 0);
        if (!monster)
            return nullptr;
        m_pMonsterPool->addObject(monster);
    }
    // Must be cleared before the next request, or a second record of the same model would get the
    // same sprite.
    monster->setIsFree(false);
    m_pMonsters->setObject(monster, record->m_nMonsterID);
    return monster;
}

GeneralMonster* FightManager::createMonster(int modelId, int monsterId, int level) {
    return GeneralMonster::createMonster(modelId, monsterId, level);
}

GeneralMonster* FightManager::getCurrentMonster(int id) const {
    // The id -1 asks for whichever monster stands first in the table, and gives null when there is
    // none.
    if (id == -1)
        return m_pMonsters->entries().empty()
                   ? nullptr
                   : dynamic_cast<GeneralMonster*>(m_pMonsters->entries().front().second);
    return entryAs<GeneralMonster>(m_pMonsters.get(), id);
}

void FightManager::removeMonster(int id) {
    // Only a negative id takes the monster out of the pool as well, and the lookup has to come
    // before the table entry is removed. For other ids the pool keeps the monster, which can be
    // handed out again once its free flag is set; that does not happen here.
    if (id < 0)
        if (GeneralMonster* monster = getCurrentMonster(id))
            m_pMonsterPool->removeObject(monster);
    m_pMonsters->removeObjectForKey(id);
}

void FightManager::loadMonster(int sceneId) {
    (void)sceneId;
    removeAllMonsterCache();
}

void FightManager::setScene(int sceneId) {
    m_nSceneID = sceneId;
    DataManager::getInstance()->loadData(sceneId);
    removeAllMonsterCache();
}

void FightManager::clean() {
    removeAllMonsterCache();
    removeAllMonster();
    removeAllOtherPlayer();
}

BaseSprite* FightManager::getMonsterOrPlayer(int id, int kind) const {
    // Here every kind other than 1 is looked up as a monster, whereas findTarget returns null for
    // kinds other than 1 and 2.
    if (kind == 1)
        return getCurrentPlayer(id);
    return getCurrentMonster(id);
}

void FightManager::addMagic(CMagicWeapon* magic) {
    if (magic)
        m_pMagics->setObject(magic, magic->getID());
}

CMagicWeapon* FightManager::getMagic(int id) const {
    return entryAs<CMagicWeapon>(m_pMagics.get(), id);
}

// Reuses the registered weapon of that id and initialises it again only when its figure or grade
// differs; a changed name, owner or speed alone does not lead to that. The position is set in
// every case. This method does not itself enter a new weapon in m_pMagics; addMagic does.
CMagicWeapon* FightManager::createMagic(int magicId, int ownerId, const std::string& name, int figureId,
                                        int x, int y, int moveSpeed, int grade) {
    CMagicWeapon* magic = getMagic(magicId);
    if (!magic) {
        magic = CMagicWeapon::createMagicWeapon();
        if (!magic)
            return nullptr;
        magic->initMagicWeapon(magicId, ownerId, name, figureId, grade, x, y, moveSpeed);
    } else if (magic->getAvId() != figureId || magic->getGrade() != grade) {
        magic->initMagicWeapon(magicId, ownerId, name, figureId, grade, x, y, moveSpeed);
    }
    magic->setPosition(static_cast<float>(x), static_cast<float>(y));
    // The own player's weapon stays visible while the others are hidden, the same rule
    // setShowOrHideOtherPlayer applies to weapons already registered.
    const bool own = m_pPlayer && ownerId == m_pPlayer->getID();
    magic->setVisible(own || m_bShowPlayers);
    return magic;
}

void FightManager::updateFabao(int value1, int value2) {
    if (!m_pPlayer)
        return;
    // Stops at the first weapon that belongs to the own player, so one weapon at most changes its
    // shape.
    for (const auto& entry : m_pMagics->entries())
        if (auto* magic = dynamic_cast<CMagicWeapon*>(entry.second);
            magic && magic->getPlayerId() == m_pPlayer->getID()) {
            magic->updateShape(value1, value2);
            return;
        }
}

// ---- Combat ----

BaseSprite* FightManager::findTarget(int id, int kind) const {
    if (kind == 2) {
        logMonsterLookUp();
        return getCurrentMonster(id);
    }
    if (kind == 1)
        return getCurrentPlayer(id);
    return nullptr;
}

BaseSprite* FightManager::mainTarget(engine::Array* targetIds, engine::Array* targetKinds) const {
    const std::size_t count = pairedCount(targetIds, targetKinds);
    if (count == 0)
        return nullptr;
    // The kind of the first entry counts for the whole list, and the first id that resolves wins.
    // With ids {7, 9}, both of kind 2, and monster 7 gone, monster 9 becomes the main target.
    const int kind = intAt(targetKinds, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (BaseSprite* target = findTarget(intAt(targetIds, i), kind))
            return target;
    return nullptr;
}

// Finds the attacker by its kind and lets it play the attack. Players and magic weapons get a main
// target plus both lists, so that the remaining targets can be handled later; a monster gets just
// the id of one player. Unknown attackers and targets end the call without an attack.
void FightManager::attackEnemy(engine::Array* targetIds, engine::Array* targetKinds, int attackerId,
                               int attackerKind, int skillId, int skillLevel) {
    if (attackerKind == 1) {
        Player* attacker = nullptr;
        const bool own = m_pPlayer && m_pPlayer->getID() == attackerId;
        if (own) {
            // One set flag swallows one attack of the own player. Since analogAttack comes through
            // here too, the flag may be set only after the local attack has been played; set
            // earlier, it would swallow that one.
            if (m_bAnolog) {
                // Already played when the own player attacked.
                m_bAnolog = false;
                return;
            }
            attacker = m_pPlayer.get();
        } else {
            attacker = getOtherPlayer(attackerId);
        }
        BaseSprite* target = mainTarget(targetIds, targetKinds);
        // Done before the null check below, so the scene is told of a missing target as well.
        if (own)
            if (GameScene* scene = GameScene::getRunningGameScene())
                scene->setTagertAttack(target);
        if (!attacker || !target) {
            engine::log("-- FightManager::attackEnemy --plyer or target is NULL, ni mei a");
            return;
        }
        attacker->attack(target, targetIds, targetKinds, skillId, skillLevel, false);
    } else if (attackerKind == 2) {
        GeneralMonster* monster = getCurrentMonster(attackerId);
        if (!monster || pairedCount(targetIds, targetKinds) == 0)
            return;
        // Monsters attack players only.
        const int targetId = intAt(targetIds, 0);
        Player* target =
            m_pPlayer && m_pPlayer->getID() == targetId ? m_pPlayer.get() : getOtherPlayer(targetId);
        if (target)
            monster->attack(1, target->getID(), skillId, skillLevel);
    } else if (attackerKind == 4) {
        CMagicWeapon* magic = getMagic(attackerId);
        if (!magic)
            return;
        BaseSprite* target = mainTarget(targetIds, targetKinds);
        if (!target) {
            engine::log("-- FightManager::attackEnemy --pMagic or target is NULL, ni mei a");
            return;
        }
        magic->attack(target, targetIds, targetKinds, skillId, skillLevel, false);
    }
}

void FightManager::hurtEnemy(int skillId, int attackerId, char attackerKind, int targetId, char targetKind,
                             char result, int hp, int maxHp, bool flag) {
    BaseSprite* attacker = nullptr;
    // True for a hit by the own player or by a magic weapon belonging to it. Only a monster's hurt
    // receives it; a player's hurt gets the attacker itself.
    bool byOwnSide = false;
    if (attackerKind == 1) {
        attacker = getCurrentPlayer(attackerId);
        byOwnSide = attacker && attacker == m_pPlayer.get();
    } else if (attackerKind == 2) {
        attacker = getCurrentMonster(attackerId);
    } else if (attackerKind == 4) {
        CMagicWeapon* magic = getMagic(attackerId);
        attacker = magic;
        byOwnSide = magic && m_pPlayer && magic->getPlayerId() == m_pPlayer->getID();
    }
    // With an unknown attacker the hit is dropped, and the target is not given the new HP.
    if (!attacker)
        return;
    if (targetKind == 1) {
        if (Player* target = getCurrentPlayer(targetId))
            target->hurt(attacker, result, hp, maxHp, flag, skillId);
    } else if (targetKind == 2) {
        if (GeneralMonster* target = getCurrentMonster(targetId))
            target->hurt(byOwnSide, result, hp, maxHp, flag, skillId, false);
    }
}

// The death used when no killer's position is available: setDeath gets no point, and beatBackEnd
// follows at once.
void FightManager::dieInPlace(GeneralMonster* monster) {
    monster->setDeath();
    monster->beatBackEnd();
}

// Returns the model id of the monster that died, or 0 when it is not registered or its state is
// already 0, the state that target picking skips too. The killer decides how it dies: a player in
// view passes its position to setDeath, and any other killer leads to dieInPlace. A killer id of
// 42 with kind 2, for example, makes the monster die in place.
int FightManager::monsterDeath(int monsterId, int killerKind, int killerId, uint8_t soul) {
    GeneralMonster* monster = getCurrentMonster(monsterId);
    if (!monster || monster->getState() == 0)
        return 0;
    const bool byOwnPlayer = m_pPlayer && killerId == m_pPlayer->getID();
    // The mark is set only when there is a soul and the own player made the kill; otherwise it is
    // cleared, which matters because pooled monsters are used again.
    monster->setHunPo(soul != 0 && byOwnPlayer);
    const int modelId = monster->getModeID();
    if (killerId == -1) {
        dieInPlace(monster);
    } else if (killerKind == -1 || killerKind == 1) {
        Player* killer = getCurrentPlayer(killerId);
        // A killer out of view still kills: the monster dies where it stands,
        // so that the server's dead monster cannot be targeted any more.
        if (!killer) {
            dieInPlace(monster);
            return modelId;
        }
        monster->setDeath(killer->getPosition());
        // Shakes the map only for the own player's kill, with the vibration setting on and the
        // kind given as 1; a kind of -1 finds the killer in the same way but causes no shake.
        if (killerKind == 1 && m_bVibration && byOwnPlayer)
            if (GameMap* map = GameMap::getExistingInstance())
                map->vibration(kKillVibration);
    } else {
        dieInPlace(monster);
    }
    return modelId;
}

void FightManager::setPlayerDeath(int id) {
    if (Player* player = getCurrentPlayer(id))
        player->setDeath();
    if (auto* own = dynamic_cast<MyPlayer*>(m_pPlayer.get())) {
        // The dead player is taken off the own player's list of attackers whoever it was; only the
        // own player's death also empties m_vecAttackTargets.
        own->removeAttacked(1, id);
        if (own->getID() == id)
            m_vecAttackTargets.clear();
    } else if (m_pPlayer && m_pPlayer->getID() == id) {
        m_vecAttackTargets.clear();
    }
}

namespace {
Skill* hitEffect(int skillId, int hitPhase) {
    // Every struck sprite gets a Skill of its own. Null when the skill cannot be created, and the
    // callers then leave that target without an effect.
    Skill* skill = Skill::create(skillId);
    if (skill) {
        skill->setHitPhase(hitPhase);
        skill->refreshEffect(skill->getEffectId(2));
    }
    return skill;
}
} // namespace

void FightManager::attackEnemys(Player* player, int skillId, engine::Array* targetIds,
                                engine::Array* targetKinds, int hitPhase) {
    if (!player || !targetIds || !targetKinds)
        return;
    // A preview figure's targets come from the preview and not from the lists, so they are not
    // looked up in the registry.
    if (player->getPreview()) {
        attackPerviewLyh(skillId, hitPhase);
        return;
    }
    const std::size_t count = pairedCount(targetIds, targetKinds);
    for (std::size_t i = 0; i < count; ++i) {
        const int kind = intAt(targetKinds, i);
        const int id = intAt(targetIds, i);
        if (kind == 2) {
            GeneralMonster* monster = getCurrentMonster(id);
            if (!monster)
                continue;
            Skill* skill = hitEffect(skillId, hitPhase);
            if (!skill)
                continue;
            // Chooses the point given to the monster along with the effect. The own player's hits
            // always use the attacker's position. Another MyPlayer figure needs hit phase 2 and a
            // grade no more than 5 below the monster's: against grade 40 that is 35 or higher.
            // Otherwise the monster's own position is passed.
            const bool fromAttacker =
                player == m_pPlayer.get() || (dynamic_cast<MyPlayer*>(player) &&
                                              player->getGrade() >= monster->getGrade() - 5 && hitPhase == 2);
            monster->attackedFoEffect(skill, fromAttacker ? player->getPosition() : monster->getPosition());
        } else if (kind == 1) {
            if (Player* target = getCurrentPlayer(id))
                if (Skill* skill = hitEffect(skillId, hitPhase))
                    target->attackedFoEffect(skill);
        }
    }
}

void FightManager::attackEnemys(GeneralMonster* monster, int skillId, int unused, Player* target) {
    (void)monster, (void)unused;
    // For a monster's attack only the struck player matters; the effect uses hit phase 0.
    if (!target)
        return;
    if (Skill* skill = hitEffect(skillId, 0))
        target->attackedFoEffect(skill);
}

void FightManager::attackPerviewLyh(int skillId, int hitPhase) {
    engine::Array* targets = CBonePreview::getInstance()->getTarget();
    // A copy that holds a reference to each target, so the loop stays valid if the preview's list
    // changes or drops a target while effects are being applied.
    std::vector<engine::RefPtr<engine::Ref>> held(targets->data().begin(), targets->data().end());
    for (const auto& entry : held) {
        // An empty entry ends the whole pass; it is not skipped.
        if (!entry)
            break;
        auto* player = dynamic_cast<MyPlayer*>(entry.get());
        auto* monster = dynamic_cast<GeneralMonster*>(entry.get());
        // The preview skill for players accepts MyPlayer figures only and every other skill
        // monsters only. This test also guarantees that the pointer used below is not null.
        if (skillId == kPlayerPreviewSkill ? !player : !monster)
            continue;
        Skill* skill = hitEffect(skillId, hitPhase);
        if (!skill)
            continue;
        skill->setPreview(true);
        if (skillId == kPlayerPreviewSkill)
            player->attackedFoEffect(skill);
        else
            monster->attackedFoEffect(skill, monster->getPosition());
    }
}

// Plays an attack of the own player from local data. An area skill gathers targets in range, a
// negative target id asks for an automatic pick, and otherwise the given target is used alone. An
// unknown skill counts as type 0 with distance 0, so it still goes to the given target.
void FightManager::analogAttack(int skillId, int skillLevel, int targetId, int targetKind) {
    Skill* skill = Skill::create(skillId);
    engine::RefPtr<engine::Array> ids(engine::Array::create());
    engine::RefPtr<engine::Array> kinds(engine::Array::create());
    if (!ids || !kinds)
        return;
    const int type = skill ? skill->getType() : 0;
    const float distance = skill ? skill->getDistance() : 0;
    if (type == kAreaSkillType1 || type == kAreaSkillType2) {
        analogAttackEnemy(true, distance, ids.get(), kinds.get());
    } else if (targetId < 0) {
        analogAttackEnemy(false, distance, ids.get(), kinds.get());
    } else {
        ids->addObject(engine::Integer::create(targetId));
        kinds->addObject(engine::Integer::create(targetKind));
    }
    // When nothing was gathered, the given id and kind are entered after all, so attackEnemy
    // always receives one pair. The id -1 with kind 2 then resolves to the first registered
    // monster, as getCurrentMonster defines it.
    if (ids->count() == 0) {
        ids->addObject(engine::Integer::create(targetId));
        kinds->addObject(engine::Integer::create(targetKind));
    }
    if (m_pPlayer)
        attackEnemy(ids.get(), kinds.get(), m_pPlayer->getID(), 1, skillId, skillLevel);
}

// Fills the two lists in step, so that index i in both describes one target. With all set it
// collects everyone in range, and a distance equal to the range still counts. Without it at most
// one target is entered.
void FightManager::analogAttackEnemy(bool all, float range, engine::Array* targetIds,
                                     engine::Array* targetKinds) {
    if (!m_pPlayer || !targetIds || !targetKinds)
        return;
    const engine::Point own = m_pPlayer->getPosition();
    auto enter = [&](int id, int kind) {
        targetIds->addObject(engine::Integer::create(id));
        targetKinds->addObject(engine::Integer::create(kind));
    };
    if (!all) {
        // The range has no influence on this single pick: isAttackEnemys ignores it and goes by
        // its own order of preference.
        BaseSprite* enemy = isAttackEnemys(own, range, false);
        // The casts find out the kind that must be entered with the id; a result that is neither a
        // monster nor another player adds nothing.
        if (auto* monster = dynamic_cast<GeneralMonster*>(enemy)) {
            if (monster->getType() != 14 && monster->getType() != 50)
                enter(monster->getID(), 2);
        } else if (auto* player = dynamic_cast<OtherPlayer*>(enemy)) {
            enter(player->getID(), 1);
        }
        return;
    }
    for (const auto& entry : m_pMonsters->entries())
        if (auto* monster = dynamic_cast<GeneralMonster*>(entry.second);
            monster && monster->getType() != 14 && monster->getType() != 50 && monster->getState() != 0 &&
            Utils::getTwoPointDistance(own, monster->getPosition()) <= range)
            enter(monster->getID(), 2);
    // These players count whatever the PK mode says; the loop after this one adds those who are
    // enemies by mode.
    for (int id : m_vecAttackTargets)
        if (Player* player = getCurrentPlayer(id);
            player && Utils::getTwoPointDistance(own, player->getPosition()) <= range)
            enter(id, 1);
    for (const auto& entry : m_pOtherPlayers->entries())
        if (auto* player = dynamic_cast<OtherPlayer*>(entry.second);
            player && isEnemyByMode(player) &&
            Utils::getTwoPointDistance(own, player->getPosition()) <= range)
            enter(player->getID(), 1);
}

// ---- Target picking ----

bool FightManager::isVisible(const BaseSprite* sprite) {
    // Subtracting the camera point turns a map position into a screen position: a sprite at (1000,
    // 500) with the camera at (800, 300) is tested as (200, 200).
    const engine::Point onScreen = sprite->getPosition() - GameCamera::getInstance()->getCameraPoint();
    return engine::Rect(0, 0, kVisibleWidth, kVisibleHeight).containsPoint(onScreen);
}

bool FightManager::isTeamMember(int id) const {
    TeamInformationData* team = DataManager::getInstance()->getTeamData();
    return team && team->getTeamItem(id);
}

bool FightManager::isEnemyByMode(const OtherPlayer* player) const {
    NetPlayerData* record = ownRecord();
    // Without a record the mode is peace, so the guild case below can use the record without a
    // check.
    const int mode = record ? record->m_nPKMode : kPkPeace;
    switch (mode) {
    case kPkTeam:
        return !isTeamMember(player->getID());
    case kPkGuild:
        // Without a faction of one's own everybody is an enemy in this mode; with one, only
        // players of other factions are.
        return !record->m_bHasFaction || player->getFactionID() != record->m_nFactionID;
    case kPkAll:
        return true;
    default:
        return false;
    }
}

// Picks a target in a fixed order: the player at the front of m_vecAttackTargets, then a visible
// enemy by mode, then the nearest visible monster. The first is returned even when off screen, and
// the second is the first match in the table, not the nearest. If the front id is not registered,
// the search moves on to the next group without trying the rest of that list.
BaseSprite* FightManager::isAttackEnemys(const engine::Point& point, float unused, bool anyLevel) {
    (void)unused;
    if (!m_vecAttackTargets.empty())
        if (Player* player = getCurrentPlayer(m_vecAttackTargets.front()))
            return player;
    for (const auto& entry : m_pOtherPlayers->entries())
        if (auto* player = dynamic_cast<OtherPlayer*>(entry.second);
            player && isEnemyByMode(player) && isVisible(player) &&
            (anyLevel || player->getGrade() > kProtectedGrade))
            return player;
    Nearest<GeneralMonster> nearest(point);
    for (const auto& entry : m_pMonsters->entries())
        if (auto* monster = dynamic_cast<GeneralMonster*>(entry.second);
            monster && !isUnpickableMonster(monster->getType()) && monster->getState() != 0 &&
            isVisible(monster))
            nearest.offer(monster);
    return nearest.best;
}

// The counterpart to isAttackEnemys: it picks the nearest visible player who is not an enemy under
// the current mode. Those are team members in team mode, players of the same faction in guild mode
// and everybody in peace mode; in the mode against all the result is null.
OtherPlayer* FightManager::isAttackPlayer(const engine::Point& point) {
    NetPlayerData* record = ownRecord();
    const int mode = record ? record->m_nPKMode : kPkPeace;
    Nearest<OtherPlayer> nearest(point);
    auto offer = [&](OtherPlayer* player) {
        if (player && isVisible(player))
            nearest.offer(player);
    };
    if (mode == kPkTeam) {
        TeamInformationData* team = DataManager::getInstance()->getTeamData();
        if (team && team->getTeamItems())
            for (engine::Ref* object : team->getTeamItems()->data())
                if (auto* member = dynamic_cast<TeamItem*>(object))
                    offer(getOtherPlayer(member->m_nRoleID));
    } else if (mode == kPkGuild) {
        // Guild mode can only have come from a record, so the record is not null here.
        if (record->m_bHasFaction)
            for (const auto& entry : m_pOtherPlayers->entries())
                if (auto* player = dynamic_cast<OtherPlayer*>(entry.second);
                    player && player->getFactionID() == record->m_nFactionID)
                    offer(player);
    } else if (mode == kPkPeace) {
        for (const auto& entry : m_pOtherPlayers->entries())
            offer(dynamic_cast<OtherPlayer*>(entry.second));
    }
    return nearest.best;
}

NPC* FightManager::isAttackNPC(const engine::Point& point) {
    // Asks for an existing map only, so that picking does not create one; without a map there is
    // no NPC to pick.
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return nullptr;
    Nearest<NPC> nearest(point);
    for (const auto& entry : map->getNPCDictionary()->entries())
        if (auto* npc = dynamic_cast<NPC*>(entry.second); npc && isVisible(npc))
            nearest.offer(npc);
    return nearest.best;
}

// The order of the checks is the rule. The arena and m_vecAttackTargets come first and override
// every protection: a grade 15 player on that list can be fought even in scene 20218. For the
// others peace protection, the two towns and a grade up to 19 rule a fight out before the PK mode
// is asked.
bool FightManager::getFightOtherPlayer(OtherPlayer* player) const {
    if (!player)
        return false;
    const int scene = currentSceneId();
    if (scene == kArenaScene || isSelfAttackTarget(player->getID()))
        return true;
    if (player->getPeaceProtection() || scene == kPeaceScene1 || scene == kPeaceScene2 ||
        player->getGrade() <= kProtectedGrade)
        return false;
    return isEnemyByMode(player);
}

bool FightManager::isSelfAttackTarget(int id) const {
    return std::find(m_vecAttackTargets.begin(), m_vecAttackTargets.end(), id) != m_vecAttackTargets.end();
}

bool FightManager::isSelfMode() const {
    GameScene* scene = GameScene::getRunningGameScene();
    auto* monster = scene ? dynamic_cast<GeneralMonster*>(scene->getTargetSprite()) : nullptr;
    return monster && isSelfAttackTarget(monster->getID());
}

void FightManager::addAttackTarget(int id) {
    // Appended at the end, so the earliest id still in the list stays in front, and that is the
    // one isAttackEnemys prefers. An id already present is entered again.
    m_vecAttackTargets.push_back(id);
    engine::log("FightManager::addAttackTarget-----------%d", id);
}

void FightManager::removeAttackTarget(int id) {
    engine::log("FightManager::removeAttackTarget-----------%d", id);
    // Erases one occurrence only: removing 7 from {7, 9, 7} leaves {9, 7}.
    auto it = std::find(m_vecAttackTargets.begin(), m_vecAttackTargets.end(), id);
    if (it != m_vecAttackTargets.end())
        m_vecAttackTargets.erase(it);
}

void FightManager::guideJingjichangAttack() {
    if (getOtherPlayerSize() < 1)
        return;
    // The opponent is looked up under key 0, which is not the same as taking the first entry of
    // the table.
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->pursueTarget(entryAs<OtherPlayer>(m_pOtherPlayers.get(), 0));
}

// ---- Display ----

void FightManager::setShowOrHideOtherPlayer(bool show) {
    if (show == m_bShowPlayers)
        return;
    for (const auto& entry : m_pOtherPlayers->entries())
        if (auto* player = dynamic_cast<OtherPlayer*>(entry.second))
            player->setHideOrShowFigure(show);
    // Weapons of the own player stay visible when the others are hidden.
    for (const auto& entry : m_pMagics->entries())
        if (auto* magic = dynamic_cast<CMagicWeapon*>(entry.second))
            magic->setVisible(show || (m_pPlayer && magic->getPlayerId() == m_pPlayer->getID()));
    // Kept for later as well: createMagic reads it for weapons that arrive after the switch.
    m_bShowPlayers = show;
}

void FightManager::setShowOrHideOtherPlayerName(bool show) {
    if (show == m_bShowNames)
        return;
    for (const auto& entry : m_pOtherPlayers->entries())
        if (auto* player = dynamic_cast<OtherPlayer*>(entry.second)) {
            if (show)
                player->showInformation();
            else
                player->hiddenInformation(false);
        }
    m_bShowNames = show;
}

void FightManager::setAnalogyAnimation(bool on) {
    // The tables hold different sprite types, so their entries are handled as plain nodes; the own
    // player is in none of them and follows separately.
    for (engine::IntDictionary* table : {m_pMonsters.get(), m_pMagics.get(), m_pOtherPlayers.get()})
        for (const auto& entry : table->entries())
            if (auto* node = dynamic_cast<engine::Node*>(entry.second))
                node->setVisible(!on);
    if (m_pPlayer)
        m_pPlayer->setVisible(!on);
}

engine::Colour3B FightManager::getMonsterNameColour(const GeneralMonster* monster) const {
    const int ownGrade = m_pPlayer ? m_pPlayer->getGrade() : 0;
    // The colour follows from the own grade minus the monster's: 30 against 25 gives 5. Type 3
    // always counts as -10, whatever the grades, and without an own player the own grade is 0.
    return Utils::monsterNameColour(monster->getType() == 3 ? -10 : ownGrade - monster->getGrade());
}

// The colours depend on the own player's grade, so after that changes the names shown are out of
// date until this has run.
void FightManager::refreshMonsterName() {
    for (const auto& entry : m_pMonsters->entries())
        if (auto* monster = dynamic_cast<GeneralMonster*>(entry.second))
            monster->setNameColour(getMonsterNameColour(monster));
}

void FightManager::setOtherPlayerHorseState(int id, bool mounted, int mountId) {
    OtherPlayer* player = getOtherPlayer(id);
    if (!player) {
        engine::log("ID is %d player not found! ---in FightManager line 602", id);
        return;
    }
    player->setOnHorse(mounted, mountId);
}

void FightManager::setPlayerStand() {
    if (m_pPlayer)
        m_pPlayer->setStand();
}
