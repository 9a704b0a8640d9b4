/*
 * Loads what a map scene needs, a small piece per frame, and then replaces itself with the game
 * scene. The static scene() builds the layout and calls initLoading, which stores the scene id and
 * schedules updateLoading; onEnter queues the scene's sheets. updateLoading first works through
 * that queue, then through the stages for data, database, map, interface, player sheets and end,
 * moving the progress bar as it goes. A lost connection can stop this at any stage, or is passed
 * on to the game scene when that has already been built. The flags m_bEnded and m_bConnectionLost
 * and the held m_pHandedTo decide which of these applies.
 */
#include "manager/scene/Loading/LoadingGameScene.h"

#include "common/custom/assets/CommonSheets.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "common/Event/EventInterface.h"
#include "common/custom/CustomAudio.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Decimal.h"
#include "common/utils/FrameTime.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/ConnectionFailed.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "net/socket/SocketClient.h"

UI_LAYOUT_CREATE(LoadingGameScene)

namespace {

// Asset types of the loads.
constexpr int kPreloadType = 4;
// These numbers are handed to CustomAssetManager with each load, and the dispose calls of this
// class use some of them again: the destructor disposes of 10, the type of the login sheets, and
// init disposes of the sprite frames under 4, the type of the preload queue. Changing one here
// means changing its dispose call as well.
constexpr int kCommonType = 2;
constexpr int kLoginType = 10;
constexpr int kEffectType = 14;
constexpr int kPlayerType = 6;
constexpr int kNpcPreloadGroup = 4;
constexpr int kScenePreloadGroup = 5;

constexpr int kBoxZOrder = 100;

const std::map<int, LoadingGameScene::MapFiles> kMapFiles = {
    {20218, {"xml/caixiashan.xml", "tmap/xinshoucun3_copy.tmx"}},
    {20219, {"xml/wuyougu.xml", "tmap/wuyougu_copy.tmx"}},
    {20220, {"xml/tainanshan.xml", "tmap/tainanshan2_copy.tmx"}},
    {20221, {"xml/huanglongshan.xml", "tmap/huanglongshan_copy.tmx"}},
    {20222, {"xml/baichishan.xml", "tmap/baichishan_copy.tmx"}},
    {20223, {"xml/jiayuan.xml", "jyc"}},
    {20224, {"xml/tianluoqiuling.xml", "tmap/tianluoqiulin_copy.tmx"}},
    {20225, {"xml/xutiandian.xml", "tmap/xueseshilian_copy.tmx"}},
    {20228, {"xml/xianqidong.xml", ""}},
    {20234, {"xml/yongchuangxulingdian_2.xml", "tmap/yongchuangxulingdian_2-1_copy.tmx"}},
    {20235, {"xml/yongchuangxulingdian_3.xml", "tmap/yongchuangxulingdian_3-1_copy.tmx"}},
    {20236, {"xml/yongchuangxulingdian_1.xml", "tmap/yongchuangxulingdian_1-1_copy.tmx"}},
    {20239, {"xml/fengducaoyuan.xml", ""}},
    {20242, {"xml/huguowentiancheng.xml", "tmap/xueseshilian_copy.tmx"}},
    {20244, {"xml/jiayuantianjing.xml", ""}},
    {20252, {"xml/xutianhuangmo.xml", "tmap/yongchuangxulingdian_3_copy.tmx"}},
    {20253, {"xml/huoyunling.xml", "tmap/xinshoucun3_copy.tmx"}},
    {20254, {"xml/huanbochi.xml", "tmap/xinshoucun3_copy.tmx"}},
    {20316, {"xml/bangpaimijing.xml", ""}},
    {20317, {"xml/baozangmijing.xml", "tmap/yongchuangxulingdian_3_copy.tmx"}},
    {20321, {"xml/zhenmota.xml", ""}},
    {20322, {"xml/dadaoduxing.xml", ""}},
    {20323, {"xml/jingjichang.xml", "tmap/yongchuangxulingdian_1-1_copy.tmx"}},
};
constexpr LoadingGameScene::MapFiles kDefaultMapFiles = {"xml/caixiashan.xml", "tmap/xinshoucun3_copy.tmx"};

// The preload sheets by scene id: "NPC <scene>:<from>[-<to>]" names NPC
// sheets, "<model>:<from>[-<to>]" monster sheets.
const std::map<int, const char*> kPreloads = {
    {20218, "NPC 20218:1, 72001:1, 72002:1, 72003:1-2, 72004:1, 72005:1-2, 72006:1-6"},
    {20219, "NPC 20219:1, 72007:1, 72008:1-2, 72009:1-2, 72010:1-2, 72011:1-2, 72076:1-8"},
    {20220,
     "NPC 20220:1, 72012:1-2, 72013:1-2, 72014:1-2, 72015:1-2, 72016:1-2, 72017:1-5, 72018:1-4, 72019:1, "
     "72077:1-4, 72023:1, 72011:1-2, 72067:1-2, 72037:1-2, 72073:1-6"},
    {20221, "NPC 20221:1, 72020:1-2, 72021:1-2, 72022:1-2, 72023:1, 72024:1, 72025:1-3, 72026:1-5, 72028:1, "
            "72051:1-3, 72078:1-4, 72011:1-2, 72067:1-2, 72037:1-2, 72073:1-6"},
    {20222,
     "NPC 20222:1, 72029:1-2, 72030:1-2, 72031:1, 72032:1-2, 72033:1, 72034:1-3, 72035:1-3, 72036:1-4"},
    {20223, "NPC 20223:1, 778541:1, 778542:1, 778428:1, 72023:1, 72011:1-2, 72067:1-2, 72037:1-2, 72073:1-6"},
    {20224,
     "NPC 20224:1, 72037:1-2, 72038:1-2, 72039:1-2, 72040:1-2, 72041:1, 72023:1, 72025:1-3, 72061:1-4"},
    {20225, "72003:1-2, 72011:1-2, 72016:1-2, 72024:1, 72018:1-4, 72051:1-3"},
    {20228,
     "NPC 20228:1, 72044:1-2, 72045:1, 72046:1-2, 72047:1, 72048:1-2, 72026:1-5, 72018:1-4, 72051:1-3, "
     "72035:1-3, 72036:1-4, 72054:1, 72061:1-4, 72080:1-4"},
    {20234, "72021:1-2, 72056:1-3, 72035:1-3"},
    {20235, "72039:1-2, 72030:1-2, 72035:1-3, 72051:1-3"},
    {20236, "72044:1-2, 72045:1, 72046:1-2, 72047:1, 72035:1-3"},
    {20239, "NPC 20239:1-2, 72055:1, 72056:1-3, 72057:1-2, 72058:1-3, 72059:1, 72061:1-4, 72062:1, 72063:1, "
            "72017:1-5, 72022:1-2"},
    {20242, "72013:1-2, 72020:1-2, 72024:1, 72030:1-2, 72031:1, 72036:1-4, 72040:1-2, 72006:1-6, 72018:1-4"},
    {20244, "778154:1, 778559:1, 778564:1"},
    {20252,
     "NPC 20252:1, 72064:1-2, 72065:1, 72033:1, 72066:1-2, 72067:1-2, 72068:1-2, 72070:1-6, 72071:1-3, "
     "72072:1-6, 72073:1-6, 72074:1-4, 72075:1, 72082:1-6"},
    {20253,
     "NPC 20253:1, 72035:1-3, 72057:1-2, 72008:1-2, 72016:1-2, 72017:1-5, 72024:1, 72048:1-2, 72018:1-4"},
    {20254,
     "NPC 20254:1, 72013:1-2, 72022:1-2, 72040:1-2, 72061:1-4, 72066:1-2, 72071:1-3, 72006:1-6, 72086:1-9"},
    {20316, "72070:1-6"},
    {20317, "72082:1-6"},
    {20321, "72077:1-4"},
};
// Queued for every scene after its own list.
const char* const kCommonPreloads[] = {"images/ai/monster/778559_1.plist",
                                       "images/ai/monster/778564_1.plist"};
// updateLoading passes the length of this list as a literal 4, so a sheet added here needs that
// number raised too.
const char* const kOpeningBattleSheets[] = {
    "images/ai/monster/bingboxianzi.plist", "images/ai/monster/guishou.plist",
    "images/ai/monster/guiwang.plist", "20130323/boneanimation/guiwang_stand.plist"};

// Both sheets are listed again in kInterfaceSheets. checkMap goes through this list first, while
// the default pixel format is still RGBA8888.
const char* const kMapCommonSheets[] = {"20130603/ResourcesNew/UI_n_CommonButton_01.plist",
                                        "20130603/ResourcesNew/UI_n_BgMain.plist"};
const char* const kLoginSheets[] = {
    "20130603/Resources/ui_denglu_01.plist",     "20130603/Resources/ui_denglu_02.plist",
    "20130603/Resources/ui_denglu_03.plist",     "20130603/Resources/ui_denglu_04.plist",
    "20130603/Resources/ui_denglu_06.plist",     "20130603/Resources/ui_denglu_new_01.plist",
    "20130603/Resources/ui_denglu_new_02.plist", "20130603/Resources/ui_DengluNew_01.plist",
    "20130603/ResourcesNew/UI_n_Login_01.plist"};
const char* const kInterfaceSheets[] = {"20130603/ResourcesNew/UI_n_Effect_01.plist",
                                        "20130603/ResourcesNew/UI_n_BgMain.plist",
                                        "20130603/Resources/ui_skill_01.plist",
                                        "20130603/Resources/UI_Realm_02.plist",
                                        "20130603/Resources/ui_Socialtanban_01.plist",
                                        "20130603/Resources/ui_CH_Name.plist",
                                        "20130603/ResourcesNew/UI_n_Interface.plist",
                                        "20130603/ResourcesNew/UI_YindaoIco_01.plist",
                                        "20130603/ResourcesNew/UI_n_CommonButton_01.plist"};
const char* const kEffectSheets[] = {
    "images/effect/skill_70016/skill_10360_1.plist",     "images/effect/skill_70016/skill_10363_1.plist",
    "images/effect/skill_70016/skill_10443_1.plist",     "images/effect/skill_70016/skill_10453_1.plist",
    "images/effect/skill_70016/skill_be_attack_1.plist", "images/effect/skill_70016/skill_5000.plist",
    "20130323/boneanimation/lianyaohu_ani.plist"};
const char* const kWeaponLightSheets[] = {"images/weaponlight/light_a_1.plist",
                                          "images/weaponlight/light_a_2.plist"};
const char* const kWeaponLightHighSheets[] = {"images/weaponlight/light_b_1.plist",
                                              "images/weaponlight/light_b_2.plist",
                                              "images/weaponlight/light_b_3.plist"};
// (job, n) of the player sheets: every device, then high-end devices only.
const int kPlayerSheets[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3},
                                {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
// Each job has one sheet fewer here than in kPlayerSheets, nine in all against thirteen.
// loadPlayerSheet takes both lengths from the arrays, so rows can be added freely.
const int kPlayerSheetsHd[][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}};

// The length comes from the array type, so a list passed here must be a real array and not a
// pointer; its calls then need no count to keep in step.
template <std::size_t N> void loadAll(const char* const (&names)[N], int type) {
    for (const char* name : names)
        CustomAssetManager::sharedAssetManager()->loadAsset(name, type);
}

} // namespace

// The strings are the node names looked for in the layout. initLoading allows for a bar that was
// not bound and then runs without a progress display.
const UILayoutMembers<LoadingGameScene>& LoadingGameScene::layoutMembers() {
    static const UILayoutMembers<LoadingGameScene> rows = {
        uiMember<&LoadingGameScene::m_pLoadingBar>("UILoginLoadingBar"),
        uiMember<&LoadingGameScene::m_pLogo1>("LoadingGameSceneLogo01"),
        uiMember<&LoadingGameScene::m_pLogo2>("LoadingGameSceneLogo02"),
    };
    return rows;
}

const UILayoutButtons<LoadingGameScene>& LoadingGameScene::layoutButtons() {
    static const UILayoutButtons<LoadingGameScene> rows;
    return rows;
}

// Never fails: an id without a row is answered with the default pair, so a caller cannot tell an
// unknown scene from a known one by the result.
LoadingGameScene::MapFiles LoadingGameScene::mapFilesFor(int sceneId) {
    auto it = kMapFiles.find(sceneId);
    return it == kMapFiles.end() ? kDefaultMapFiles : it->second;
}

// One file stands for the whole map: only the walk grid is looked up, not the tile map. An id
// without a row is judged by the default map's file, so it counts as present whenever that file is
// there.
bool LoadingGameScene::mapInPackage(int sceneId) {
    return engine::FileUtils::getInstance().isFileExist(mapFilesFor(sceneId).walkGrid);
}

// More than a query: for a map that is not in the package it also tells the database manager to
// keep quiet about missing client rows for that id. True means that the caller has to enter the
// scene without the map's files.
bool LoadingGameScene::takeOverLackingMap(int sceneId) {
    if (mapInPackage(sceneId))
        return false;
    if (DBManager* db = DBManager::getInstance())
        db->quietMapClientMisses(sceneId);
    return true;
}

// Expands a row into file names, with the two common sheets added after it. "NPC 20218:1" gives
// images/npc/NPC_20218_1.plist, and "72005:1-2" gives images/ai/monster/72005_1.plist and
// 72005_2.plist. An id without a row, such as 0, yields the common sheets alone.
std::vector<std::string> LoadingGameScene::preloadSheets(int sceneId) {
    std::vector<std::string> names;
    auto it = kPreloads.find(sceneId);
    if (it != kPreloads.end()) {
        for (const std::string& entry : separated::nonEmpty(it->second, ",")) {
            const bool npc = entry.find("NPC") != std::string::npos;
            const std::size_t colon = entry.find(':');
            // The id starts at the first digit, which skips both the blank after a comma and the
            // "NPC " prefix. Every entry therefore needs a digit and a colon; without a digit,
            // substr would throw.
            const std::string id =
                entry.substr(entry.find_first_of("0123456789"), colon - entry.find_first_of("0123456789"));
            const std::string range = entry.substr(colon + 1);
            const std::size_t dash = range.find('-');
            const int from = decimal::leading(range);
            // A range without a dash is a single sheet, so the loop runs once. Both ends are
            // included: "1-6" gives six names.
            const int to = dash == std::string::npos ? from : decimal::leading(range.substr(dash + 1));
            for (int n = from; n <= to; ++n)
                names.push_back((npc ? "images/npc/NPC_" : "images/ai/monster/") + id + "_" +
                                std::to_string(n) + ".plist");
        }
    }
    for (const char* name : kCommonPreloads)
        names.emplace_back(name);
    return names;
}

LoadingGameScene::~LoadingGameScene() {
    Events::EventInterface::DelCallbackEventByObject(this);
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    assets->disposeSpriteFrameAssets(13);
    assets->disposeAssets(10);
    engine::log("LoadingGameScene::~LoadingGameScene() EXIT!");
}

bool LoadingGameScene::init() {
    if (!BaseLoading::init())
        return true;
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // Sprite frames left from an earlier loading are released before this one queues its own
    // sheets.
    assets->disposeSpriteFrameAssets(kNpcPreloadGroup);
    assets->disposeSpriteFrameAssets(kScenePreloadGroup);
    const auto callback = static_cast<CustomAssetManager::AssetCallback>(&LoadingGameScene::loadResCallBack);
    DataManager* state = DataManager::getInstance();
    if (state->getInstanceGuide()) {
        // Starting at 1 of 1 means the end stage does not wait for this load. The ZhiZun branch
        // below starts at 1 of 2 instead, so enDing holds the scene until one completion has
        // reached loadResCallBack or the time limit is over.
        m_nMountLoadsDone = 1;
        m_nMountLoadsExpected = 1;
        assets->loadMagicWeaponAsset(778247, 2, this, callback, false);
    }
    if (state->getDuelGuide()) {
        m_nMountLoadsDone = 1;
        m_nMountLoadsExpected = 1;
        assets->loadBeastObjectAsset(1, 777814, 0, 0, this, callback, false);
    }
    if (state->getZhiZun()) {
        m_nMountLoadsDone = 1;
        m_nMountLoadsExpected = 2;
        assets->loadBeastObjectAsset(1, 777831, 0, 0, this, callback, false);
        // The flag is consumed here, so the next loading does not fetch the same mount again.
        state->setZhiZun(false);
    }
    assets->disposeAssets(0);
    return true;
}

// Counts completions only and does not look at the object, so a load that reports back without a
// result still ends the wait.
void LoadingGameScene::loadResCallBack(engine::Ref* object) {
    (void)object;
    ++m_nMountLoadsDone;
}

engine::Scene* LoadingGameScene::scene(int sceneId, const engine::Point& playerPoint) {
    engine::Scene* scene = engine::Scene::create();
    // When the layout yields no LoadingGameScene the returned engine scene is empty, not null.
    // With one, initLoading has to run before the scene is entered, because onEnter reads the
    // scene id and the missing-map flag to build its queue.
    auto* loading = dynamic_cast<LoadingGameScene*>(CCBLoader::GetMe()->GetNode(kLayout, nullptr));
    if (loading) {
        loading->initLoading(sceneId, playerPoint);
        loading->setPalyerPosition(playerPoint);
        scene->addChild(loading);
    }
    return scene;
}

void LoadingGameScene::initLoading(int sceneId, const engine::Point& playerPoint) {
    m_nSceneId = sceneId;
    m_playerPoint = playerPoint;
    // Every file of a map the package lacks would fail on its own, a line
    // each; the map is said once here and the scene is entered without them.
    m_bMapMissing = takeOverLackingMap(sceneId);
    if (m_bMapMissing) {
        DBManager* db = DBManager::getInstance();
        engine::logAt(engine::LogLevel::Warning,
                      "map %d is not in the package (no %s)%s: the scene is entered without its ground, "
                      "walk grid and figure sheets",
                      sceneId, mapFilesFor(sceneId).walkGrid,
                      db && !db->hasMapClient(sceneId) ? " and the game data has no row for it" : "");
    }
    if (m_pLoadingBar) {
        // Position and parent are read before the sprite is removed, since removal detaches it
        // from its parent. The local reference keeps the sprite alive until the progress timer has
        // taken it over as its picture.
        const engine::Point at = m_pLoadingBar->getPosition();
        engine::Node* parent = m_pLoadingBar->getParent();
        engine::RefPtr<engine::Sprite> bar = m_pLoadingBar;
        bar->removeFromParentAndCleanup(true);
        m_pProgressBar = engine::ProgressTimer::create(bar.get());
        if (m_pProgressBar) {
            (parent ? parent : this)->addChild(m_pProgressBar.get());
            m_pProgressBar->setPosition(at);
            m_pProgressBar->setType(engine::kProgressTimerTypeBar);
            // Midpoint (0, 0) with change rate (1, 0) makes the bar grow from its left edge in
            // width only, at full height.
            m_pProgressBar->setMidpoint(engine::Point(0, 0));
            m_pProgressBar->setBarChangeRate(engine::Point(1, 0));
        }
    }
    schedule(&LoadingGameScene::updateLoading);
}

void LoadingGameScene::setProgressValue(int percent) {
    timeval now{};
    gettimeofday(&now, nullptr);
    engine::log("LoadingGameScene::setProgressValue ==%d--%d", static_cast<int>(now.tv_sec),
                static_cast<int>(now.tv_usec));
    // The bar only moves forward and stops at 100. This matters when the queue grows during
    // loading: with 5 of 10 sheets done the value is 5 * 45 / 10 = 22, and after four more are
    // queued it is 5 * 45 / 14 = 16, which is ignored here until the count catches up.
    if (m_pProgressBar && percent > m_pProgressBar->getPercentage() && percent <= 100)
        m_pProgressBar->setPercentage(static_cast<float>(percent));
}

void LoadingGameScene::onEnter() {
    BaseLoading::onEnter();
    Events::EventInterface::PushCallbackEvent(Events::CE_NET_WHETHER_RECONNECTION, this,
                                              static_cast<Events::EVENT_EXE>(&LoadingGameScene::onEvent));
    prepareAssetRes();
    // Lost in the frame that had this scene wait to replace the last one: the
    // scene then running showed its box, which goes with it.
    SocketClient* socket = SocketClient::getExistingInstance();
    if (socket && socket->wasLost())
        stopForTheLostConnection();
}

void LoadingGameScene::onExit() {
    Events::EventInterface::DelCallbackEventByObject(this);
    // The game scene is held only while a dropped connection may still have to be passed on to it;
    // from here on the running scene is responsible for it.
    m_pHandedTo.reset();
    BaseLoading::onExit();
}

int LoadingGameScene::onEvent(Events::EventInfo& info) {
    if (info.eventID != Events::CE_NET_WHETHER_RECONNECTION || m_bConnectionLost)
        return 1;
    // This test must come before the one for m_bEnded. end() sets m_bEnded and then builds the
    // game scene, so in the other order a drop in that last frame would be swallowed and the
    // player would enter a game without a server.
    if (m_pHandedTo) {
        tellTheGameSceneOfTheDrop();
        return 1;
    }
    if (m_bEnded)
        return 1;
    stopForTheLostConnection();
    return 1;
}

void LoadingGameScene::stopForTheLostConnection() {
    // The game scene of this loading would have no server behind it: the
    // loading stops here, and the box leads back to the login.
    m_bConnectionLost = true;
    // m_bEnded stops updateLoading, also when it is called once more in this frame, while
    // m_bConnectionLost keeps toNextScene from building the game scene and onEvent from handling a
    // second drop.
    m_bEnded = true;
    unschedule(&LoadingGameScene::updateLoading);
    if (!m_pTips1) {
        m_pTips1 = connectionfailed::load(this, kBoxZOrder, false);
        if (!m_pTips1) {
            engine::logAt(engine::LogLevel::Warning,
                          "loading: the connection-failed box could not be loaded");
            // Without a box there is nothing to press, so its confirm handler is called directly
            // and the player still gets back to the login.
            oncallbackHandler_connectNetwork(nullptr);
            return;
        }
    }
    connectionfailed::Buttons buttons;
    buttons.target = this;
    buttons.confirmWithBox = tipsNodeSelector(&LoadingGameScene::oncallbackHandler_connectNetwork);
    connectionfailed::fill(m_pTips1.get(), buttons);
    m_pTips1->setIsClickAndVisible(true, true);
}

void LoadingGameScene::tellTheGameSceneOfTheDrop() {
    // The game scene waits to replace this one at the end of the frame: the
    // network manager, which looks at the running scene, does not reach its
    // HUD yet, so the drop is handed on here. The box goes with the game
    // scene, as a drop in the game shows it.
    m_bConnectionLost = true;
    auto* game = dynamic_cast<GameScene*>(m_pHandedTo->getChildByTag(GAME_SCENE_TAG));
    // The scene may lack the tagged game node, or that node its HUD; both cases end in a null here
    // and lead straight to the login.
    if (UIMainLogic* hud = game ? game->getUIMainLogic() : nullptr) {
        hud->onShow_Tip(UIMainLogic::kTipConnectionLost, "");
        return;
    }
    engine::logAt(engine::LogLevel::Warning,
                  "loading: the game scene has no HUD to show the lost connection");
    connectionfailed::returnToLogin(nullptr);
}

void LoadingGameScene::oncallbackHandler_connectNetwork(engine::Node* /*box*/) {
    // As the game scene goes back: the HUD built by the loading returns its
    // quick buttons.
    UIMain_0316* ui = UIMain_0316::getExistingInstance();
    // Only an existing HUD is used. A drop before the interface stage has built one passes null
    // rather than creating it on the way out.
    connectionfailed::returnToLoginSoon(this, ui ? ui->getUIMainLogic() : nullptr);
}

void LoadingGameScene::prepareAssetRes() {
    // Scene id 0 has no preload row, so a missing map queues just the two common sheets and none
    // of its own figures.
    const std::vector<std::string> names = preloadSheets(m_bMapMissing ? 0 : m_nSceneId);
    std::vector<const char*> raw;
    for (const std::string& name : names)
        raw.push_back(name.c_str());
    // raw points into the strings of names, which live until this method returns; that is enough
    // because BaseLoading::prepareAssetCount copies each name.
    prepareAssetCount(raw.data(), static_cast<int>(raw.size()), kPreloadType);
    CustomAudio::shareCustomAudio()->preloadBackgroundMusic(m_nSceneId);
}

void LoadingGameScene::toNextScene() {
    if (m_bConnectionLost)
        return;
    // The new scene is kept in m_pHandedTo because replaceScene does not take effect at once; a
    // connection lost in between is passed to it by onEvent.
    m_pHandedTo.reset(GameScene::scene(m_nSceneId, m_playerPoint));
    engine::Director::getInstance()->replaceScene(m_pHandedTo.get());
}

void LoadingGameScene::loadMap(int sceneId) {
    const MapFiles files = mapFilesFor(sceneId);
    if (GameMap* map = GameMap::getInstance())
        map->initData(sceneId, files.tileMap, m_bMapMissing ? "" : files.walkGrid, m_playerPoint);
}

void LoadingGameScene::clearSceneMonsterAndPlayer() {
    FightManager* registry = FightManager::getInstance();
    registry->removeAllOtherPlayer();
    registry->removeAllMonsterCache();
    // Only a map that already exists is cleared, so calling this early does not create one.
    if (GameMap* map = GameMap::getExistingInstance()) {
        map->removeAllMonster();
        map->removeAllOtherPlayer();
    }
}

void LoadingGameScene::loadAssetAsyncCallBack(engine::Ref* object) {
    BaseLoading::loadAssetAsyncCallBack(object);
    // The multiplication comes first because this is integer division: 3 of 4 gives 300 / 4 = 75,
    // whereas 3 / 4 * 100 would be 0. The guard keeps an empty list from dividing by zero.
    if (m_nAssetsCount > 0)
        setProgressValue(m_nAsyncCallBackCount * 100 / m_nAssetsCount);
    if (m_nAsyncCallBackCount < m_nAssetsCount)
        return;
    // The route for loads that report through assetsCountRetain. It sets up data, fight scene and
    // map in the same order as the data stage of updateLoading, but goes to the game scene without
    // the stages between. updateLoading raises the finished count itself and does not come through
    // here.
    callFinishHook();
    DataManager::getInstance()->loadData(m_nSceneId);
    FightManager::getInstance()->setScene(m_nSceneId);
    loadMap(m_nSceneId);
    toNextScene();
    engine::log("LoadingGameScene=====enter game over----------------------------------======%d,%d",
                m_nSceneId, 0);
}

void LoadingGameScene::checkDB() {
    int level = Utils::getHaveResourceMaxLevel();
    if (level == 0) {
        // A level of 0 is replaced by 20 and written to the configuration file. The text "20" and
        // the number have to stay the same, or the saved rank would differ from the one used in
        // this run.
        level = 20;
        PlistHandler::sharedConfig()->setContent("activity_update_levelrank", "20");
        PlistHandler::sharedConfig()->saveDataToFile();
    }
    StaticVariable::s_nActivityUpdateLevelRank = level;
}

void LoadingGameScene::checkMap() {
    // The default pixel format applies to textures created after the call, so the order of these
    // blocks decides the quality of each list. Common and login sheets get 32 bits a pixel.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    loadAll(kMapCommonSheets, kCommonType);
    loadAll(kLoginSheets, kLoginType);
    // From here on 16 bits a pixel: a 1024 x 1024 picture takes 2 MB instead of 4 MB. The format
    // is not set back here, so later stages start with it.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    loadAll(kInterfaceSheets, kCommonType);
    loadAll(kEffectSheets, kEffectType);
}

void LoadingGameScene::checkUI() {
    UIMain_0316* hud = UIMain_0316::getInstance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kWeaponLightSheets)
        frames->addSpriteFramesWithFile(sheet);
    if (DataManager::getInstance()->getIsHigh())
        for (const char* sheet : kWeaponLightHighSheets)
            frames->addSpriteFramesWithFile(sheet);
    UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
    // One step per frame, from 0 to 10. The numbers without a case (3, 4, 5, 7 and 9) are frames
    // that do no step of their own and just let the bar advance. Step 0 loads the common sheets
    // before any part of the HUD is initialised, and the HUD steps are skipped when there is no
    // UIMainLogic.
    switch (m_nUiStep) {
    case 0:
        loadAll(kCommonSheets, kCommonType);
        break;
    case 1:
        if (logic)
            logic->initInterfaceState(), logic->initUIPackage();
        break;
    case 2:
        if (logic)
            logic->initUIStoreHouse();
        break;
    case 6:
        if (logic)
            logic->initUIHook();
        break;
    case 8:
        if (logic)
            logic->initOthers(), logic->openLeftLayer_guide();
        break;
    case 10:
        m_nStage = kStagePlayers;
        break;
    default:
        break;
    }
    ++m_nUiStep;
}

void LoadingGameScene::loadPlayerSheet() {
    constexpr int normal = static_cast<int>(sizeof kPlayerSheets / sizeof kPlayerSheets[0]);
    constexpr int high = static_cast<int>(sizeof kPlayerSheetsHd / sizeof kPlayerSheetsHd[0]);
    char name[64];
    // One sheet per call, so the screen keeps moving between them. The pair {1, 4} gives
    // images/player/player_a_1_3_4.plist. The high-end list starts only when the normal one is
    // used up.
    if (m_nPlayerSheetIndex < normal) {
        const int* pair = kPlayerSheets[m_nPlayerSheetIndex++];
        std::snprintf(name, sizeof name, "images/player/player_a_%d_3_%d.plist", pair[0], pair[1]);
        CustomAssetManager::sharedAssetManager()->loadAsset(name, kPlayerType);
    } else if (DataManager::getInstance()->getIsHigh() && m_nPlayerSheetIndexHd < high) {
        const int* pair = kPlayerSheetsHd[m_nPlayerSheetIndexHd++];
        std::snprintf(name, sizeof name, "images/player/player_b_%d_3_%d.plist", pair[0], pair[1]);
        CustomAssetManager::sharedAssetManager()->loadAsset(name, kPlayerType);
    }
    // Checked after the load, so the stage changes in the same call as the last sheet: after 13
    // calls on a normal device and 22 on a high-end one.
    const bool highDone = !DataManager::getInstance()->getIsHigh() || m_nPlayerSheetIndexHd >= high;
    if (m_nPlayerSheetIndex >= normal && highDone)
        m_nStage = kStageEnd;
}

void LoadingGameScene::updateLoading(float dt) {
    if (m_bEnded)
        return;
    DataManager* state = DataManager::getInstance();
    engine::log("update %f, GAME_ANALOGYANIMATION %d:", dt, static_cast<int>(m_dNetWait));
    // While the net state is 1 nothing is loaded, but only until kNetWait is reached; after that
    // the loading goes on without an answer.
    if (!frametime::reached(m_dNetWait, kNetWait) && state->getIsAnalogyAnimationNet() == 1) {
        m_dNetWait += dt;
        return;
    }
    if (state->getIsAnalogyAnimationNet() == 2) {
        // State 2 is moved on to 3 at once, so the opening battle's sheets are queued a single
        // time. They go to the end of the queue and raise the expected count by four; if a stage
        // has already begun, it pauses for four frames and then resumes where it was.
        state->setIsAnalogyAnimationNet(3);
        if (state->getIsAnalogyAnimation()) {
            prepareAssetCount(kOpeningBattleSheets, 4, kPreloadType);
            CustomAudio::shareCustomAudio()->preloadAnalogyMusic();
        }
    }
    if (m_nAsyncCallBackCount < m_nAssetsCount) {
        engine::log("update %f, m_nAsyncCallBackCount %d:", dt, m_nAsyncCallBackCount);
        // The finished count doubles as the index of the next queued name. Background loads raise
        // the expected count without adding a name, hence the bounds check.
        const std::size_t next = static_cast<std::size_t>(m_nAsyncCallBackCount);
        if (next < preparedNames.size())
            loadAsset(preparedNames[next], preparedTypes[next]);
        // The queue covers the first 45 percent: with 10 sheets the last one sets 9 * 45 / 10 =
        // 40. The divisor cannot be zero here, as the finished count is below it and starts at 0.
        setProgressValue(m_nAsyncCallBackCount * 45 / m_nAssetsCount);
        ++m_nAsyncCallBackCount;
        return;
    }
    switch (m_nStage) {
    case kStageData:
        ParticleManager::getInstance()->initParticleCache();
        // The scene's data is loaded before the fight manager and the map are set to the scene,
        // the same order as in loadAssetAsyncCallBack.
        state->loadData(m_nSceneId);
        FightManager::getInstance()->setScene(m_nSceneId);
        loadMap(m_nSceneId);
        CBoneAnimatManager::getInstance()->reSet();
        m_nPlayerSheetIndex = m_nPlayerSheetIndexHd = 0;
        m_nStage = kStageDb;
        break;
    case kStageDb:
        checkDB();
        m_nStage = kStageMap;
        break;
    case kStageMap:
        checkMap();
        m_nStage = kStageUi;
        break;
    case kStageUi:
        checkUI();
        break;
    case kStagePlayers:
        loadPlayerSheet();
        break;
    case kStageEnd:
        // Time is added up only in this stage, so the limit in enDing counts from the end of the
        // other work and not from the start of the loading.
        m_dEndWait += dt;
        enDing();
        break;
    default:
        break;
    }
    // Each frame of a stage adds one percent to whatever the bar shows; at 100 setProgressValue
    // ignores the next value.
    if (m_pProgressBar)
        setProgressValue(static_cast<int>(m_pProgressBar->getPercentage()) + 1);
}

void LoadingGameScene::enDing() {
    // Holds the scene for a mount that is still loading, but gives up once kMountWait has passed,
    // so a load that never reports back cannot keep the player here.
    if (m_nMountLoadsDone < m_nMountLoadsExpected && !frametime::passed(m_dEndWait, kMountWait))
        return;
    end();
}

void LoadingGameScene::end() {
    // Set before the game scene is built, so that updateLoading does nothing more and cannot build
    // a second one.
    m_bEnded = true;
    toNextScene();
    // The opening battle of kind 1 starts its own music.
    if (DataManager::getInstance()->getAnalogyAnimationType() != 1)
        CustomAudio::shareCustomAudio()->playBackgroundMusic(m_nSceneId);
    // The second number is the time spent in the end stage in milliseconds: 0.25 s is logged as
    // 250.
    engine::log("LoadingGameScene=====enter game over----------------------------------======%d,%d",
                m_nSceneId, static_cast<int>(m_dEndWait * 1000));
    unschedule(&LoadingGameScene::updateLoading);
}
