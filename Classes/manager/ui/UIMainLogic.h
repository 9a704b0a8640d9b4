#pragma once
// The controller of the heads-up display: made once by the HUD layer and
// kept across map changes, it owns the registry of the feature logics, is set
// up in steps by the loading scene, receives the layer's button presses and
// touch sets and drives the layer's members. Operations marked provisional
// belong to later parts of the HUD, which fill them in place.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/other/OtherNetData.h"
#include "engine/base/Array.h"
#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UIDirButton.h"
#include "manager/ui/UILogicTable.h"
#include "manager/ui/UIMainButtons.h"
#include "manager/ui/UIMainHostedOps.h"

namespace engine {
class ColourLayer;
class Event;
class FiniteTimeAction;
class Node;
class TouchSet;
} // namespace engine

class CCSpriteButton;
class BaseSprite;
class MyPlayer;
class ShenTongData;
class UITips05;
class UITips1;

class UIMain_0316;
class UIBuyingbusiness;
class UIBaseLayer;
class UIBaseLogic;
class UIMapLogic;
class NetHorseData;
class NetHorseJJData;
class UIRankLogic;
class UIMarriageLogic;
class UIJadeShopLogic;
class UIFactionBannerLogic;
class UIWealthofHeavenLogic;
class NetHorseTSData;
class OtherNetData;
class GoodsItem;
class EquipDynamicInfo;
class UIInfoEquips01;
class UILayerGray;
class UIDropLogic;
class UIArtifactLogic;
class UIAssistantLogic;
class UIRiseOrderLogic;
class UITimeActivityLogic;
class UIOpenServerActivityLogic;
class UIOSNLogic;
class UIFactionRecommendLogic;
class TeamItem;
class TeamLogic;
namespace Packets {
class GCDemonPotResult;
} // namespace Packets

class UIMainLogic : public UIBaseLogic {
public:
    // Slots of the feature-logic registry.
    static constexpr int kUILogicCount = 66;

    // Tip kinds of onShow_Tip.
    enum kTip { kTipNone = 0, kTipReconnecting = 1, kTipConnectionLost = 2, kTipServerMessage = 3 };

    // Seconds of the left layer's slide.
    static constexpr float kLeftLayerSlide = 0.3f;
    static constexpr const char* kNPCFunctionLayout = "20130603/Files/NPCFunction/UINPCFunction.ccbi";
    static constexpr const char* kGuideLayout = "20130603/Files/Guide/UIGuide.ccbi";
    // Tag of the colour effect on the guide layer.
    static constexpr int kGuideEffectTag = 99;

    // Auto-released; null when init fails.
    static UIMainLogic* create(UIMain_0316* layer);
    // Out of line: the windows it holds are only declared here.
    UIMainLogic();
    // Removes its listeners, destroys the window registry and the quest
    // listeners, releases the feature logics and then its own windows.
    ~UIMainLogic() override;
    // Stores the layout (a null layout or a second call writes the "init"
    // check line first), then fills the quick-button list, builds the main
    // layer's labels, hides function buttons 4 to 6, shows the dungeon layer,
    // makes the shared two-button box and the pending-ids array. True.
    virtual bool init(UIMain_0316* layer);
    // The scene-name label and its sprite; the number animation; the far-away
    // marks of the team hidden.
    void initMainLayer();
    // Records the quick-button positions and lists the ten quick buttons in
    // layout order.
    void addQuickButton();
    const std::vector<CCSpriteButton*>& getQuickButtons() const { return m_vecQuickButton; }

    // The game scene the skill buttons report to; null until the scene sets it.
    engine::Node* getGameScene() const { return m_pGameScene; }
    // Clears what the player's data left in the HUD (a return to login).
    void resetAllUI();
    // Resets the auto-run and the guide, the feature logics through their
    // rows' reset hooks, and the task track. The bag and warehouse pages
    // reset with their windows.
    virtual void OnReset();
    // Removes every tip icon and pending tip. The mount logic cleans up through
    // its logic row's reset and close hooks.
    void cleanUI();
    // Hides the target head and the social buttons.
    void releaseUI();
    // The end of the quick layer's opening slide: the left layer closes at
    // once and both sliding groups go back to their open places.
    void lockLayer();
    // Called by the HUD layer; nothing on entering. Leaving runs the guide's
    // exit unless the guide is off.
    virtual void onEnter() {}
    virtual void onExit();
    virtual void initUI() {}
    virtual void initUISet() {}
    // The HUD layer's touch sets; the HUD acts on its buttons' callbacks instead.
    virtual void ccTouchesBegan(engine::TouchSet* /*touches*/, engine::Event* /*event*/) {}
    virtual void ccTouchesMoved(engine::TouchSet* /*touches*/, engine::Event* /*event*/) {}
    virtual void ccTouchesEnded(engine::TouchSet* /*touches*/, engine::Event* /*event*/) {}
    // The HUD layout's buttons (the layer forwards each press), each defined
    // by the HUD part that owns the button.
#define UIMAINLOGIC_DECLARE_BUTTON(Name, Selector, Collapses)                                                \
    virtual void onClickButtonCallBack_##Name(engine::Ref* sender, unsigned int event);
    UIMAIN_BUTTONS(UIMAINLOGIC_DECLARE_BUTTON)
#undef UIMAINLOGIC_DECLARE_BUTTON
    // Ids (integer objects) waiting for the next map load: event 478 appends,
    // a map load empties. Null until init.
    engine::Array* getPendingIds() const {
        return m_pPendingIds.get();
    }

    // The HUD layer that holds the controller.
    UIMain_0316* getUIMain() const {
        return m_pUIMain;
    }
    // The gray full-screen cover that covering windows put beneath themselves;
    // a hidden child of the HUD layer while no covering window is open (null
    // before initUILayerGray).
    engine::Node* getUILayerGray() const;

    // Builds the trade window when there is none: on the HUD layer, hidden.
    void createUITrade();
    // Removes the trade window from its parent and forgets it.
    void releaseUIBuyingbusiness();
    UIBuyingbusiness* getUIBuyingbusiness() const {
        return m_pUIBuyingbusiness.get();
    }

    // Buttons 11 and 12 follow the open-server and lucky-wheel switches and
    // the growth badge takes the number; the flag is not used.
    void isShowActivityPar(bool flag, int number);
    // The script-built activity window (retained), made by the main script.
    void setUIActivity(UIBaseLayer* window);
    // Calls the script's CreateUIActivity with the HUD layer; the window it
    // answers, shown, or null when the script has no such function, fails or
    // answers no window.
    UIBaseLayer* createActivityLayer();
    // Makes the window once (and loads its icon sheet), then shows and
    // centres it over its cover and lets the script refresh it.
    void initActivityLayer();
    // The script's recharge button of the activity window (for the guide); null without one.
    engine::Node* getActivityChongZhiBtn();
    UIBaseLayer* getUIActivity() const {
        return m_pUIActivity.get();
    }
    // Removes the activity window from its parent, releases and forgets it,
    // then unloads its sprite sheets.
    void releaseUIActivity();

#include "manager/ui/UIMainHosting.inc"

    // The item popup for a goods model's looked-up details (the answer, or
    // null): equipment beside the own worn piece, other goods as items.
    static void showGoodsLookUp(int goodsId, void* answer);
    // The quick-buy dialog, made on first use, opened with a purchase (see
    // UIBuying::showBuying) and stacked.
    void showBuying(int shopItemID, int goodsID, int price, int maxCount, int unused, int count,
                    bool yuanbao);
    // Redraws the dialog when it exists and is visible.
    void updateBuying();

    // The HUD's code-built parts, once: the target heads hidden, tip labels 7
    // and 8, the interface frame, the NPC dialog window, the dig-treasure
    // route hidden, the effect batch node, then the lazy window loader
    // (before any feature logic exists, so that its listeners run first) and
    // the feature logics. A second call does nothing.
    virtual void initInterfaceState();
    // The second set-up, once: the screen adaptation and default state, the
    // HUD's event subscription, the quest listeners, the guide and its layer.
    virtual void initOthers();

    // Fills the registry from its rows in slot order, each attached row's
    // creator once; a row not attached, or a creator that fails, leaves its
    // slot null. A second call does nothing.
    void initUILogic();
    void initUILogic(const std::vector<UILogicRow>& rows);
    // Releases each held logic once, in slot order, and empties its slot.
    void releaseUILogic();
    // Runs the reset, respectively close, hook of each row on its slot's
    // object when the object is of the row's class (the task log's reset
    // only while its window exists).
    void resetUILogics();
    void closeUILogics();
    // The object of a slot (a logic, or for slots 57 and 62 another
    // reference-counted object: check the class before a cast); null for an
    // empty slot or one outside the registry.
    engine::Ref* getUILogic(int type) const;
    // Puts an object (retained) in a slot; the slot's earlier object is released.
    void setUILogic(int type, engine::Ref* logic);
    // The recommended-guilds logic of slot 52; null while the slot holds none.
    UIFactionRecommendLogic* getFactionRecommendLogic() const;
    // The logic slot of a registry window; -1 with a report for an id outside the table.
    static int convertWindowIDToUILogicType(int windowId);

    // The HUD-owned windows made on their first event; each makes its window
    // once.
    virtual void initUIItemInfoNew();
    virtual void initUIDuel();
    virtual void initAttributeUi();
    virtual void initUIReborn2();
    virtual void initUIActivityCorvane();
    virtual void initUIUpdateBulletin();

    // Collapses the HUD's sliding quick layer: its moves stop and it slides
    // back to its closed points.
    virtual void closeAction();
    // The tip whose three buttons the controller handles (retained).
    void setUITips07(UIBaseLayer* tip);
    UIBaseLayer* getUITips07() const {
        return m_pUITips07.get();
    }
    // Above level 9 the realm window opens (event 281), else a notice says
    // why not; then the tip hides.
    virtual void onClickButtonCallBack_Tips07Btn1(engine::Ref* sender, unsigned int event);
    // Raises event 318 when the skill logic exists; then the tip hides.
    virtual void onClickButtonCallBack_Tips07Btn2(engine::Ref* sender, unsigned int event);
    virtual void onClickButtonCallBack_Tips07CloseBtn(engine::Ref* sender, unsigned int event);

    // Loads the out-of-drug prompt once into the HUD layer, hidden, with its
    // logic; later calls change nothing.
    void initUITips3();
    UIBaseLayer* getUITips3() const;
    // The prompt binds its own logic when the hosted-window table makes it.
    static void bindUITips3(UIMainLogic& hud, UIBaseLayer& window);
    void openLeftLayer_guide();
    // Shows another player's attribute sheet: keeps it (retained) as the one
    // shown, makes the view window when the HUD has none and fills it.
    void updataOtherAttribute(OtherNetData* record);
    OtherNetData* getOtherAttribute() const {
        return m_pOtherAttribute.get();
    }
    // The map window's logic; null while the map window is not hosted. Not
    // retained. One set by hand (tests) comes first.
    UIMapLogic* getUIMapLogic() const;
    void setUIMapLogic(UIMapLogic* logic) {
        m_pUIMapLogic = logic;
    }
    // ---- World-map transport ----
    // When the map window is hosted, its logic refreshes the transport popup
    // from the map-transport record.
    void showMapTransport();
    // ---- End of world-map transport ----

    // Event dispatch, back key and connection prompts.
    // Subscribes onEvent to the HUD's callback events, in the dispatch
    // table's order; the last one carries a zeroed registration payload.
    virtual void registerEvent();
    // Removes the subscriptions of the events other windows take over.
    void cancelEvent();
    // Runs the dispatch table's case of the event; an id without a case
    // writes the "onEvent" check line and keeps its registration.
    int onEvent(Events::EventInfo& info);
    // The back key: the platform's own exit dialog on the channels that have
    // one, the quit box otherwise.
    virtual void keyBackClicked();
    // Loads the quit box on first use, then shows it when hidden and hides it when shown.
    void quit();
    UIBaseLayer* getUIQuitTips() const {
        return m_pUIQuitTips.get();
    }
    // Timed forms: each unschedules itself, then asks whether to log in again.
    void onUNBuyNeetLogin(float dt);
    void onUNBuyNeetLogin2(float dt);
    void onUNBuyNeetLogin3(float dt);
    // The boxes' buttons: back to the login scene when the game scene is known.
    void onUNBuyNeetLogin(engine::Ref* sender);
    void oncallbackHandler_connectNetwork(engine::Ref* sender);
    void oncallbackHandler_BreakGame(engine::Ref* sender);
    // The retry of the network error box.
    void ConnectNetWork(engine::Ref* sender = nullptr);
    // Asks whether to switch the display mode; confirming stores the choice.
    void setHDPrompt(bool flag);
    void setHDSuccess(engine::Ref* sender);
    // The map-resource question: an integer object with the target scene id
    // downloads (0.5 s later), 0 ends the application.
    void downLoadAssetsHandler(engine::Ref* sender);
    void downLoadAssets(engine::Ref* sender);
    // A one-shot listener that only ends its registration.
    int resetPlayerAndMonster(Events::EventInfo& info);
    // The play time the HUD counts up (event 330), in seconds.
    float getCumulativeTime() const {
        return static_cast<float>(m_dCumulativeTime);
    }

    // Provisional: operations of the HUD's other parts that the dispatch
    // calls; each does nothing (a getter answers none) until its part lands.
    engine::Node* getUIMainMember(const std::string& name) const;
    void setUIMainMember(const std::string& name, engine::Node* node);
    bool getInterfaceShield() const {
        return m_bInterfaceShield;
    }
    bool getIsShowUI() const {
        return m_bHudShown;
    }
    // The war result popup, made once and placed, filled with the winner, the two numbers and the countdown.
    void showFactionWarEnd(const std::string& text, int result, int rank, int reward);
    // Removes the result popup and forgets it.
    void showUIFactionWarResult_null();
    void showHuSong(int v1, int v2, int v3, int v4, int v5, int v6, int v7);
    virtual void setUIButtionShowOrHide(int button, bool show);
    void refreshXinshouLiBaoEffect(int itemId, int value, int show);
    void updateTipIcon();
    void updateAutoFindTaskTarget(int taskId, int target, int count);
    void updateTaskTrack(int taskId);
    void initTips07();
    void initWait();
    void showWait();
    void hideWait();
    void refreshUITeam();
    void chengZhangPrompt(Events::EventInfo& info);
    void showUINPCFunctionJJC();
    // Without data: opens the duel window (read once, hidden) and asks for
    // the duel state; with a TeamServerDuelData: fills and shows it.
    void showUITeamServerDuel(void* data = nullptr);
    // A purchase reply: reaches the duel controller while the window exists.
    void refreshUITeamServerDuelAdd(int challenges, int price);
    void openLeftLayer();
    void createUIInstance();
    void refreshActivityRewardNum();
    void refreshCumulativeTime(float dt);
    void sendUIRecharge();
    void openUISit();
    void closeUISit();
    void showDDDXDescribe();
    void guideGamePlayRIChang();
    void guideGamePlayRIBOSS();
    void guideGamePlayBIZUO();
    void guideGamePlayBIZUO_right1();
    void onChangeGamePlayLayer4();
    void guideCloseGamePlay();
    void guideEnterJingjichang();
    // Opens the ranking window with a fresh controller; nothing while one is open.
    void showRanking();
    // Puts the ranked player's details popup on the stack and shows it.
    void showRankInfo();
    // Lets the ranking controller go (its window closed).
    void releaseRankLogic();
    // A board reply (events 370 to 379, the record in `record`) or a ranked
    // player's details (380) for the open ranking window; nothing when closed.
    void updateRankBoard(int eventId, const void* record);
    void updateRankInfo(const void* record);
    // The ranking controller while its window is open, or null.
    UIRankLogic* getRankLogic() const;
    // The marriage and couples' jade-shop controllers: made on first request
    // and kept; the existing ones, or null, without making them.
    UIMarriageLogic* getUIMarriageLogic();
    UIMarriageLogic* getExistingUIMarriageLogic() const;
    UIJadeShopLogic* getUIJadeShopLogic();
    UIJadeShopLogic* getExistingUIJadeShopLogic() const;
    // The guild banner controller, the same way.
    UIFactionBannerLogic* getUIFactionBannerLogic();
    UIFactionBannerLogic* getExistingUIFactionBannerLogic() const;
    // The wealth-of-heaven controller, made on first use; init runs on every use.
    UIWealthofHeavenLogic* getUIWealthofHeavenLogic();
    UIWealthofHeavenLogic* getExistingUIWealthofHeavenLogic() const;
    // Both let go, their windows released first.
    void releaseHeldLogics();
    void guideAttackOthergPlayer();
    void openUIAssistatBtn();
    void startEmailAnimation();
    void refreshFirstRechargeBtn();
    void sendOpenUIUpdateBulletin();
    void refreshVIPBtn(int level);
    void showFirstTask();
    void showCountdownReward();
    void closeStopActionHandler();
    void InitRiseOrderEntry();

    // The set-up steps of other HUD parts. Provisional: each does nothing
    // until the HUD part that owns it fills it in.
    virtual void initUILayerGray();
    virtual void recordPosition();
    virtual void initUI_Num_ani();
    virtual void initSpriteState();
    virtual void setAdaptAllPhone();
    virtual void defautState(bool open);
    virtual void initState();
    // The map window is made with the HUD: the walking hooks reach it from the start.
    virtual void initUIWorldMap() {
        initMap();
    }
    virtual void initBottomExpBar();
    virtual void closeChat();
    virtual void unRestState(bool rest);
    virtual void closeActinCloseLeftLayer();

    // What the set-up built (null before it, or when its part failed).
    engine::LabelTTF* getSceneNameLabel() const {
        return m_pSceneNameLabel.get();
    }
    engine::Sprite* getSceneNameSprite() const {
        return m_pSceneNameSprite.get();
    }
    engine::LabelTTF* getTipLabel7Node() const {
        return m_pTipLabel7.get();
    }
    engine::LabelTTF* getTipLabel8Node() const {
        return m_pTipLabel8.get();
    }
    engine::Sprite* getInterfaceFrame() const {
        return m_pInterfaceFrame.get();
    }
    engine::ParticleBatchNode* getParticleBatchNode() const {
        return m_pParticleBatchNode.get();
    }
    // The NPC dialog window: the map links hide it and look whether it is shown.
    UIBaseLayer* getUINPCFunction() const {
        return m_pUINPCFunction.get();
    }
    // Puts another dialog window in the loaded one's place (a HUD whose package has none).
    void setUINPCFunction(UIBaseLayer* dialog) {
        m_pUINPCFunction = dialog;
    }
    engine::Node* getUIGuideLayer() const {
        return m_pUIGuideLayer.get();
    }

protected:
    // The data model of the HUD's own state; the windows the HUD hosts are
    // added with the parts that build them.
    int m_nChangeLine = 0;
    bool m_bTargetHeadShown = false;
    bool m_bMonsterHeadShown = false;
    std::string m_strSceneName;
    int m_nMaskLevel = 100;
    engine::Point m_ptSkillCenter[5];
    int m_nSkillCD = 0;
    bool m_bSkillJump[5] = {true, false, false, false, false};
    float m_fPlayTime = 0;
    float m_fLeftLayerSlide = kLeftLayerSlide;
    // The open places of the sliding groups, recorded by the HUD states.
    engine::Point m_ptQuickLayerOpen;
    engine::Point m_ptZhengchangLayerOpen;
    engine::Point m_ptQuickLayerClosed;
    engine::Point m_ptZhengchangLayerClosed;
    int m_nCountdownKind = -1;
    engine::Point m_ptAdaptOffset;
    engine::Point m_ptFrameRatio;
    int m_nInstanceTime = 0;
    int m_nInstanceTimeMax = 0;
    bool m_bInstanceHudShown = true;
    int m_nLineState = 1;
    engine::Point m_ptQuickButton;
    engine::Point m_ptDazuoButton;
    int m_nQuickButtonAnimation = 0;
    std::vector<std::string> m_vecNoticeQueue;
    std::vector<std::string> m_vecNoticeQueue2;
    bool m_bInterfaceShield = true;
    bool m_bHudShown = true;

private:
    friend struct UIMainEventCases;
    friend struct HostedWindowSlots;
    // The hosted windows, one pointer per row of hostedWindowTable (retained
    // for the rows that retain); cleared when a window is destroyed.
    std::vector<engine::Node*> m_vecHosted;
    bool m_bHostedLive = false;
    std::array<int, 3> m_arrResolveNum = {0, 0, 0};
    int m_nSkillExchangeRequests = 0;
    bool m_bLookMyEquip = false;
    engine::RefPtr<GoodsItem> m_pShownItem;
    engine::RefPtr<EquipDynamicInfo> m_pLookedUpEquip;
    engine::RefPtr<EquipDynamicInfo> m_pLookedUpMyEquip;
    // The equipment window of the own worn piece (the looked-at one is the hosted row).
    engine::RefPtr<UIInfoEquips01> m_pMyUIInfoEquip;
    // The enter-scene, ranking and payment rules of the dispatch.
    void onEnterScene(const Events::EVENTPARAM& param);
    void onPaymentOrder(const Events::EVENTPARAM& param);
    // The one-shot answers of an equipment look-up.
    int onEquipLook(Events::EventInfo& info);
    int onEquipLookMy(Events::EventInfo& info);
    // Event 330: the play time and its timer label.
    void showCumulativeTime(int seconds);

    double m_dCumulativeTime = 0;
    engine::RefPtr<UIBaseLayer> m_pUIQuitTips;
    // Provisional: the layout's bound members.
    std::map<std::string, engine::RefPtr<engine::Node>> m_mapUIMainMembers;

    UIMapLogic* m_pUIMapLogic = nullptr;
    engine::RefPtr<OtherNetData> m_pOtherAttribute;
    // The layer owns the controller, so it is not retained here.
    UIMain_0316* m_pUIMain = nullptr;
    engine::Node* m_pGameScene = nullptr;
    void (engine::Ref::*m_pSkillSelector)(engine::Ref* object) = nullptr;
    // Layout members, not retained (the layer keeps them).
    std::vector<CCSpriteButton*> m_vecQuickButton;
    engine::RefPtr<engine::Array> m_pPendingIds;
    engine::RefPtr<engine::LabelTTF> m_pSceneNameLabel;
    engine::RefPtr<engine::Sprite> m_pSceneNameSprite;
    engine::RefPtr<engine::LabelTTF> m_pTipLabel7;
    engine::RefPtr<engine::LabelTTF> m_pTipLabel8;
    engine::RefPtr<engine::Sprite> m_pInterfaceFrame;
    engine::RefPtr<engine::ParticleBatchNode> m_pParticleBatchNode;
    engine::RefPtr<UIBaseLayer> m_pUINPCFunction;
    engine::RefPtr<engine::Node> m_pUIGuideLayer;
    bool m_bOthers = false;
    engine::RefPtr<UIBuyingbusiness> m_pUIBuyingbusiness;
    // The ranking controller, held as a plain reference (its class is only declared here).
    engine::RefPtr<engine::Ref> m_pRankLogic;
    engine::RefPtr<engine::Ref> m_pUIMarriageLogic;
    engine::RefPtr<engine::Ref> m_pUIJadeShopLogic;
    engine::RefPtr<engine::Ref> m_pUIFactionBannerLogic;
    engine::RefPtr<engine::Ref> m_pUIWealthofHeavenLogic;
    engine::RefPtr<UIBaseLayer> m_pUIActivity;
    engine::RefPtr<UILayerGray> m_pUILayerGray;
    engine::RefPtr<engine::Ref> m_arrUILogic[kUILogicCount];
    // The rows initUILogic filled the slots from, for the hooks.
    std::vector<UILogicRow> m_vecUILogicRows;
    bool m_bUILogicFilled = false;
    bool m_bInterfaceState = false;
    engine::RefPtr<UIBaseLayer> m_pUITips07;

public:
    // Called by the game scene; filled by the HUD's own work.
    // The scene's hooks for the skill buttons and the world-map button.
    using SceneCallback = void (engine::Ref::*)(engine::Ref* object);
    virtual void setSelectorSkill(engine::Ref* target, SceneCallback callback);
    virtual void setSelectorWorldMap(engine::Ref* target, SceneCallback callback);
    virtual void refreshUIForUIMain();
    virtual void setIsInstanceUI(int instanceKind);
    virtual void setTopStateBarPlayerPosition(int x, int y);
    virtual void hideUIDuelTips();
    virtual void showJingJiChangCutDown();
    virtual void showSenceName();
    // Counts every tip icon's remaining time down by one second.
    virtual void updateTipIconTimer();
    // The game pad's per-frame poll (one channel only).
    virtual void ShouBingGame(float dt);
    virtual void resetQuickButtonPosition();
    virtual void updateDrop();
    virtual void updateWeapon();
    virtual void updateAchieve();
    virtual void updateTopState();
    virtual void closeAllAniAndParticle();
    virtual void initUIFunctionAnimtion_NULL();
    // The character window's refreshes: with the window visible its page
    // 0; with the window attached, that and the guide's arrow.
    virtual void refreshUIAttribute();
    virtual void refreshUIAttributeWithNet();
    // The character window made when missing, shown and prepared.
    virtual void onClickPlayerInfoButton();
    // The treasure answers for the character window's treasure page, each
    // only while that window is visible: the list reopens the page, the
    // values and the battle state of treasure `id` redraw their parts.
    virtual void updateCimeliaList();
    virtual void updateCimeliaInfo(int id);
    virtual void refreshUIAttribute07(int id);
    // The artifact window's logic, made on first use with the window its
    // hosting row makes.
    UIArtifactLogic* getUIArtifactLogic();
    // The artifact row's set-up: the logic made with the window and held.
    static void bindUIArtifact(UIMainLogic& hud, UIBaseLayer& window);
    // The artifact window released, and its logic with it.
    void releaseUIArtifact();
    // Redraws the mount window when it exists.
    virtual void refreshHorseUI();
    // The mount window made once (the hosting row's set-up).
    void createUIHorse();
    // The strengthening data, for the mount window's controller while the
    // window is attached; null when the server had none.
    virtual void refreshHorseStrengthJJ(NetHorseJJData* data);
    virtual void refreshHorseStrengthTS(NetHorseTSData* data);
    // The stable window's refresh of a mount kind; nothing shows the stable.
    virtual void refreshUIStoreHouseHorse(int kind);
    // The stable window's set-up hook (its window is made by the hosting
    // operation createUIStorehouseHorse, which nothing calls); it does nothing.
    virtual void initUIStorehouseHorse();
    // A stabled mount's look-up answer.
    virtual void showHorseData(NetHorseData* data);
    virtual void refreshPlayerHead();
    // The automatic-fighting button of the HUD layout; null until the layout binds it.
    virtual engine::Node* getLXGJbutton() const;
    // Starts the cool-down of the skill-bar slot holding the skill; the skill
    // asked for last stays readable (-1 before any).
    virtual void isCD(int skillId);
    int getLastCoolDownSkill() const {
        return m_nLastCoolDownSkill;
    }
    int m_nLastCoolDownSkill = -1;
    // Seconds the HUD has run, advanced by the game scene's accumulated pass.
    float m_fRunningTime = 0;
    // Called by the game scene's figures and targets.
    // The main attack button's mode (-1 select, 1 attack, 2 talk, 3 look; 3
    // is ignored): its tag and captions.
    void refreshKillFuctionmain(int mode);
    int getKillFunction() const {
        return m_nKillFunction;
    }
    // Whether a target head (player or monster) shows, and whether it is the
    // player/NPC head.
    bool getTargetVisible() const {
        return m_bTargetHeadShown || m_bMonsterHeadShown;
    }
    bool getTargetHeadWithStamina() const {
        return m_bTargetHeadShown;
    }
    // The direction pad: started at a world point ((0, 0) rests it), its
    // knob moved, the touch cancelled or ended there. The point of the last
    // setDirPosition stays readable.
    void setDirPosition(const engine::Point& point);
    const engine::Point& getDirPosition() const {
        return m_dirPosition;
    }
    void setDirMoved(const engine::Point& point);
    void setDirCaled(const engine::Point& point);
    void setDirEnded(const engine::Point& point);
    // Closes the quick layer and the main windows when the layer is open,
    // then the main-button reward tips.
    void closeQuickFunction();

private:
    int m_nKillFunction = -1;
    engine::Point m_dirPosition;
    // Operations other parts of the game call on the HUD follow.

public:
    // ---- The HUD's action controls: quick and skill buttons, the direction
    // pad, the main attack button and weapon prompt, the PK chooser, and the
    // function menu and quick layer ----
    static constexpr int kSkillSlots = 5;
    static constexpr int kLeftOpenTag = 10240;
    static constexpr int kLeftCloseTag = 5120;
    static constexpr int kQuickOpenTag = 1024;
    static constexpr int kQuickCloseTag = 512;
    static constexpr int kPKCloseTag = 0x504B;
    static constexpr int kJumpMarkTag = 0x4A4D;
    static constexpr int kSkillCDTag = 0x4344;
    static constexpr const char* kRealmTipsRow = "UIRealmTips01";

    // Quick and skill buttons.
    void onClickSkillButton();
    void onClickHorseButton(engine::Ref* sender, unsigned int event);
    void onClickJumpBtn();
    // Fills the five slots from the list (retained) and makes the wanted
    // skill, when the list has it, the default one.
    void initSkillPotion(engine::Array* skills, int wantedSkill);
    // The text object holds a slot index "0" to "4".
    void cdCallback(engine::Ref* slotText);
    bool getSkillAvailable() const;
    bool isSlotAvailable(int slot) const;
    void setCD(int skillId);
    void setCDAction();
    void changeSkill(bool forward);
    void setJumpButtion();
    void seJumpDouble(bool possible);
    engine::Array* getSkillList() const {
        return m_pSkillList.get();
    }
    int getCurrentSlot() const {
        return m_nCurrentSlot;
    }
    float getCurrentCDTime() const {
        return m_fCurrentCDTime;
    }
    // The layout's skill button of a slot (null outside 0 to 4).
    CCSpriteButton* getSkillButton(int slot) const;
    // The meditation panel and the double meditation.
    void initUISit();
    UIBaseLayer* getUISit() const;
    // The meditation partner chooser, made for the caller (null when it does not load).
    UIBaseLayer* createUIRealmSearchPlayer();
    void onConfirmDoubleTrain(engine::Ref* playerId);
    void doubleSitInterruptTouch(engine::Ref* object);

    // The direction pad.
    void initDirButton();
    void setDirButtonAlpha(bool on);
    void setMovedDirCallBack(engine::Ref* knob);
    void setTouchDirCallBack(engine::Ref* knob);
    engine::Sprite* getDirFrame() const {
        return m_pInterfaceFrame.get();
    }
    UIDirButton* getDirButton() const {
        return m_pDirButton.get();
    }

    // The main attack button and the weapon prompt.
    void select_KillFuctionmain();
    void attack_KillFuctionmain();
    void speakNPC_KillFuctionmain();
    static bool IsCanSelectFlag(BaseSprite* sprite, int guildId);
    bool isAttack() const;
    void compareWeapon(int bagPosition, int colour);
    void autoSetWeapon(engine::Node* node);
    void autoSetWeaponNonuse(engine::Node* node);
    void runSoulAction(engine::Node* entity);
    int getWeaponPosition() const {
        return m_nWeaponPosition;
    }
    int getWeaponItemId() const {
        return m_nWeaponItemId;
    }

    // The PK chooser.
    void onClickButtonCallBack_onclickheping(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_onclickzudui(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_onclickbanghui(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_onclickquanti(engine::Ref* sender, unsigned int event);
    void SetPKVisible();
    void setPKMode(int mode);

    // The function menu and the quick layer.
    void closeLefteLayer();
    void openLeftLayerCallBack();
    void closeLeftLayerCallBack();
    void openAction(bool withoutCover);
    void closeActionCallBack();
    void activeLayer();
    void resetQuickLayer();
    void hideQuickButton(CCSpriteButton* button, int index);
    void showQuickButton(CCSpriteButton* button, int index);
    void actionShowQucikButton(CCSpriteButton* button, int index, float duration);
    void showSkillQuickButton();
    void hideHorseButton();
    void hideBangpaiButton();
    void actionShowHorseButton(float duration);
    void horseBugCallBack();
    void setTopButtonVisible(bool visible);
    engine::Point getCentrePoint() const;
    engine::Point getQuickLayerHeightPoint() const;
    engine::Point getHeadPoint() const;
    // Whether the chat strip shows when the quick layer closes.
    bool m_bChatStripShown = true;
    // The weapon check's pass counter, one for the process.
    static int s_nWeaponPass;

protected:
    // The open and closed points of the sliding groups this block slides
    // beyond those above, recorded by the HUD's default state.
    engine::Point m_ptLeftLayerOpen;
    engine::Point m_ptLeftLayerClosed;
    engine::Point m_ptTopTipsOpen;
    engine::Point m_ptTopTipsClosed;
    engine::Point m_ptHeadLayerOpen;
    engine::Point m_ptHeadLayerClosed;
    // The jump mark's rest point.
    engine::Point m_ptJumpMarkRest;
    // The five cooldown bars and the active-skill marker, made by the HUD's set-up.
    engine::RefPtr<engine::Node> m_pSkillCDBar[kSkillSlots];
    engine::RefPtr<engine::Sprite> m_pSkillMarker;

private:
    engine::Node* gameSceneNode() const;
    MyPlayer* controlsOwnPlayer() const;
    // The own player's guild from its record; -1 without one.
    static int ownGuildId(const MyPlayer* own);
    void pressSkillSlot(int slot);
    void setPKRowsSelected(int mode);
    bool runsAction(engine::Node* node, int tag) const;
    void slide(engine::Node* node, const engine::Point& to, engine::FiniteTimeAction* then, int tag);

    engine::RefPtr<engine::Array> m_pSkillList;
    bool m_bSlotAvailable[kSkillSlots] = {true, true, true, true, true};
    int m_nCurrentSlot = 0;
    float m_fCurrentCDTime = 0;
    engine::RefPtr<UIDirButton> m_pDirButton;
    int m_nWeaponPosition = -1;
    int m_nWeaponItemId = 0;
    int m_nSoulSide = 1;
    int m_nLastQuickIndex = 0;

public:
    // Team rows, task track, tip icons, drop notices, dungeon and arena displays.
    // Selects the member of team row 1 to 3 (the n-th other member) as target
    // when it stands near.
    void showTeamPlayer(int row);
    // The member team row 1 to 3 selects: null without one or while it is far away.
    TeamItem* teamRowMember(int row) const;
    // The health bar's percent of team row 1 to 3, as the last refresh set it.
    int getTeamBarPercent(int row) const;
    // True when task a goes before task b in the track: smaller quest type,
    // then smaller acceptance level, then smaller id.
    static bool compTaskTrackListTypeAscending(int a, int b);
    // The icon id updateAutoFindTaskTarget found last.
    int getAutoFindTaskIcon() const {
        return m_nAutoFindTaskIcon;
    }
    // Visibility of the whole task and team area.
    void setTaskAndTeamShow(bool show);
    void openTaskDialog();
    // A reward icon flies off the HUD; the callback removes a flown node.
    void npcTaskRewardAnimation(engine::Sprite* sprite);
    void npcTaskRewardAnimationCallBack(engine::Node* node);
    // The icon node of that tag in the tip-icon node, or null.
    engine::Node* getTipIcon(int tag);
    bool removeTipIcon(engine::Node* button);
    void removeAllTipIcon();
    void updateTipIconTagByType(int kind);
    void closeTipIcon(engine::Node* button);
    void onClickTipIcon(engine::Ref* sender, unsigned int event);
    // The drop-notice logic, made on first use (the first drops to show).
    UIDropLogic* getUIDropLogic();
    // The rise-order and the assistant logics: made on first use and kept
    // for the controller's life; init runs on every call.
    UIRiseOrderLogic* getUIRiseOrderLogic();
    // The rise-order logic when it was made; null otherwise (makes nothing).
    UIRiseOrderLogic* getExistingUIRiseOrderLogic() const;
    UIAssistantLogic* getUIAssistantLogic();
    // Made on first use with its window loaded hidden; kept until the HUD goes.
    UITimeActivityLogic* getUITimeActivityLogic();
    // The open-server activity and the open-server notice: made on first use
    // with their windows loaded hidden; kept until the HUD goes.
    UIOpenServerActivityLogic* getUIOpenServerActivityLogic();
    UIOSNLogic* getUIOSNLogic();
    // Both logics, when made, release their windows.
    void releaseHelperLogics();
    // Dungeon count panel and timer.
    void initFubenUI(int instanceKind);
    void refreshInstanceTime();
    void refreshInstancTime(int elapsed, int count);
    void refreshInstancBoshu(int wave, int value);
    void refreshDDDX(int count, int remaining);
    void updateMyMaxNum(int number);
    void updateMaxNum(int number);
    void showInstanceCutDown();
    void sendInstanceSingle();
    void showInstanceReward(int first, int second);
    void instanceRandomReward(int first, int second);
    void showInstanceFail();
    void sendInstanceFail(engine::Ref* sender = nullptr);
    void hideJingJiChangCutDown();
    void sendBackMainCity();
    void showJJCResult(bool win, int a, int b, int c, int d, int itemId, const std::string& text, int rank);
    // The dungeon and arena windows beyond their make-once operations above.
    UIBaseLayer* getUIInstanceNew();
    void hideUIInstance();
    void initUINPCFunctionJJC();
    void showUINPCFunctionInstance();
    void hideUIDDDXDescribe();
    void hideUITeamServerDuel();
    void initUIFunctionAnimtion();
    // The checkpoint dialogue: made when missing, then shows the
    // checkpoint's pages; nothing while its class is not attached.
    void showAnalogyAnimation(int step);
    // Stops the dialogue's automatic confirmation (the sequence is skipped).
    void sotpAnalogyConfirm();
    void onClickZhenmotaEnter(engine::Ref* sender = nullptr);
    void onClickFactionMijingEnter(engine::Ref* sender = nullptr);
    void onClickFactionWarEnter(engine::Ref* sender = nullptr);
    bool isInstanceTimerStopped() const {
        return m_bInstanceTimerStopped;
    }
    engine::Node* getNumAni() const {
        return m_pNumAni.get();
    }

private:
    // Reads a member of the count panel by name; null without the panel or the member.
    engine::Node* instanceCountMember(const char* name) const;
    void setInstanceCountText(const char* name, const std::string& text) const;
    void startCutDown(void (UIMainLogic::*followUp)());
    void onCutDownEnd();
    int m_arrTeamBarPercent[3] = {0, 0, 0};
    int m_nAutoFindTaskIcon = 0;
    // Held as its base: the logic is only declared here.
    engine::RefPtr<UIBaseLogic> m_pUIDropLogic;
    engine::RefPtr<UIBaseLogic> m_pUIArtifactLogic;
    engine::RefPtr<UIBaseLogic> m_pUIRiseOrderLogic;
    engine::RefPtr<UIBaseLogic> m_pUIAssistantLogic;
    engine::RefPtr<UIBaseLogic> m_pUITimeActivityLogic;
    engine::RefPtr<UIBaseLogic> m_pUIOpenServerActivityLogic;
    engine::RefPtr<UIBaseLogic> m_pUIOSNLogic;
    int m_nDropCalls = 0;
    int m_nAchieveCalls = 0;
    int m_nInstanceElapsed = 0;
    int m_nInstanceTotal = 0;
    int m_nInstanceCount = 0;
    bool m_bInstanceTimerStopped = false;
    engine::RefPtr<engine::Node> m_pNumAni;
    engine::RefPtr<engine::Ref> m_pNumAniManager;
    int m_nCutDownCount = 0;
    engine::RefPtr<engine::Node> m_pCutDownCarrier;
    void (UIMainLogic::*m_pCutDownFollowUp)() = nullptr;

public:
    // ---- HUD states, heads and bars, chat strip and notices ----
    // Bar types addressed by getCCProgressTimer; kBarPot and after are unaddressed.
    enum BarType {
        kBarOwnHp = 1,
        kBarOwnMp = 2,
        kBarSkillLight = 3,
        kBarOwnZq = 4,
        kBarTargetHp = 5,
        kBarTargetMp = 6,
        kBarMonsterHp = 7,
        kBarTeam1 = 8,
        kBarTeam2 = 9,
        kBarTeam3 = 10,
        kBarPot = 11,
        kBarRestoreHp = 12,
        kBarRestoreMp = 13,
        kBarSlots = 14,
    };
    static constexpr int kChatClipTag = 103;
    static constexpr int kChatInnerTag = 104;
    static constexpr int kCoolDownMarkerTag = 233;
    static constexpr int kRestoreButtonFadeTag = 13410307;
    static constexpr int kRestoreHpFadeTag = 13410305;
    static constexpr int kRestoreMpFadeTag = 13410306;

    // The bar that replaces the sprite (same picture, full, z 10 in its
    // parent); null for a sprite without a parent. The layer is not used.
    engine::ProgressTimer* createCCProgressTimer(engine::Sprite* sprite, engine::Node* layer = nullptr);
    // Types 1 to 10; another type logs "NOT FOUND PROGRESS TYPE" and answers null.
    engine::ProgressTimer* getCCProgressTimer(int type) const;
    // Any slot of the bar table (the unaddressed ones too); null outside it.
    engine::ProgressTimer* getBarSlot(int slot) const;
    void setProgress(int type, float percent);
    void setPlayerData(int maximum, int current, int type);
    void setTargetData(int maximum, int current, int type);
    engine::ProgressTimer* getCoolDownBar(int index) const;
    engine::ProgressTimer* getBottomExpBar() const {
        return m_pBottomExpBar.get();
    }
    // The centre of cooldown view 0 to 4; the origin for any other index.
    engine::Point getSkillCenter(int index) const {
        return index >= 0 && index < 5 ? m_ptSkillCenter[index] : engine::Point();
    }
    // Both layout forms of showing: the HUD layer itself, or one node.
    void setIsClickAndVisible(bool visible, bool stack);
    void setIsClickAndVisible(engine::Node* node, bool visible, bool stack);
    const engine::Point& getAdaptOffset() const {
        return m_ptAdaptOffset;
    }
    // The open and closed places of the sliding groups.
    struct SlidePlaces {
        engine::Point leftOpen, leftClosed, topTipsOpen, topTipsClosed, headOpen, headLowered, skillPic;
    };
    const SlidePlaces& getSlidePlaces() const {
        return m_slides;
    }
    engine::Point getQuickLayerPlace(bool open) const {
        return open ? m_ptQuickLayerOpen : m_ptQuickLayerClosed;
    }
    engine::Point getZhengchangLayerPlace(bool open) const {
        return open ? m_ptZhengchangLayerOpen : m_ptZhengchangLayerClosed;
    }
    engine::Array* getTopTipsNums() const {
        return m_pTopTipsNums.get();
    }
    // The clipping layer of notice strip 0 or 1 (null before the default state).
    engine::Node* getSystemNoticeClip(int which) const;
    // Applies the interface-shown flag to the second shield button and the strips it covers.
    void refreshUI_();
    engine::Scale9Sprite* getFullScreenMask() const {
        return m_pFullScreenMask.get();
    }
    // The warning frame the mask shows last ("" before any).
    const std::string& getMaskFrame() const {
        return m_strMaskFrame;
    }
    int getMaskLevel() const {
        return m_nMaskLevel;
    }
    bool getInterfaceShown() const {
        return m_bHudShown;
    }
    bool getOthersShown() const {
        return m_bInterfaceShield;
    }
    // Event 417 (shown unless the social buttons cover it) and 418 (hidden).
    void refreshRewardLayer(bool shown);

    // Heads and bars.
    void setPlayerName(const std::string& name);
    void setPlayerGrade(int grade);
    void setPlayerAvatar(int headId);
    void refreshPlayerHeadData(BaseSprite* player);
    void setTagtetName(const std::string& name);
    void setTagtetGrade(int grade);
    void setTagtetAvatar(int iconId);
    void setTargetEffectName(const std::string& text);
    void setMonsterName(const std::string& name);
    void setMonsterGrade(int grade);
    void setMonsterAvatar(int iconId);
    void setMonsterEffectName(const std::string& text);
    void setMonsterNameColour(const engine::Colour3B& colour);
    void refreshTagtetHead_TILI(BaseSprite* target);
    void refreshTagtetHead_NO_TILI(BaseSprite* target);
    void refreshTagtetHeadData(BaseSprite* target);
    void setTargetVisible(bool visible);
    void setUITargetHeadLayerVisible(bool visible);
    void setUIMonsterHeadLayerVisible(bool visible);
    void refreshTagtetDuXiang(bool shown);
    void flashMP(bool flash);
    void flashPP(bool flash);
    void updateUImainRestoreHP(int supply, int mode);
    void updateUImainRestoreMP(int supply, int mode);
    void updateRestoreFadeAni(int hpSupply, int mpSupply);
    // The HP (type 0) or MP (any other type) restoration bar; the supply arrival lands on it.
    engine::ProgressTimer* getRestorationNode(int type) const;
    void updateRestoreInterval(engine::Node* bar, engine::Ref* step);
    void refreshBottomExpBar();
    void setShenTong(int value);
    void setShenTong(ShenTongData* record);
    void setMapName();
    void refreshUIForStatus(int code);
    void setCountDown(int seconds);
    void refreshLianzhanBuff();
    void playerinfolayer1CallBack();
    const std::string& getSceneName() const {
        return m_strSceneName;
    }
    const engine::Point& getRecordedPlayerPosition() const {
        return m_ptTopStatePlayer;
    }

    // Chat strip and notices.
    void saveChatData(Events::EVENTPARAM* data);
    void receiveChatInfo(int vip, int channel, int roleId, int headId, const std::string& roleName,
                         const std::string& text, int targetId, const std::string& targetName, int school,
                         int level);
    void setChat();
    void setChatLabel(engine::Node* layer, engine::LabelTTF* reference);
    void setChatBtnAnimation(bool start);
    UIBaseLayer* createUIChat();
    void initUIChat();
    void showUIChat();
    void releaseUIChat();
    void selectChatItem(int a, int b, int c, int d, int e);
    void setTipLabel5(const std::string& text, const engine::Colour3B& colour);
    void setSpecialNotification(const std::string& text, const engine::Colour3B& colour);
    void setTipLabel7(const std::string& text);
    void setTipLabel8(const std::string& text);
    void setTipLabelAction(engine::Node* label);
    void setTipLabelCallBack(engine::Node* node);
    void setSystemNotification(const std::string& text);
    void setSystemNotification2(const std::string& text);
    void showSystemNotification();
    void showSystemNotification2();
    void setSystemNotificationCallback();
    void setSystemNotificationCallback2();
    const std::vector<std::string>& getSystemNotifications() const {
        return m_vecNoticeQueue;
    }
    const std::vector<std::string>& getSystemNotifications2() const {
        return m_vecNoticeQueue2;
    }
    // The connection boxes by tip kind (kTip), the network error code deciding kind 2.
    void onShow_Tip(int tip, const std::string& text);
    void onShowTipHandler(engine::Ref* value);
    void TipsErrorHandler(engine::Ref* value);
    void setNetErrorCode(int code) {
        m_nNetErrorCode = code;
    }
    int getNetErrorCode() const {
        return m_nNetErrorCode;
    }
    UITips05* getUITips05() const;
    UITips1* getUITips1() const;
    // The kind whose box shows now; 0 once it is hidden.
    int getShownTip() const;
    void hideSenceName();
    void changeLine();
    void setLine();
    void addChangeLineTime(float dt) {
        m_fChangeLineTime += dt;
    }
    void refreshShieldBtn();
    void setSocialLayerVisible(bool visible);
    void showBuffAndOthers();
    void lookOtherMsg();
    void onClickSamllMap();
    void requestTradeHandler(int requesterId, const std::string& text);
    void requestTradeConfirmHandler(engine::Ref* requester);
    void requestTradeCancelHandler(engine::Ref* requester);
    void showUIDuelTips();
    // The duel result box's button.
    void onClickButtonCallBack_DuelTipsBtn(engine::Ref* sender, unsigned int event);

private:
    engine::RefPtr<engine::ProgressTimer> m_arrBars[kBarSlots];
    engine::RefPtr<engine::ProgressTimer> m_arrCoolDown[5];
    engine::RefPtr<engine::ProgressTimer> m_pBottomExpBar;
    engine::RefPtr<engine::Scale9Sprite> m_pFullScreenMask;
    std::string m_strMaskFrame;
    engine::RefPtr<engine::Array> m_pTopTipsNums;
    engine::RefPtr<engine::Node> m_arrNoticeClip[2];
    // Children of the HUD layer, not retained: the boxes keep the controller
    // as their callbacks' target.
    UITips05* m_pUITips05 = nullptr;
    UITips1* m_pUITips1 = nullptr;
    SlidePlaces m_slides;
    engine::Point m_ptTopStatePlayer;
    int m_nNetErrorCode = 0;
    int m_nShownTip = kTipNone;
    float m_fChangeLineTime = 3.0f;
    bool m_bChangeLine = false;
    void showNotice(int which);
    void noticeDone(int which);
    void fillTargetHead(BaseSprite* target);

public:
    // ---- The corner's function buttons and badges, the online-reward
    // countdown, the play-time clock and the newbie gift prompt ----
    // The badges' presses (each badge forwards its button here).
    void onClickButtonCallBack_ActivityBtn(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_ActivityRewardBtn(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_TreeBtn(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_CorvaneIcon(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_PlayTipBtn(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_UIAssistantBtn01(engine::Ref* sender, unsigned int event);
    void onClickButtonCallBack_UIRiseOrderBtn01(engine::Ref* sender, unsigned int event);
    // The guide's entry to the demon pot: the badge's own press while it shows.
    void onClickButtonCallBack_RefiningmonsterpotBtn(engine::Ref* sender, unsigned int event);
    // The recommendation page of the platform.
    void showReMen();
    // Raises callback event 4 (the bag).
    void onClickPackageButton();
    void refreshTreeNum(int count);
    void refreshFactionZhuWeiBtn();
    // The cheering window, made when missing (guild ids, names and numbers as
    // three parallel arrays, and the option numbers).
    void showFactionUIZhuWei(int value1, engine::Array* factionIds, engine::Array* factionNames,
                             engine::Array* values, int value2, int value3, int value4);
    void closeUIAssistatBtn();
    // Both reward badges shown or hidden.
    void showRreardTips(bool show);
    // The auto-battle button goes to the back of its parent, hidden.
    void setLXGJbutton(bool flag);
    // The gift badge's place for the guide; the zero point without it.
    engine::Point getLiBaoPosition() const;

private:
    // Lays the three rows out again from the visible set.
    void relayoutFunctionButtons();
    // The play-time label's text and warning colour for t seconds; the
    // label, or null without one.
    engine::LabelTTF* showCumulativeTimeLabel(int seconds);

public:
    // ---- The team window's controller and the quest walk ----
    // The team window's controller, made on the first call and kept with the
    // HUD; prepared anew (init) on every call.
    TeamLogic* getUITeamLogic();
    // Whether the team controller was made (getUITeamLogic makes it).
    bool hasUITeamLogic() const {
        return static_cast<bool>(m_pUITeamLogic);
    }
    // Walks to the followed quest's first target; in a double sit the player
    // is asked first (text 3562) and the walk starts once the sit ends. No
    // layout button is bound to it.
    void onClickButtonCallBack_autofindtaskbtn(engine::Ref* sender, unsigned int event);

private:
    // Held as its base: the controller is only declared here.
    engine::RefPtr<UIBaseLogic> m_pUITeamLogic;
};
