#pragma once
// The in-game scene: the root layer of the running scene while the player is
// in a map, found under GAME_SCENE_TAG among the running scene's children.
// It attaches the singletons that outlive it (the world map, the effect layer
// and the HUD), drives every frame of play, shows the on-screen message
// strips and sends the heartbeat. Every map entry builds a new one through
// the loading scene; the old one is destroyed with its engine scene.
#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "manager/scene/BaseScene.h"

class BaseSprite;
class EffectLayer;
class EvenCut;
class GameMap;
class GeneralMonster;
class MyPlayer;
class NPC;
class NetData;
class NetMonsterData;
class NetTalkData;
class NetPathStructure;
class NpcItem;
class OtherPlayer;
class OtherPlayerData;
class RouteSet;
class ShenTongEffect;
class UIMain_0316;
class UIMainLogic;
namespace engine {
class Event;
class Node;
class Scene;
class Sprite;
class Touch;
} // namespace engine

// The tag of the running scene's root layer, the game scene's or the login scene's.
constexpr int GAME_SCENE_TAG = 123456789;

class GameScene : public BaseScene {
public:
    static constexpr int kHudTag = 1234;
    static constexpr int kHudZ = 11;
    static constexpr int kEffectLayerZ = 1;
    static constexpr int kEvenCutZ = 9;
    static constexpr int kShenTongZ = 20;
    static constexpr int kTouchPriority = 3;
    static constexpr int kMessageLabelCount = 8;
    // The accumulated pass runs once more than this has gathered.
    static constexpr float kPassGate = 0.03f;
    // At most one ordinary screen message starts per this many seconds.
    static constexpr float kMessageGap = 0.3f;
    static constexpr float kHeartBeatInterval = 30.0f;
    static constexpr float kTipIconInterval = 1.0f;
    // The channel whose back key the HUD does not take.
    static constexpr int kNoBackKeyChannel = 1021;
    // The channel with a game pad.
    static constexpr int kPadChannel = 10017;

    // The scene for a map at the player's grid point, placed and scrolled
    // there; what the loading scene hands over to.
    static engine::Scene* scene(int sceneId, const engine::Point& playerPoint);
    // The same without placing the player.
    static engine::Scene* scene(int sceneId);
    // Auto-released; null when init fails.
    static GameScene* create(int sceneId = 0);

    GameScene();
    ~GameScene() override;
    bool init() override;
    // The asset manager knows while the scene is on the stage.
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    // A swallowing targeted delegate at kTouchPriority.
    void registerWithTouchDispatcher() override;
    // The HUD's back key, except on kNoBackKeyChannel.
    void keyBackClicked() override;
    void keyMenuClicked() override {}
    // The HUD's back key 0.1 s later, on every channel.
    void keyBackClicked2();
    void keyBackClicked2(float dt);
    GameScene* goLayer() { return this; }

    // The game scene when it is the running scene's root layer; null otherwise
    // (the login scene, or a map still loading).
    static GameScene* getRunningGameScene();
    // The HUD layer of the scene; null when the scene has none.
    UIMain_0316* getUIMain() const { return m_pHud.get(); }
    UIMainLogic* getUIMainLogic() const;
    int getSceneId() const { return m_nSceneId; }

    // Hands a finished frame to the network and logs it.
    void sendNetData(NetData* data);
    // The own player's attack hook: the built attack (a NetData) is sent.
    void callBackPalyerAttack(engine::Ref* data);
    // The map's send hook: a message (id and fields) without its length prefix.
    void sendNetData(const std::string& buffer);
    // Tells the server the map is loaded.
    void loadSceneSuccess();

    // Queue a screen message for the ordinary or the special strip.
    void showMessageForScreen(const std::string& text, const engine::Colour3B& colour);
    void showSpecialNotification(const std::string& text, const engine::Colour3B& colour);

    // The scheduled callbacks: every frame, every second, every 30 seconds.
    void updateGame(float dt);
    void updateTipIconTimer(float dt);
    void heartBeat(float dt);
    void updateEvenCut(float t);
    void updataUI(float t);
    void updateMessage(float t);
    void showMessageCallBack();
    void showSpecialMessageCallBack();

    // Back to the login screen after the combo counter's short delay.
    void replaceNext(engine::Ref* object);
    void replaceNext2();
    // Raised when the scene's exit transition starts.
    void exitSceneAfter();
    // The combo counter's callback; nothing to do.
    void evenCutCallBack(engine::Ref* object) { (void)object; }

    // ---- Combat messages ----
    // The kill-combo counter takes a count above 0 (an engine::Integer).
    void netTripleChopNum(engine::Ref* object);
    // The combo's time in seconds (an engine::Integer).
    void netTripleChopNumTime(engine::Ref* object);
    void setBuffAddTime(bool buffed);
    // Unless the opening battle runs, the divine-power display takes the value.
    void setShenTongZhi(int value);
    void refreshPlayerBattleDistance();
    // ---- End of combat messages ----

    // The own player's frame step, the skill bar and the scene's services.
    void updatePalyer(float dt);
    // The skill bar's five slots of the own player's job; a skill id other
    // than 0 (a skill just learnt) is also chosen.
    void initSkills(int skillId);
    // The HUD's skill-button hook (an engine::String skill id).
    void callBackKillButton(engine::Ref* object);
    // The cooldown seconds of the slot's skill, -1 for an empty slot or one
    // out of range.
    float getSkillCDTime(int slot) const;
    // Makes the skill the own player's active one and, while
    // m_bDefaultSkillUse is set, uses it on the displayed target or the
    // nearest enemy; the flag is set again afterwards.
    void setDefaultSkillID(int skillId);
    bool m_bDefaultSkillUse = true;
    // The own player's attack permission of that kind.
    void isCD(bool allowed, int kind);
    // Asks the server for the PK mode.
    void sendPvpMode(int mode);
    // The selected NPC, or null.
    NPC* getTargetNPCCache() const { return getNpcTarget(); }
    // The HUD's world-map hook (an engine::String scene id): the server is
    // asked about that map, unless it is the current one.
    void callBackWorldMap(engine::Ref* object);
    void createFlower(const char* format, int count);
    void setVlibleZhiMang(bool visible);
    void setPlatformMessage();
    void enterSceneAfter();
    void firstSendShenTong();
    void setAuatoFight(bool on);
    void setAuatoPath(bool on);
    bool getAuatoPath() const { return m_bAutoPath; }

    // ---- Death, revival and map change ----
    // The revival prompt counts down this long before the go-home revival.
    static constexpr float kDeathPromptSeconds = 15.0f;
    static constexpr int kDeathPromptEvent = 292;
    // The one scene whose own death shows no prompt and no countdown; a
    // transfer there asks first.
    static constexpr int kPromptlessDeathScene = 20323;
    // The scenes whose revival queues no second dialog for the next map.
    static bool isRevivalGuardedScene(int scene);
    // How often the HUD's map readout follows the own player.
    static constexpr float kTopBarInterval = 0.5f;
    static constexpr int kConveyAskText = 224;
    static constexpr int kPromptlessConveyText = 100046;
    // What the own player says when the world map asks for its own map.
    static constexpr int kSameMapText = 5603;
    // The death handler's prompt: the countdown starts, the HUD shows the
    // revival window with the text and the automatic modes go off.
    void showPromptForDeath(const std::string& text);
    // -1 stops the countdown.
    void setPromptForDeathTime(float seconds) { m_dDeathPromptTime = seconds; }
    float getPromptForDeathTime() const { return static_cast<float>(m_dDeathPromptTime); }
    // 0 on the spot, 1 at the home point, 2 paid with gold; any other kind
    // is reported and sends nothing.
    void askRevival(int kind);
    void immediatelyRevival();
    void goHomeRevival();
    void yuanbaoRevival();
    void sendDeathRevival(int kind);
    // The transfer row of the current scene under the own player, if any.
    void updateSCPoint();
    void reachConveyPoint(int rowId);
    // The confirm of the transfer question (an engine::Integer row id).
    void outIntoCarton(engine::Ref* rowId);
    void conveyMap(int rowId);
    void cutoverMap(uint8_t mode);

private:
    // The death prompt's countdown, the first step of the own player's frame.
    void updateDeathPrompt(float dt);

public:
    // ---- End of death, revival and map change ----

    // ---- Skill bar, special targets, marks, mounts and first entry ----
    static constexpr int kSkillSlotCount = 5;
    // Where choosing a skill only makes it the active one.
    static constexpr int kSkillOnlyScene = 20223;
    static constexpr int kNoMpText = 100099;
    // The magic-weapon flash hides itself this long after it came on.
    static constexpr float kZhiMangSeconds = 8.0f;
    static constexpr int kZhiMangText = 100190;
    static constexpr int kZhiMangHideTag = 100190;
    static constexpr int kFlowerTagBase = 10000;
    // The tip a dig-treasure spot shows once.
    static constexpr int kDigTreasureTip = 20060;
    // An enemy guild's flag: the refusals, in the order they are checked.
    static constexpr int kFlagModeText = 1042087;
    static constexpr int kFlagNoGuildText = 1042105;
    static constexpr int kFlagGradeText = 1042106;
    static constexpr int kFlagOwnGuildText = 1042088;
    static constexpr int kFlagProtectedText = 1042089;
    static constexpr int kFlagSceneMode = 6;
    static constexpr int kFlagGrade = 30;
    // Kinds of map objects the frame step and the skill bar act on.
    static constexpr int kGatheringPoint = 14;
    static constexpr int kHeavenObject = 45;
    static constexpr int kWarBanner = 6;
    static constexpr int kBannerBase = 50;
    static constexpr int kGuildFlag = 5;
    // The HUD's skill-button choice (an engine::String skill id): the default
    // skill is used, another one is asked for.
    void backSkill(engine::Ref* object);
    // Walks the own player towards the target scene of its record, through
    // the first transfer point of the route.
    void checkUpPathFinding();
    // The marriage flowers fall for that many seconds.
    void playFlowerByTime(float seconds);
    int getFlowerCount() const { return m_nFlowerCount; }
    void hideZhiMang();
    bool getAuatoFight() const { return m_bAutoFight; }
    void setPlayerHorseUp(int horseId, int modelId);
    // The effect layer's mount-up progress strip.
    void setPlayerHorseUpDelay(int horseId, int modelId);
    void setPlayerHorseDown(int value);
    // The HUD's PK-mode choice (an engine::Integer): modes 0 to 3 are asked for.
    void pvpSettingCallBack(engine::Ref* object);
    // A pending hang-up result opens its window once the hang-up switch is on.
    void showHangUp();
    // The gathering guide may open; the flag is not read.
    void openCollect(bool unused = false);

private:
    // A text of the configuration database on the screen's message strip.
    static void showText(int textId);
    // The frame step's special targets: gathering points, activity objects
    // and guild flags are acted on in reach; anything else is fought.
    void updateSpecialTarget();
    // The dig-treasure tip, once per record, on the record's spot.
    void updateDigTreasure();
    // The text an enemy guild flag refuses the own player with, 0 when the
    // player may attack it.
    int guildFlagRefusal(const BaseSprite* flag) const;
    // The banner requests of kinds 6 and 50 within their reach; true when sent.
    bool requestGuildFlag(const BaseSprite* flag, float distance);
    void stopAndForgetTarget(bool unlessJumping = false);
    void setActiveSkillId(int skillId);
    // The default skill's use on the target shown at the start, or on the
    // nearest enemy.
    void useDefaultSkill(int skillId);
    BaseSprite* pickNearestEnemy(int skillId);

public:
    // ---- End of skill bar, special targets, marks, mounts and first entry ----

    // ---- Scripted sequences ----
    static constexpr int kSkipButtonZ = 100;
    static constexpr const char* kSkipButtonPicture = "images/ui_CommonButton_JumpTxt01.png";
    // Kinds 1 and 2 are reported ended at once; any other kind plays (one
    // sequence at a time: a request while one is held plays nothing more).
    bool initAnalogyAnimation(int kind);
    // Begin (on) or end of a sequence of the kind: the skip button and the
    // opening battle's resources, the client state's flags, the HUD, the
    // combatants' visibility; the end releases the sequence and the HUD's
    // dialogue.
    void setAnalogyAnimation(bool on, int kind);
    // The held sequence goes on from its checkpoint; nothing when none is held.
    void reSartAnalogyAnimation();
    void skipButton(bool show);
    // The skip button's press: the held sequence is skipped.
    void resetSkipButton(engine::Node* sender = nullptr);
    void disAnalogyResources();
    // The held sequence (an AnalogyAnimation), or null.
    engine::Ref* getHeldAnalogyAnimation() const { return m_analogyAnimation.sequence.get(); }
    engine::Node* getSkipButton() const { return m_pSkipButton.get(); }

private:
    // Holds the running sequence; a scene that goes first stops it and
    // leaves it no pointer back (a landing flight may still hold it).
    struct AnalogyHolder {
        engine::RefPtr<engine::Ref> sequence;
        ~AnalogyHolder();
    };
    AnalogyHolder m_analogyAnimation;
    engine::RefPtr<engine::Node> m_pSkipButton;

public:
    // ---- End of scripted sequences ----

    // What tests and other parts read of the scene.
    GameMap* getGameMap() const { return m_pGameMap.get(); }
    EffectLayer* getEffectLayer() const { return m_pEffectLayer.get(); }
    EvenCut* getEvenCut() const { return m_pEvenCut.get(); }
    ShenTongEffect* getShenTongEffect() const { return m_pShenTongEffect.get(); }
    engine::Array* getMessageLabels() const { return m_pMessageLabels.get(); }
    engine::Array* getMessageQueue() const { return m_pMessageQueue.get(); }
    engine::Array* getSpecialMessageQueue() const { return m_pSpecialMessageQueue.get(); }
    engine::Array* getSpecialMessageNodes() const { return m_pSpecialMessageNodes.get(); }
    engine::Sprite* getAutoFightMark() const { return m_pAutoFightMark.get(); }
    engine::Sprite* getAutoPathMark() const { return m_pAutoPathMark.get(); }
    engine::Sprite* getMagicWeaponFlash() const { return m_pMagicWeaponFlash.get(); }
    float getFrameAccumulator() const { return static_cast<float>(m_dFrameAccumulator); }
    int getNewEffectsCount() const { return m_nNewEffectsCount; }
    // How many accumulated passes ran, and the time the last one gathered.
    int getPassCount() const { return m_nPassCount; }
    float getLastPassTime() const { return m_fLastPassTime; }

private:
    // The steps of init; false when a step yielded nothing.
    void enterSceneRecords();
    template <class T> void attach(T* node, int zOrder);
    bool attachMap();
    bool attachEffectLayer();
    bool attachHud();
    bool addComboCounter();
    bool addDivinePowerEffect();
    void addMessageStrips();
    bool addMarks();
    void settleOnMap();
    void announceScene();
    bool addMagicWeaponFlash();

    double m_dTopBarTimer = 10;
    double m_dFrameAccumulator = 0;
    engine::RefPtr<engine::Sprite> m_pMagicWeaponFlash;
    engine::RefPtr<engine::Array> m_pMessageLabels;
    engine::RefPtr<engine::Array> m_pMessageQueue;
    double m_dMessageTimer = 0;
    engine::RefPtr<engine::Array> m_pSpecialMessageQueue;
    engine::RefPtr<engine::Array> m_pSpecialMessageNodes;
    double m_dDeathPromptTime = -1;
    int m_nPortalCheckArmed = 0;
    engine::RefPtr<UIMain_0316> m_pHud;
    // Singletons, attached while the scene lives (held, so that a purge of
    // one before the scene goes leaves the teardown something to reset).
    engine::RefPtr<EffectLayer> m_pEffectLayer;
    engine::RefPtr<GameMap> m_pGameMap;
    MyPlayer* m_pMyPlayer = nullptr;
    int m_nSceneId = 0;
    engine::RefPtr<engine::Array> m_pSkillCdList;
    engine::RefPtr<EvenCut> m_pEvenCut;
    engine::RefPtr<ShenTongEffect> m_pShenTongEffect;
    engine::RefPtr<engine::Sprite> m_pAutoFightMark;
    engine::RefPtr<engine::Sprite> m_pAutoPathMark;
    bool m_bNewEffectsPending = true;
    int m_nNewEffectsCount = 0;
    int m_nFlowerCount = 0;
    engine::RefPtr<engine::Sprite> m_pDirAnchor;
    bool m_bAutoFight = false;
    bool m_bAutoPath = false;
    int m_nPassCount = 0;
    float m_fLastPassTime = 0;

public:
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
    // ---- Monster deaths and speech ----
    // Kills the monster for its killer (killer kind -1), then raises 213
    // with the model id (0 when none died).
    void netMonsterDieId(int monsterId, int killerId, uint8_t soul);
    // Monsters say nothing on this client: the line is dropped.
    void netMonsterSpeak(NetTalkData* talk) { (void)talk; }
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

    // ---- Simulated players ----
    // Each simulated player of the manager onto the map, signed with its
    // index and started on the route set of that index.
    void addAIOtherPlayer();
    // Walks each one; one that arrived or stopped waits for its next move.
    void updateAI(float dt);
    // After a random 1 to 4 seconds, callbackMove on the player's sign.
    void moveAI(RouteSet* route, OtherPlayer* player);
    // The sign of a simulated player: it moves on or attacks.
    void callbackMove(engine::Node* sign);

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
    // The server confirmed an attack: the own player's starts the skill's cool-down on the HUD.
    void netActtackDone(int attackerId, int skillId);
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
    double m_dOtherPlayerAddTimer = 0;
    engine::RefPtr<engine::Array> m_pTransferPoints;
    engine::RefPtr<engine::Node> m_pSelectEff;
    engine::Point m_touchDownPoint;
    engine::Point m_touchUpPoint;
    bool m_bDirPadActive = false;
    engine::Point m_panPoint;
    engine::Point m_panPointPrevious;
    bool m_bActive = true;
    bool m_bJumpKeyState = false;
    bool m_bDoubleSitWalk = false;
};
