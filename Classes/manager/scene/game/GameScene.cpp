/*
 * Builds the game's scene layer round long-lived singletons (map, effect layer, HUD) and runs it
 * until the next scene takes over. init attaches them in a fixed order, since later steps read
 * what earlier ones stored, and then starts the timers. updateGame is the per-frame hub: figures
 * that need smooth motion move every frame, while the rest waits for a gathered interval. Screen
 * messages go into queues that updateMessage empties into a small pool of reusable labels. The
 * destructor gives shared state back only when no other game scene is running.
 */
#include "manager/scene/game/GameScene.h"

#include <sys/time.h>

#include "Packets/scene/TOS/CGheartBeat.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/FrameTime.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/msg/MsgData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/ShenTongEffect.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/EvenCut.h"
#include "manager/scene/login/ConnectionFailed.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "net/NetManager.h"

namespace {

constexpr char kFile[] = "Classes/manager/scene/game/GameScene";
constexpr int kArenaScene = 20323;
constexpr int kInstanceGuideScene = 20225;
constexpr int kOpeningBattleScene = 20218;
// Callback events.
constexpr int kArenaReturn = 262;
constexpr int kTeamDuelReturn = 264;
constexpr int kSceneBuilt = 363;
constexpr int kLowLevelInstance = 272;
constexpr int kSceneLeaving = 209;
// The cross-server duel state in which the arena's way back is the duel's.
constexpr int kTeamDuelInside = 2;
constexpr int kLowLevelLimit = 39;
// The loading's asset groups the scene no longer needs.
constexpr int kLoadingGroup = 11;
constexpr int kSceneGroup = 1;
constexpr float kBackKeyDelay = 0.1f;
constexpr float kComboTime = 15.0f;
constexpr float kMessageMove = 3.0f;
constexpr float kSpecialGrow = 0.3f;
constexpr float kSpecialStay = 2.0f;
constexpr float kSpecialFade = 2.0f;
// Equals kSpecialGrow plus kSpecialStay (0.3 + 2.0), so the label's own fade starts together with
// its node's. Change the three together.
constexpr float kSpecialLabelDelay = 2.3f;
// The special node's label.
constexpr int kSpecialLabelTag = 0;

// A step of init that yielded nothing: reported; false ends the build there.
bool reportMissing(int line, const char* what) {
    MyAssert(kFile, line, "init", what, "");
    return false;
}

void logTime(const char* format) {
    timeval now{};
    gettimeofday(&now, nullptr);
    engine::log(format, static_cast<int>(now.tv_sec), static_cast<int>(now.tv_usec));
}

} // namespace

GameScene::GameScene() = default;

GameScene* GameScene::create(int sceneId) {
    return engine::createRefWith<GameScene>([sceneId](GameScene* scene) {
        // The id has to be stored before init runs, because init writes it into the scene records
        // and chooses scene-specific behaviour by it.
        scene->m_nSceneId = sceneId;
        return scene->init();
    });
}

engine::Scene* GameScene::scene(int sceneId) {
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = create(sceneId))
        scene->addChild(layer, 0, GAME_SCENE_TAG);
    return scene;
}

engine::Scene* GameScene::scene(int sceneId, const engine::Point& playerPoint) {
    engine::Scene* scene = engine::Scene::create();
    GameScene* layer = create(sceneId);
    // If the layer could not be made the caller still gets a scene, only an empty one.
    if (!layer)
        return scene;
    scene->addChild(layer, 0, GAME_SCENE_TAG);
    if (GameMap* map = layer->getGameMap()) {
        // The map can be moved only after create has run init, which is where it is attached. A
        // build that ended early may have no map or no HUD, hence the checks on each.
        map->reviseMapPostion(playerPoint);
        map->moveFinish();
        UIMainLogic* logic = layer->getUIMainLogic();
        if (UIMapLogic* mapWindow = logic ? logic->getUIMapLogic() : nullptr)
            mapWindow->setJump(true);
    }
    return scene;
}

bool GameScene::init() {
    if (!BaseScene::init())
        return false;
    setTag(GAME_SCENE_TAG);
    m_pPendingPlayers = engine::RefPtr<engine::Array>(engine::Array::create());
    enterSceneRecords();
    // A step that yields nothing ends the build there; the scene is kept and
    // every later use of what is missing checks for it.
    if (!attachMap() || !attachEffectLayer() || !attachHud() || !addComboCounter() || !addDivinePowerEffect())
        return true;
    addMessageStrips();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    schedule(&GameScene::updateGame);
    schedule(&GameScene::updateTipIconTimer, kTipIconInterval);
    m_nPortalCheckArmed = 0;
    if (!addMarks())
        return true;
    settleOnMap();
    announceScene();
    createFlower("images/flower/flower_%d.png", 6);
    if (!addMagicWeaponFlash())
        return true;
    DataManager* state = DataManager::getInstance();
    if (state->getIsAnalogyAnimation() && m_nSceneId == kOpeningBattleScene) {
        // The flag is cleared before the sequence starts, so entering this scene again does not
        // replay it unless something sets the flag anew.
        state->setIsAnalogyAnimation(false);
        initAnalogyAnimation(1);
    }
    return true;
}

void GameScene::enterSceneRecords() {
    DataManager* state = DataManager::getInstance();
    NetPlayerData* record = state->m_pNetPlayerData.get();
    // The old id must be read before it is overwritten below. Without a player record the last
    // currentSceneId serves instead, so coming from 20323 is recognised either way.
    state->previousSceneId = record ? record->m_nSceneID : state->currentSceneId;
    if (record)
        record->m_nSceneID = m_nSceneId;
    state->currentSceneId = m_nSceneId;
    // The rest concerns only a player who has just left the arena. Leaving it by the duel guide
    // uses up the guide flag and queues no way back.
    if (state->previousSceneId != kArenaScene)
        return;
    if (state->getFrontDuelGuide()) {
        state->setFrontDuelGuide(false);
        return;
    }
    // The arena's way back opens once the new scene has its figures.
    const int back = state->getTeamServerDuelInto() == kTeamDuelInside ? kTeamDuelReturn : kArenaReturn;
    if (engine::Array* queue = state->getUIOpenActions())
        queue->addObject(engine::Integer::create(back));
}

// The singletons outlive the scene; one still attached elsewhere moves here.
template <class T> void GameScene::attach(T* node, int zOrder) {
    // Removing without cleanup keeps the node's running actions and timers, which a full cleanup
    // would stop. The removal itself is needed because a node can have only one parent.
    if (node->getParent())
        node->removeFromParentAndCleanup(false);
    addChild(node, zOrder);
}

bool GameScene::attachMap() {
    GameMap* map = GameMap::getInstance();
    if (!map)
        return reportMissing(__LINE__, "map");
    m_pGameMap = map;
    attach(map, 0);
    // The inner cast picks the string overload of sendNetData, and the outer one converts it to
    // the map's callback type. The destructor clears this selector again.
    map->setSelector(this,
                     static_cast<GameMap::SceneCallback>(
                         static_cast<void (GameScene::*)(const std::string&)>(&GameScene::sendNetData)));
    // Figures and points are set up only once m_pGameMap is stored and the map is part of this
    // scene.
    initScenePlayer();
    initSceneNPC();
    NetManager::getInstance();
    initSCpoint();
    return true;
}

bool GameScene::attachEffectLayer() {
    EffectLayer* effects = EffectLayer::getInstance();
    if (!effects)
        return reportMissing(__LINE__, "effect layer");
    m_pEffectLayer = effects;
    attach(effects, kEffectLayerZ);
    return true;
}

bool GameScene::attachHud() {
    UIMain_0316* hud = UIMain_0316::getInstance();
    if (!hud)
        return reportMissing(__LINE__, "HUD");
    m_pHud = hud;
    hud->setTag(kHudTag);
    attach(hud, kHudZ);
    UIMainLogic* logic = hud->getUIMainLogic();
    if (logic) {
        // The HUD is a singleton, so its logic may still hold the selectors of an earlier scene;
        // each new scene puts its own in their place.
        logic->setSelectorSkill(this,
                                static_cast<UIMainLogic::SceneCallback>(&GameScene::callBackKillButton));
        logic->setSelectorWorldMap(this,
                                   static_cast<UIMainLogic::SceneCallback>(&GameScene::callBackWorldMap));
    }
    initSkills(0);
    if (logic) {
        logic->refreshUIForUIMain();
        logic->setIsInstanceUI(DataManager::getInstance()->nowScenceIsInstance());
        // Uses the map without a check, which holds because init reaches this step only after
        // attachMap has succeeded.
        const engine::Point grid = m_pGameMap->getPlayerNetPoint();
        logic->setTopStateBarPlayerPosition(static_cast<int>(grid.x), static_cast<int>(grid.y));
    }
    m_pGameMap->setInstaceBoci(m_nSceneId == GameMap::kMarkedDungeon);
    return true;
}

bool GameScene::addComboCounter() {
    EvenCut* counter = EvenCut::create();
    if (!counter)
        return reportMissing(__LINE__, "combo counter");
    m_pEvenCut = counter;
    // The counter is a child of the effect layer, not of this node, so it is drawn with the
    // effects and goes when that layer is emptied.
    m_pEffectLayer->addChild(counter, kEvenCutZ);
    counter->addSelector(this, static_cast<EvenCut::Callback>(&GameScene::evenCutCallBack));
    UIMainLogic* logic = getUIMainLogic();
    engine::Node* fightButton = logic ? logic->getLXGJbutton() : nullptr;
    const engine::Point buttonAt = fightButton ? fightButton->getPosition() : engine::Point();
    // Sits 150 units right of the fight button. Without a HUD or a button the base is the origin,
    // which gives (150, 0).
    counter->setPosition(buttonAt + engine::Point(150, 0));
    counter->setCutNum(1);
    counter->setTotalTime(kComboTime);
    // setCutNum makes the counter visible, so hiding has to come after it. While it is hidden
    // updateEvenCut gives it no time, and the 15 seconds do not run until a count is shown.
    counter->setVisible(false);
    return true;
}

bool GameScene::addDivinePowerEffect() {
    ShenTongEffect* divine = ShenTongEffect::createShenTongEffect();
    if (!divine)
        return reportMissing(__LINE__, "divine-power effect");
    m_pShenTongEffect = divine;
    addChild(divine, kShenTongZ);
    divine->setPosition(winSize.width / 2, winSize.height / 2 - 120);
    return true;
}

void GameScene::settleOnMap() {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // Runs after the map, HUD and marks have been built, so the loading's asset groups are given
    // up only when the scene stands.
    assets->disposeAssets(kLoadingGroup);
    assets->disposeAssets(kSceneGroup);
    clearTarget();
    m_pGameMap->setDoubleJump(false);
    if (m_pMyPlayer)
        m_pMyPlayer->setDoubleJumpAttack(true);
    schedule(&GameScene::heartBeat, kHeartBeatInterval);
    // The figures announced while the map loaded.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create(this, &GameScene::addSceneCache)));
}

void GameScene::announceScene() {
    DataManager* state = DataManager::getInstance();
    UIMainLogic* logic = getUIMainLogic();
    if (m_nSceneId == kArenaScene && logic)
        logic->hideUIDuelTips();
    // The arena holds the player until its countdown ends, unless the duel guide plays it.
    const bool arenaCountdown = m_nSceneId == kArenaScene && !state->getDuelGuide();
    // Called in both cases: the map outlives scenes, so a stop set by the arena has to be lifted
    // when any other scene is entered.
    m_pGameMap->setPlayerStop(arenaCountdown);
    if (logic) {
        if (arenaCountdown)
            logic->showJingJiChangCutDown();
        else
            logic->showSenceName();
        logic->updateTipIcon();
    }
    if (m_nSceneId != kInstanceGuideScene)
        state->setInstanceGuide(false);
    // Listeners hear of the scene only after the player's stop and the HUD's tips are settled.
    Events::EventInterface::ExecuteCallbackEvent(kSceneBuilt);
    m_pDirAnchor = engine::Sprite::create();
    if (m_pDirAnchor)
        addChild(m_pDirAnchor.get());
    logTime("---------------------%d--%d");
}

bool GameScene::addMagicWeaponFlash() {
    m_pMagicWeaponFlash = engine::Sprite::create("images/fabao_zhimang.png");
    if (!m_pMagicWeaponFlash)
        return reportMissing(__LINE__, "flash sprite");
    addChild(m_pMagicWeaponFlash.get());
    m_pMagicWeaponFlash->setPosition(winSize.width / 2, winSize.height / 2);
    // The scale follows the window's width: 1000 units give a scale of 20.
    m_pMagicWeaponFlash->setScale(winSize.width / 50);
    setVlibleZhiMang(false);
    return true;
}

// Makes the empty queues and the pool of hidden labels that updateMessage draws from. An invisible
// label counts as free, so visibility is the pool's only bookkeeping. The strips sit at kHudZ + 1
// to be drawn over the HUD.
void GameScene::addMessageStrips() {
    m_pMessageLabels = engine::RefPtr<engine::Array>(engine::Array::create());
    m_pSpecialMessageNodes = engine::RefPtr<engine::Array>(engine::Array::create());
    m_pMessageQueue = engine::RefPtr<engine::Array>(engine::Array::create());
    m_pSpecialMessageQueue = engine::RefPtr<engine::Array>(engine::Array::create());
    const engine::Colour3B white(255, 255, 255);
    for (int i = 0; i < kMessageLabelCount; ++i) {
        engine::LabelTTF* label = engine::LabelTTF::create("", "", 24);
        // A label that could not be made is left out, and the pool is just smaller; users go by
        // the array's count, not by kMessageLabelCount.
        if (!label)
            continue;
        label->setColor(white);
        label->setVisible(false);
        addChild(label, kHudZ + 1);
        m_pMessageLabels->addObject(label);
    }
    engine::NodeRGBA* node = engine::NodeRGBA::create();
    engine::LabelTTF* label = engine::LabelTTF::create("", "", 30);
    if (!node || !label)
        return;
    label->setColor(white);
    node->addChild(label, 0, kSpecialLabelTag);
    node->setCascadeOpacityEnabled(true);
    addChild(node, kHudZ + 1);
    node->setVisible(false);
    // Only one special node is made, so special messages are shown one after another.
    m_pSpecialMessageNodes->addObject(node);
}

bool GameScene::addMarks() {
    m_pAutoFightMark = engine::Sprite::createWithSpriteFrameName("effect_zidongzhandou.png");
    m_pAutoPathMark = engine::Sprite::createWithSpriteFrameName("effect_zidongxulu.png");
    if (!m_pAutoFightMark || !m_pAutoPathMark)
        return reportMissing(__LINE__, "mark sprite");
    const engine::Point at(winSize.width / 2, winSize.height * 0.7f);
    addChild(m_pAutoFightMark.get());
    addChild(m_pAutoPathMark.get());
    m_pAutoFightMark->setPosition(at);
    m_pAutoPathMark->setPosition(at);
    m_pAutoFightMark->setVisible(false);
    // The path mark starts from the present flag, unlike the fight mark, which starts hidden.
    m_pAutoPathMark->setVisible(m_bAutoPath);
    return true;
}

GameScene::~GameScene() {
    if (m_pPendingPlayers)
        m_pPendingPlayers->removeAllObjects();
    m_pPendingPlayers = nullptr;
    // A game scene built before this one went (not through the loading
    // scene), or one that a late holder kept alive past its replacement, has
    // the registry, the map, the effect layer and the drops of the scene now
    // running: this one leaves them alone.
    const GameScene* running = getRunningGameScene();
    // No running game scene, as when the loading scene is on, also counts as current: the shared
    // state then has no newer user, and this scene must clear it.
    const bool current = !running || running == this;
    if (current)
        resetPlayerAndMonster();
    setAuatoFight(false);
    setAuatoPath(false);
    for (engine::RefPtr<engine::Array>* list :
         {&m_pMessageLabels, &m_pSpecialMessageNodes, &m_pMessageQueue, &m_pSpecialMessageQueue,
          &m_pTransferPoints, &m_pSkillCdList}) {
        if (*list)
            (*list)->removeAllObjects();
        *list = nullptr;
    }
    m_pSelectEff = nullptr;
    FightManager* registry = current ? FightManager::getExistingInstance() : nullptr;
    if (registry)
        registry->setPlayer(nullptr);
    // The map outlives the scene: it must not call back into it.
    if (m_pGameMap && current) {
        m_pGameMap->setSelector(nullptr, nullptr);
        m_pGameMap->resetMap();
        // The map may already have been attached to a scene that is built but not yet running. It
        // is detached only if this node is still its parent; the effect layer below gets the same
        // test.
        if (m_pGameMap->getParent() == this)
            m_pGameMap->removeFromParentAndCleanup(true);
    }
    m_pGameMap = nullptr;
    m_pMyPlayer = nullptr;
    if (m_pEffectLayer && current) {
        m_pEffectLayer->removeAll();
        if (m_pEffectLayer->getParent() == this)
            m_pEffectLayer->removeFromParentAndCleanup(true);
    }
    m_pEffectLayer = nullptr;
    // The registry drops its player before the map is reset, but is emptied only after the map and
    // the effects are done.
    if (registry)
        registry->clean();
    // Null when another game scene is running, so the HUD that scene uses is not touched by the
    // two calls that depend on it.
    UIMainLogic* logic = current ? getUIMainLogic() : nullptr;
    if (logic)
        logic->closeAllAniAndParticle();
    if (engine::Array* drops = current ? DataManager::getInstance()->getDropData() : nullptr)
        drops->removeAllObjects();
    engine::log("GameScene::~GameScene() EXIT!");
    if (logic)
        logic->initUIFunctionAnimtion_NULL();
    // Comes last because the calls above still use the HUD's logic, and the HUD may be one of
    // these children.
    removeAllChildrenWithCleanup(true);
}

UIMainLogic* GameScene::getUIMainLogic() const {
    return m_pHud ? m_pHud->getUIMainLogic() : nullptr;
}

GameScene* GameScene::getRunningGameScene() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Finds the layer by the tag it was added under in scene(). The result is null while another
    // kind of scene runs, and the cast rejects a node of another type with the same tag, so
    // callers must expect null.
    return scene ? dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG)) : nullptr;
}

// ---- Entering and leaving ----

void GameScene::onEnter() {
    BaseScene::onEnter();
    CustomAssetManager::sharedAssetManager()->setInGameScene(true);
}

void GameScene::onExit() {
    // The base class leaves first and the flag is dropped afterwards, the reverse of nothing but
    // onEnter's own pairing: true while entered, false once left.
    BaseScene::onExit();
    if (CustomAssetManager* assets = CustomAssetManager::existingAssetManager())
        assets->setInGameScene(false);
}

void GameScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // The server is told first that the scene is loaded; the event and the other entry steps
    // follow, once the transition has ended.
    loadSceneSuccess();
    DataManager* state = DataManager::getInstance();
    PlayerBaseAttribute* attributes = state->getPlayerBaseAttribute();
    // The limit is inclusive: level 39 raises the event, level 40 does not.
    if (state->nowScenceIsInstance() && attributes && attributes->m_nLevel <= kLowLevelLimit)
        Events::EventInterface::ExecuteCallbackEvent(kLowLevelInstance);
    setPlatformMessage();
    enterSceneAfter();
    firstSendShenTong();
}

void GameScene::onExitTransitionDidStart() {
    BaseScene::onExitTransitionDidStart();
    exitSceneAfter();
}

void GameScene::exitSceneAfter() {
    Events::EventInterface::ExecuteCallbackEvent(kSceneLeaving);
}

void GameScene::loadSceneSuccess() {
    Packets::CGloadSceneSuccess loaded;
    SocketOutputStream::SendPacket(&loaded);
}

void GameScene::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow a touch this layer claims, so delegates of
    // later priority do not see it.
    if (engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher())
        dispatcher->addTargetedDelegate(this, kTouchPriority, true);
}

// ---- Keys ----

void GameScene::keyBackClicked() {
    if (Utils::getChannelId() == kNoBackKeyChannel)
        return;
    if (UIMainLogic* logic = getUIMainLogic())
        logic->keyBackClicked();
}

void GameScene::keyBackClicked2() {
    // The cast picks the overload with the float argument, the form a timer calls. The key
    // therefore takes effect 0.1 seconds later, outside the present call.
    schedule(static_cast<void (GameScene::*)(float)>(&GameScene::keyBackClicked2), kBackKeyDelay);
}

void GameScene::keyBackClicked2(float dt) {
    (void)dt;
    // Unscheduling itself first turns the repeating timer into a one-shot; otherwise the key would
    // be handled again every 0.1 seconds.
    unschedule(static_cast<void (GameScene::*)(float)>(&GameScene::keyBackClicked2));
    if (UIMainLogic* logic = getUIMainLogic())
        logic->keyBackClicked();
}

// ---- Network ----

void GameScene::sendNetData(NetData* data) {
    NetManager::getInstance()->sendData(data);
    engine::log("GameScene send data .....++++");
}

void GameScene::callBackPalyerAttack(engine::Ref* data) {
    // An object that is no NetData, or null, is dropped silently, since the cast then gives null.
    if (auto* built = dynamic_cast<NetData*>(data))
        sendNetData(built);
}

void GameScene::sendNetData(const std::string& buffer) {
    // The packet needs room for its header as well as the text: a buffer of 20 bytes asks for 20 +
    // HEADER_SIZE.
    NetData* data = NetData::create(static_cast<int>(buffer.size()) + NetData::HEADER_SIZE);
    if (!data)
        return;
    // Copying byte by byte over the string's full size keeps zero bytes inside the buffer, which a
    // copy as C text would cut off.
    for (char byte : buffer)
        data->putChar(byte);
    sendNetData(data);
}

// ---- The scheduled callbacks ----

void GameScene::updateTipIconTimer(float dt) {
    (void)dt;
    if (UIMainLogic* logic = getUIMainLogic())
        logic->updateTipIconTimer();
}

void GameScene::heartBeat(float dt) {
    (void)dt;
    Packets::CGheartBeat beat;
    SocketOutputStream::SendPacket(&beat);
    engine::log("CGheartBeat Msg ..................................................");
    // The heartbeat's interval also paces the upkeep of bone animations and loaded resources, so
    // changing kHeartBeatInterval changes their pace too.
    CBoneAnimatManager::getInstance()->tick();
    CustomAssetManager::sharedAssetManager()->removeResourcesTick();
}

// Works at two rates. Skills, magic and players are updated on each frame with that frame's dt.
// Monsters, NPCs, the combo, messages and the HUD wait until the gathered time passes kPassGate
// and then get all of it at once. With a gate of 0.04 and frames of 0.016, two light frames go by
// and the third hands 0.048 to the slower group.
void GameScene::updateGame(float dt) {
    if (Utils::getChannelId() == kPadChannel)
        if (UIMainLogic* logic = getUIMainLogic())
            logic->ShouBingGame(dt);
    if (m_pShenTongEffect && m_pShenTongEffect->isVisible())
        m_pShenTongEffect->update(dt);
    m_dFrameAccumulator += dt;
    if (frametime::passed(m_dFrameAccumulator, kPassGate)) {
        const float gathered = static_cast<float>(m_dFrameAccumulator);
        // Repeats on successive full passes until the count exceeds 1; starting from 0 that makes
        // two calls. Without a player the count stays and the calls wait.
        if (m_bNewEffectsPending && m_nNewEffectsCount <= 1 && m_pMyPlayer) {
            m_pMyPlayer->newEffects();
            ++m_nNewEffectsCount;
        }
        updateSkill(dt);
        updateMonster(gathered);
        updatePalyer(dt);
        updateOtherPlayer(dt);
        updateMagic(dt);
        updateNPC(gathered);
        updateEvenCut(gathered);
        updateMessage(gathered);
        Events::EventInterface::Tick(static_cast<unsigned int>(gathered));
        updataUI(gathered);
        updateOtherPlayerAdd(gathered);
        ++m_nPassCount;
        m_fLastPassTime = gathered;
        // Set to zero rather than reduced by the gate, because the whole gathered time has just
        // been handed out; a remainder would be counted twice.
        m_dFrameAccumulator = 0;
        return;
    }
    // Between full passes only these four run. They must get dt here and in the full pass alike,
    // never the gathered time, or their motion would count frames twice.
    updateSkill(dt);
    updatePalyer(dt);
    updateMagic(dt);
    updateOtherPlayer(dt);
}

void GameScene::updateEvenCut(float t) {
    // A hidden counter is not updated, so its end-of-combo callback fires once and not again on
    // each later pass.
    if (m_pEvenCut && m_pEvenCut->isVisible())
        m_pEvenCut->update(t);
}

void GameScene::updataUI(float t) {
    UIMainLogic* logic = getUIMainLogic();
    if (!logic)
        return;
    logic->m_fRunningTime += t;
    logic->addChangeLineTime(t);
    logic->updateDrop();
    logic->updateWeapon();
    logic->updateAchieve();
    logic->updateTopState();
}

// ---- Screen messages ----

namespace {
MsgData* message(const std::string& text, const engine::Colour3B& colour) {
    MsgData* data = MsgData::create();
    if (data) {
        data->m_strText = text;
        data->m_color = colour;
    }
    return data;
}
} // namespace

void GameScene::showMessageForScreen(const std::string& text, const engine::Colour3B& colour) {
    // The queue is missing if the scene's build ended before addMessageStrips; the message is then
    // dropped.
    if (MsgData* data = message(text, colour); data && m_pMessageQueue)
        m_pMessageQueue->addObject(data);
}

void GameScene::showSpecialNotification(const std::string& text, const engine::Colour3B& colour) {
    if (MsgData* data = message(text, colour); data && m_pSpecialMessageQueue)
        m_pSpecialMessageQueue->addObject(data);
}

// Takes at most one ordinary and one special message from the queues each time kMessageGap has
// passed. The gap keeps ordinary messages, which all start at the same point, from lying on top of
// each other.
void GameScene::updateMessage(float t) {
    m_dMessageTimer += t;
    if (!frametime::passed(m_dMessageTimer, kMessageGap))
        return;
    m_dMessageTimer = 0;
    const float halfWidth = winSize.width / 2;
    const float halfHeight = winSize.height / 2;
    if (m_pMessageQueue && m_pMessageLabels && m_pMessageQueue->count() > 0) {
        engine::LabelTTF* free = nullptr;
        for (std::size_t i = 0; i < m_pMessageLabels->count() && !free; ++i)
            if (auto* label = dynamic_cast<engine::LabelTTF*>(m_pMessageLabels->objectAtIndex(i));
                label && !label->isVisible())
                free = label;
        auto* data = dynamic_cast<MsgData*>(m_pMessageQueue->objectAtIndex(0));
        // With all labels in use the message stays at the head of the queue and is tried again
        // after the next gap.
        if (free && data) {
            free->setString(data->m_strText);
            // Ordinary messages are shown in one colour whatever they carry.
            free->setColor(engine::Colour3B(255, 255, 254));
            free->setPosition(halfWidth, 1.1f * halfHeight);
            free->setVisible(true);
            free->stopAllActions();
            free->runAction(engine::Sequence::create(
                engine::MoveTo::create(kMessageMove, engine::Point(halfWidth, 1.35f * halfHeight)),
                engine::CallFunc::create(this, &GameScene::showMessageCallBack)));
            m_pMessageQueue->removeObjectAtIndex(0);
        } else if (!data) {
            // An entry that is no MsgData is thrown away, or it would block the head of the queue
            // for good.
            m_pMessageQueue->removeObjectAtIndex(0);
        }
    }
    if (!m_pSpecialMessageQueue || !m_pSpecialMessageNodes || m_pSpecialMessageQueue->count() == 0)
        return;
    engine::Node* node = nullptr;
    for (std::size_t i = 0; i < m_pSpecialMessageNodes->count() && !node; ++i)
        if (auto* candidate = dynamic_cast<engine::Node*>(m_pSpecialMessageNodes->objectAtIndex(i));
            candidate && !candidate->isVisible())
            node = candidate;
    // Leaves before the queue is touched, so a special message waits there until the node is
    // hidden again.
    if (!node)
        return;
    // This reference keeps the message alive after the queue lets go of it on the next line; its
    // text and colour are read later.
    engine::RefPtr<MsgData> data(dynamic_cast<MsgData*>(m_pSpecialMessageQueue->objectAtIndex(0)));
    m_pSpecialMessageQueue->removeObjectAtIndex(0);
    auto* label = dynamic_cast<engine::LabelTTF*>(node->getChildByTag(kSpecialLabelTag));
    if (!data || !label)
        return;
    label->setString(data->m_strText);
    label->setColor(data->m_color);
    label->setVisible(true);
    // Starts at double size and goes to the interface scale within kSpecialGrow, so the message
    // appears to settle into place.
    node->setScale(2.0f);
    node->setVisible(true);
    node->setPosition(halfWidth, 1.65f * halfHeight);
    node->stopAllActions();
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kSpecialGrow, Utils::getUIScaleLow()),
        engine::DelayTime::create(kSpecialStay),
        engine::Spawn::create(
            engine::MoveTo::create(kSpecialFade, engine::Point(halfWidth, 1.85f * halfHeight)),
            engine::FadeOut::create(kSpecialFade)),
        engine::CallFunc::create(this, &GameScene::showSpecialMessageCallBack)));
    // Runs on the label beside the node's sequence, so both fades end at 4.3 seconds, when the
    // callback hides the node.
    label->runAction(engine::Sequence::create(engine::DelayTime::create(kSpecialLabelDelay),
                                              engine::FadeOut::create(kSpecialFade)));
}

void GameScene::showMessageCallBack() {
    if (!m_pMessageLabels)
        return;
    // The callback is not told which label finished, so it goes by height. In a window 640 high a
    // label moves from 352 to 432 and the bound is 416; testing below the end point allows for
    // rounding. Another label already above the bound is hidden along with it.
    const float top = 1.3f * winSize.height / 2;
    for (std::size_t i = 0; i < m_pMessageLabels->count(); ++i)
        if (auto* label = dynamic_cast<engine::Node*>(m_pMessageLabels->objectAtIndex(i));
            label && label->isVisible() && label->getPositionY() >= top)
            label->setVisible(false);
}

void GameScene::showSpecialMessageCallBack() {
    if (!m_pSpecialMessageNodes)
        return;
    for (std::size_t i = 0; i < m_pSpecialMessageNodes->count(); ++i) {
        auto* node = dynamic_cast<engine::Node*>(m_pSpecialMessageNodes->objectAtIndex(i));
        if (!node || !node->isVisible())
            continue;
        node->setVisible(false);
        // The next message starts opaque.
        if (engine::Node* label = node->getChildByTag(kSpecialLabelTag))
            label->runAction(engine::FadeIn::create(0));
    }
}

// ---- Back to the login ----

void GameScene::replaceNext(engine::Ref* object) {
    (void)object;
    if (!m_pEvenCut)
        return;
    // Hands over the combo counter as the node to work with, so nothing happens when the build
    // ended before the counter was made. replaceNext2 needs no such node and calls the direct
    // form.
    connectionfailed::returnToLoginSoon(m_pEvenCut.get(), getUIMainLogic());
}

void GameScene::replaceNext2() {
    connectionfailed::returnToLogin(getUIMainLogic());
}
