#pragma once
// The combat registry of the running game scene: every sprite that can take
// part in a fight by its server id (the own player, the monsters, the other
// players and the magic-weapon companions in view). It turns the server's
// attacks, hits and deaths into calls on those sprites, picks enemies and
// friends for the own player, plays the own player's attacks at once before
// the server confirms them, and pools monster sprites by model for reuse
// within a scene.
//
// Combatant kinds: 1 a player (own or other), 2 a monster, 4 a magic weapon;
// a monster death by id uses killer kind -1. Target lists hold kinds 1 and 2.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class BaseSprite;
class CMagicWeapon;
class GeneralMonster;
class NetMonsterData;
class NPC;
class OtherPlayer;
class Player;

class FightManager : public engine::Ref {
public:
    // The PK modes of the own player.
    enum PkMode { kPkPeace = 0, kPkTeam = 1, kPkGuild = 2, kPkAll = 3 };
    // The strength a kill by the own player shakes the map with.
    static constexpr int kKillVibration = 7;
    // The visible area in map points after the camera point, in both
    // display modes.
    static constexpr float kVisibleWidth = 960;
    static constexpr float kVisibleHeight = 540;

    // Created on first use (init, one reference kept by the singleton).
    static FightManager* getInstance();
    // The registry when one exists, else null (never creates one).
    static FightManager* getExistingInstance();
    // Releases it; a later getInstance makes a new one.
    static void purgeSharedFightManager();
    static void purgeInstance() { purgeSharedFightManager(); }
    ~FightManager() override;

    // When set, a monster killed by the own player shakes the map.
    virtual bool getVibration() const { return m_bVibration; }
    virtual void setVibration(bool on) { m_bVibration = on; }
    // The simulated-attack flag: set after the own player's attack was
    // played locally, cleared by the server's echo of it.
    virtual bool getAnolog() const { return m_bAnolog; }
    virtual void setAnolog(bool on) { m_bAnolog = on; }
    // Creates the empty tables.
    virtual bool init();

    // ---- Registry ----

    // Retains the own player (or none), releasing the previous one.
    void setPlayer(Player* player);
    Player* getCurrentPlayer() const { return m_pPlayer.get(); }
    // The own player for its id, else the other player with that id.
    Player* getCurrentPlayer(int id) const;
    // The other player in view whose id is that one.
    OtherPlayer* getOtherPlayer(int id) const;
    // Entered under its own id, replacing one of that id.
    void addOtherPlayer(OtherPlayer* player);
    void removeOtherPlayer(int id);
    void removeAllOtherPlayer();
    engine::IntDictionary* getCurrentPlayers() const { return m_pOtherPlayers.get(); }
    std::vector<int> getOtherPlayerIDs() const { return m_pOtherPlayers->allKeys(); }
    int getOtherPlayerSize() const { return static_cast<int>(m_pOtherPlayers->count()); }

    // A monster sprite for the record: a free pooled sprite of its model, or
    // a new one added to the pool; marked in use and entered under the
    // record's monster id.
    GeneralMonster* getMonster(NetMonsterData* record);
    GeneralMonster* createMonster(int modelId, int monsterId, int level);
    // The monster in view with that id; -1 the first one entered.
    GeneralMonster* getCurrentMonster(int id) const;
    engine::IntDictionary* getCurrentMonsters() const { return m_pMonsters.get(); }
    engine::Array* getMonsterPool() const { return m_pMonsterPool.get(); }
    // A negative id (a scripted figure) also leaves the pool.
    void removeMonster(int id);
    void removeAllMonster() { m_pMonsters->removeAllObjects(); }
    void removeAllMonsterCache() { m_pMonsterPool->removeAllObjects(); }
    void loadMonster(int sceneId);
    // Loads the scene's monster and NPC lists into the client state, then
    // empties the pool.
    void setScene(int sceneId);
    int getScene() const { return m_nSceneID; }
    // Empties the pool, the monster table and the other-player table.
    void clean();
    // Kind 1: the own or another player; any other kind: a monster.
    BaseSprite* getMonsterOrPlayer(int id, int kind) const;

    // Companions by their own id.
    void addMagic(CMagicWeapon* magic);
    void removeMagic(int id) { m_pMagics->removeObjectForKey(id); }
    CMagicWeapon* getMagic(int id) const;
    engine::IntDictionary* getMagicDict() const { return m_pMagics.get(); }
    void removeALLMagic() { m_pMagics->removeAllObjects(); }
    // The companion under the magic id, re-initialised when its figure or
    // grade changed, or a new one; placed at (x, y) and shown when its owner
    // is the own player, else as the players switch says. The caller enters it.
    CMagicWeapon* createMagic(int magicId, int ownerId, const std::string& name, int figureId, int x, int y,
                              int moveSpeed, int grade);
    // The own player's companion changes its shape.
    void updateFabao(int value1, int value2);

    // ---- Combat ----

    // Plays one attack of an attacker of a kind on the targets; the own
    // player's echo of an attack it already played is skipped once.
    void attackEnemy(engine::Array* targetIds, engine::Array* targetKinds, int attackerId, int attackerKind,
                     int skillId, int skillLevel);
    // Plays one hit on its target; missing sprites drop it.
    void hurtEnemy(int skillId, int attackerId, char attackerKind, int targetId, char targetKind, char result,
                   int hp, int maxHp, bool flag);
    // Kills a monster; its model id, or 0 when it is not in view or already dead.
    int monsterDeath(int monsterId, int killerKind, int killerId, uint8_t soul);
    void setPlayerDeath(int id);
    // The hit effects of a player's skill on its targets.
    void attackEnemys(Player* player, int skillId, engine::Array* targetIds, engine::Array* targetKinds,
                      int hitPhase);
    // A monster skill's hit effect on a player.
    void attackEnemys(GeneralMonster* monster, int skillId, int unused, Player* target);
    // A previewed skill on the preview stage's targets.
    void attackPerviewLyh(int skillId, int hitPhase);
    // Plays the own player's attack locally.
    void analogAttack(int skillId, int skillLevel, int targetId, int targetKind);
    // The targets around the own player: the picked enemy, or all within range.
    void analogAttackEnemy(bool all, float range, engine::Array* targetIds, engine::Array* targetKinds);

    // ---- Target picking ----

    // The enemy of the own player nearest the point; the float is not used.
    BaseSprite* isAttackEnemys(const engine::Point& point, float unused, bool anyLevel);
    // A friendly player to select, nearest the point.
    OtherPlayer* isAttackPlayer(const engine::Point& point);
    NPC* isAttackNPC(const engine::Point& point);
    // Whether the own player may fight that player.
    bool getFightOtherPlayer(OtherPlayer* player) const;
    bool isSelfAttackTarget(int id) const;
    // Whether the game scene's target is a monster of the attack-target list.
    bool isSelfMode() const;
    void addAttackTarget(int id);
    void removeAttackTarget(int id);
    // The players who fight the own player, in the order announced.
    std::vector<int>& getAttackTargetList() { return m_vecAttackTargets; }
    // The game scene pursues the opponent of the guided arena fight (id 0).
    void guideJingjichangAttack();

    // ---- Display ----

    void setShowOrHideOtherPlayer(bool show);
    bool getShowOrHideOtherPlayer() const { return m_bShowPlayers; }
    void setShowOrHideOtherPlayerName(bool show);
    bool getShowOrHideOtherPlayerName() const { return m_bShowNames; }
    // Hides every figure while the scripted opening battle runs.
    void setAnalogyAnimation(bool on);
    void refreshMonsterName();
    // The colour of a monster's name: by the own grade minus the monster's
    // (0 without an own player), or as -10 for monsters of kind 3.
    engine::Colour3B getMonsterNameColour(const GeneralMonster* monster) const;
    void setOtherPlayerHorseState(int id, bool mounted, int mountId);
    void setPlayerStand();

    // Whether the sprite's position after the camera point lies in the
    // visible area.
    static bool isVisible(const BaseSprite* sprite);

protected:
    FightManager() = default;

private:
    // The monster or player a target id names by the first kind; none for
    // other kinds.
    BaseSprite* findTarget(int id, int kind) const;
    // The first target found, walking the ids both lists have.
    BaseSprite* mainTarget(engine::Array* targetIds, engine::Array* targetKinds) const;
    // The players step 2 of the enemy pick takes in the own PK mode.
    bool isEnemyByMode(const OtherPlayer* player) const;
    bool isTeamMember(int id) const;
    // Dies in place: death without a point, then the end of its knock-back.
    static void dieInPlace(GeneralMonster* monster);

    bool m_bVibration = false;
    bool m_bAnolog = false;
    engine::RefPtr<engine::IntDictionary> m_pMagics;
    engine::RefPtr<engine::Array> m_pMonsterPool;
    engine::RefPtr<engine::IntDictionary> m_pMonsters;
    engine::RefPtr<Player> m_pPlayer;
    engine::RefPtr<engine::IntDictionary> m_pOtherPlayers;
    bool m_bShowNames = true;
    bool m_bShowPlayers = true;
    std::vector<int> m_vecAttackTargets;
    int m_nSceneID = 0;
};
