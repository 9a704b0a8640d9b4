#pragma once
// The in-game scene: the root layer of the running scene while the player is
// in a map, found under GAME_SCENE_TAG among the running scene's children.
// It attaches the singletons that outlive it (the world map, the effect layer
// and the HUD), drives every frame of play, shows the on-screen message
// strips and sends the heartbeat. Every map entry builds a new one through
// the loading scene; the old one is destroyed with its engine scene.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "manager/scene/BaseScene.h"

class EffectLayer;
class EvenCut;
class GameMap;
class MyPlayer;
class NetData;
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
    // The map's send hook: a message (id and fields) without its length prefix.
    void sendNetData(const std::string& buffer);
    // Tells the server the map is loaded.
    void loadSceneSuccess();
    // The server placed the own player at a grid point: the map puts it there
    // and walks it on to the end of its current path.
    void setRolePos(int id, int x, int y);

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

    // Revival, map change and skill bar (built with those features; each has
    // the least behaviour the frame loop needs until then).
    void updatePalyer(float dt);
    void initSkills(int kind);
    void callBackKillButton(engine::Ref* object);
    void callBackWorldMap(engine::Ref* object);
    void createFlower(const char* format, int count);
    void setVlibleZhiMang(bool visible);
    void initAnalogyAnimation(int kind);
    void setPlatformMessage();
    void enterSceneAfter();
    void firstSendShenTong();
    void setAuatoFight(bool on);
    void setAuatoPath(bool on);
    bool getAuatoPath() const { return m_bAutoPath; }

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
    float getFrameAccumulator() const { return m_fFrameAccumulator; }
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

    float m_fTopBarTimer = 10.0f;
    float m_fFrameAccumulator = 0;
    engine::RefPtr<engine::Sprite> m_pMagicWeaponFlash;
    engine::RefPtr<engine::Array> m_pMessageLabels;
    engine::RefPtr<engine::Array> m_pMessageQueue;
    float m_fMessageTimer = 0;
    engine::RefPtr<engine::Array> m_pSpecialMessageQueue;
    engine::RefPtr<engine::Array> m_pSpecialMessageNodes;
    bool m_bSkillTargetingEnabled = true;
    float m_fDeathPromptTime = -1.0f;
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
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool initScenePlayer();
    bool initSceneNPC();
    void initSCpoint();
    void clearTarget();
    void resetPlayerAndMonster();
    void addSceneCache();
    void openUI();
    void updateSkill(float dt);
    void updateMonster(float t);
    void updateOtherPlayer(float dt);
    void updateMagic(float dt);
    void updateNPC(float t);
    void updateOtherPlayerAdd(float t);
    // Another player's jump between two grid points.
    void jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to);
    engine::Array* getPendingPlayers() const { return m_pPendingPlayers.get(); }
    engine::Array* getTransferPoints() const { return m_pTransferPoints.get(); }
    engine::Node* getSelectRing() const { return m_pSelectRing.get(); }

private:
    engine::RefPtr<engine::Array> m_pPendingPlayers;
    engine::RefPtr<engine::Array> m_pTransferPoints;
    engine::RefPtr<engine::Node> m_pSelectRing;
};
