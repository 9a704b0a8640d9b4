#pragma once
// The in-game scene: the root layer of the running scene while the player is
// in the world, found under GAME_SCENE_TAG among the running scene's
// children. For now it holds no map, entities or frame update; the network
// manager only tells it apart from the login scene and reaches its HUD.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

class BaseSprite;
class GeneralMonster;
class NetMonsterData;
class NetPathStructure;
class NPC;
class NpcItem;
class OtherPlayer;
class OtherPlayerData;
class UIMain_0316;
namespace engine {
class Scene;
}

// The tag of the running scene's root layer, the game scene's or the login scene's.
constexpr int GAME_SCENE_TAG = 123456789;

class GameScene : public engine::Layer {
public:
    static GameScene* create() { return engine::createNode<GameScene>(); }
    // An engine scene holding a game scene for the map and the player's grid
    // point. For now the game scene only takes its place: its build comes
    // with the game scene's frame loop.
    static engine::Scene* scene(int sceneId, const engine::Point& playerPoint);
    bool init() override;

    // The HUD layer of the scene.
    UIMain_0316* getUIMain();

    // The game scene when it is the running scene's root layer; null otherwise
    // (the login scene, or a map still loading).
    static GameScene* getRunningGameScene();

    // Figures entering and leaving, touch and targets.
    // Target kinds: 1 another player, 2 a monster (3 an NPC for a pursuit
    // waiting on the double-sit question).
    static constexpr int kMonsterPickRange = 120;
    static constexpr float kPendingPlayerInterval = 0.08f;
    static constexpr int kDoubleSitDistance = 40;
    static constexpr int kSelectRingAnimation = 190010;
    static constexpr int kDoubleSitQuestionText = 3562;
    static constexpr int kNotInViewText = 519;

    // ---- The scene's own figures ----
    // The own player (the registry's, kept across maps, or a new one) from
    // the client state's records, on the map; false without one.
    bool initScenePlayer();
    // An NPC of each record of the scene's NPC list, on the map.
    bool initSceneNPC();
    // A portal of each row of the scene's transfer table, on the map.
    void initSCpoint();
    engine::Array* getTransferPoints() const { return m_pTransferPoints.get(); }

    // ---- Figures announced by the server ----
    // Queued; the accumulated pass lets one enter every 0.08 s, newest first.
    void playerIntoSceneAdd(OtherPlayerData* record);
    void updateOtherPlayerAdd(float t);
    engine::Array* getPendingPlayers() const { return m_pPendingPlayers.get(); }
    // Enters unless the device's memory cap is reached or it is the own player.
    void playerIntoScene(OtherPlayerData* record);
    OtherPlayer* addOtherPlayer(OtherPlayerData* record);
    // Once per monster id: from the registry's pool, onto the map.
    void monsterIntoScene(NetMonsterData* record);
    // The figures cached while the map loaded, then the queued windows.
    void addSceneCache();
    void openUI();
    // A companion (id not 0) whose owner is neither the own player nor in
    // view is ignored.
    void magicIntoScene(int magicId, int ownerId, const std::string& name, int figureId, int x, int y,
                        int moveSpeed, int grade);
    void netWalk(NetPathStructure* path);
    void netMonsterWalk(NetPathStructure* path);
    void netMagicWalk(NetPathStructure* path);
    // The server placed the own player at a grid point: the map puts it there
    // and walks it on to the end of its current path.
    void setRolePos(int id, int x, int y);
    // Another player's jump between two grid points.
    void jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to);
    // Leaves: the object holds the id (an integer).
    void netPlayerLeave(engine::Ref* idObject);
    void netMonsterLeave(engine::Ref* idObject);
    void magicLeaveScene(int id);
    // Clears the target, then every other player, monster and companion from
    // the registry and the map.
    void resetPlayerAndMonster();
    // The sparring partner of the arena guide, beside the NPC.
    void setUpNPCToDuelGuide(NpcItem* npc);

    // ---- Per-frame steps ----
    void updateSkill(float dt);
    void updateMonster(float t);
    void updateTargetMonsters(float t);
    void updateOtherPlayer(float dt);
    void updateMagic(float dt);
    void updateNPC(float t);

    // ---- Touch and the direction pad ----
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // A tap walks the own player, a swipe of at least one cell jumps.
    void doubleSitInterruptTouch(engine::Ref* sender = nullptr);
    void setPanPoint(const engine::Point& point, const engine::Point& previous);
    void setActive(bool active);
    bool getActive() const { return m_bActive; }
    void setJumpKeyState(bool held);
    bool getJumpKeyState() const { return m_bJumpKeyState; }
    bool getDirPadActive() const { return m_bDirPadActive; }
    // The sprites' swipe callback: a jump when longer than a cell.
    void moveTargetCallBack(engine::Ref* sprite);
    bool checkPoint(const engine::Point& point);
    // Stops the attack on the target (and the map's automatic walking to it
    // unless kept).
    void InterruptedAttack(bool keepAutoSick = false);
    void closeUIMainQiuckFun();

    // ---- Targets and pursuit ----
    // The target the player walks to and fights, and the one the HUD shows;
    // none (and the slot cleared) when the sprite is gone.
    BaseSprite* getTargetSprite();
    BaseSprite* getTargetSpriteCache();
    int getTargetId() const { return m_nTargetId; }
    int getTargetKind() const { return m_nTargetKind; }
    int getTargetCacheId() const { return m_nTargetCacheId; }
    int getTargetCacheKind() const { return m_nTargetCacheKind; }
    int getLockedTargetId() const { return m_nLockedTargetId; }
    NPC* getNpcTarget() const;
    void clearTarget();
    void callBackNPC(engine::Ref* npc);
    void clickOtherPlayercallBack(engine::Ref* player);
    void clickMonsterCallBack(engine::Ref* monster);
    bool setNpcTargetWithID(int npcId);
    void initSelectEff();
    engine::Node* getSelectEff() const { return m_pSelectEff.get(); }
    // Selects a sprite that was touched or chosen and walks into range.
    void pursueTarget(BaseSprite* sprite);
    // The double-sit question's confirm: leave the sit, then the pursuit.
    void doubleSitPursueTarget(engine::Ref* sender = nullptr);
    void clickPlayercallBack(engine::Ref* sender);
    // The automatic choice: shown as target, no walking.
    void pursueTarget01(BaseSprite* sprite);
    // The own player attacks this sprite: it becomes the displayed target
    // when none is shown.
    void setTagertAttack(BaseSprite* sprite);
    void selectTargetFoe();
    void setTargetSpriteID(int id);
    void monsterDiaoluo(int id, bool shown);
    // Double sit with another player.
    void doubleSit(int playerId);
    void doubleSit();
    void requestDoubleSit();
    bool getDoubleSitWalk() const { return m_bDoubleSitWalk; }
    // The integer value of the text is added to the own player's HP.
    void collectDropGoods(engine::Ref* text);

private:
    // Whether a player may attack now: not stopped by the map, no guide duel
    // or instance guide and no opening battle.
    bool mayAttackNow() const;
    // The walk's or swipe's point in the scene's node space.
    engine::Point touchInScene(engine::Touch* touch) const;
    void endLongClick(const engine::Point& point);
    void askDoubleSitQuestion(void (engine::Ref::*confirm)(engine::Ref*));
    // Shown as target (kind 2) with the ring under it.
    void showMonsterTarget(GeneralMonster* monster);

    int m_nTargetId = 0;
    int m_nTargetKind = 0;
    int m_nTargetCacheId = 0;
    int m_nTargetCacheKind = 0;
    int m_nLockedTargetId = 0;
    // NPCs, held as nodes so that this header needs no NPC class.
    engine::RefPtr<engine::Node> m_pNpcTarget;
    engine::RefPtr<engine::Node> m_pNpcTargetCache;
    int m_nPendingPursuitKind = 0;
    int m_nPendingPursuitId = 0;
    engine::RefPtr<engine::Array> m_pPendingPlayers;
    float m_fOtherPlayerAddTimer = 0;
    engine::RefPtr<engine::Array> m_pTransferPoints;
    engine::RefPtr<engine::Node> m_pSelectEff;
    engine::Point m_touchDownPoint;
    engine::Point m_touchUpPoint;
    bool m_bDirPadActive = false;
    engine::Point m_panPoint;
    engine::Point m_panPointPrevious;
    bool m_bActive = false;
    bool m_bJumpKeyState = false;
    bool m_bDoubleSitWalk = false;
};
