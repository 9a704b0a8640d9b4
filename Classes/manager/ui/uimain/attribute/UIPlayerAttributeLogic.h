#pragma once
// The logic of the character window. It exists once while the game runs (the
// HUD's registry makes it); the window view is made by the HUD each time the
// window opens after having been closed, bound here (setUI) and forgotten
// when it closes. The five pages behind the frame are operations of this
// one class: page 0 (equipment and properties), 1 realm, 2 demon pot,
// 3 treasures, 4 wings. The frame dispatches every callback event the
// window listens to.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeNodes.h"

namespace engine {
class Animation;
class Node;
class Sprite;
} // namespace engine

class CCRollView;
class CCSpriteButton;
class CimeliaItem;
class CustomControlButton;
class CustomTime;
class CustomScrollView;
class EffectEquipColor;
namespace Packets {
class GCPiGoodsNum;
} // namespace Packets
class MyPlayer;
class PackageGoods;
class UIPlayerAttribute;
class UIPlayerAttribute01;
class UIPlayerAttribute06;
class UIDemonPotResult;
class UIPlayerAttribute07;
class UIPlayerAttribute08;
class UIPlayerSpaceName;
class UIRealm;
class UIScrollPlayerAttributeLeft;
class Wing;
class WingData;

class UIPlayerAttributeLogic : public UIBaseLogic {
public:
    // The HUD's logic slot of the character window.
    static constexpr int UILOGIC_SLOT = 58;
    // The page numbers.
    enum VIEW_NAME { VIEW_EQUIP = 0, VIEW_REALM = 1, VIEW_DEMONPOT = 2, VIEW_CIMELIA = 3, VIEW_WING = 4 };
    static constexpr int kPageSize = 5;
    static constexpr int kFigureTag = 6500;

    // One row of the event dispatch: the event, what raises it, and the
    // action, or the page operation it still waits for.
    struct EventRow {
        int event;
        const char* what;
        void (UIPlayerAttributeLogic::*action)(Events::EventInfo& info);
        const char* waitsFor;
    };
    static const std::vector<EventRow>& eventTable();

    static engine::Ref* createLogic();
    UIPlayerAttributeLogic();
    ~UIPlayerAttributeLogic() override;
    // Registers the window's events, creates the selection marker.
    bool init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);

    // The window's binding, run by the view's setLogic.
    void setUI(UIPlayerAttribute* view);
    // The view going away: the logic keeps nothing of it.
    void forgetWindow(UIPlayerAttribute* view);

    void begin();
    void showLeftButton(int index);
    void setLeftSelectedButton(CCSpriteButton* button);
    void showView(int page);
    void openRealm();
    void hideOrShowAttribute(bool show);
    void closeUI();
    void refreshUI();
    void refreshWithNet();
    void showAttribute();
    void showUIPlayerAttribute();

    // The frame's buttons and the tabs.
    PA_FRAME_SELECTORS(PA_HANDLER)
    PA_LEFT_SELECTORS(PA_HANDLER)
    PA_LEFT03_SELECTORS(PA_HANDLER)
    void onClickButtonCallBack_RealmCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // Page 0, the equipment face.
    PA01_SELECTORS(PA_HANDLER)
    void refreshPlayerEquipment();
    void refurbishEquipData();
    void refurbishEquipDataCache(int point);
    void refreshEquipDataAndUI();
    void showEquipPage(int page);
    void showEquipAndeBase();
    void hideEquipAndeBase();
    void showEquipPro(engine::Node* button, int point);
    void lookUpEquip();
    void lookUpPackgeEquip(int cell, engine::Node* button);
    void installEquip();
    void uninstallEquip();
    void reFire();
    int onEquipLookUp(Events::EventInfo& info);
    int onEquipLookError(Events::EventInfo& info);

    // Page 0, the property face (UIPlayerAttributeProperty.cpp).
    void sendShenTong();
    void refreshPlayerProperty();
    void setShenTong(int value);
    // Page 0's achievement button, which its layout names after a tab.
    void onClickButtonCallBack_UIAttribute_lianti_3(engine::Ref* sender, engine::ControlEvent event);

    // Page 1, the realm (UIPlayerAttributeRealm.cpp).
    void showRealm();
    void hideRealm();
    void refreshUIRealm();
    void refreshUIRealmPopup();
    void sendPiGoodsNum();
    void refrshUIGoodsNum(Packets::GCPiGoodsNum* message);
    // 0 raise, 1 spirit stones short, 2 true qi short, 3 realm item wanted
    // and missing, 4 the same with the automatic purchase on.
    int isRealm();
    void realmUpdate();
    int realmUpdateCallBack(Events::EventInfo& info);
    void sendBuy(int itemId, int count);
    int buyCallBack(Events::EventInfo& info);
    void tipsZhenQiAndLingShi();
    void onClickButtonCallBack_RealmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RealmPopupBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RealmPopupBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RealmPopupBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RealmPopupBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RealmPopupCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    UIRealm* getRealmPanel() const { return m_pUIRealm; }
    MyPlayer* getRealmFigure() const { return m_pRealmFigure; }
    MyPlayer* getPropertyFigure() const { return m_pPropertyFigure; }
    bool getUseItem() const { return m_nUseItem != 0; }
    bool getAutoBuy() const { return m_nAutoBuy != 0; }
    int getRealmItemCount() const { return m_nRealmItemCount; }
    int getRealmItemID() const { return m_nRealmItemID; }
    // The success rate the raise section last showed.
    int getRealmSuccessRate() const { return m_nRealmSuccessRate; }

    void selectLianYaohu();
    void showLianYaohu();
    void hideLianYaohu();
    // The summonses the soul points pay for, the summon button and the gauges.
    void updateLianYaoHu();
    // The first (points mod 5) gauges full, the next at the soul progress.
    void refreshRefineMonsterCount();
    // The summons sequence: charge 1 s, release 2 s, then the slot machine's
    // 1 s spin, after which the request goes out (UIPlayerAttributeDemonPot.cpp).
    void onClickButtonCallBack_ZhaoHunclickone();
    void onClickButtonCallBack_ZhaoHunclicktwo();
    void ZhaoHunTigermachine();
    void updateZhaoHunTigermachineIcon();
    void ZhaoHunAniover();
    // The result window over the HUD with up to three of the reply's goods.
    void updateDemonPotResult(const std::vector<int>& goods);
    void onVisibleDemonpotResult(bool show);
    void onClickButtonCallBack_DemonPotResultCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_DemonPotResultSureBtn(engine::Ref* sender, engine::ControlEvent event);
    // The one-key mode: a summons every 5 s while the replies come and the points last.
    void multiDemon();
    void multiDemonOneTimeUnlock();
    // Takes the page's effects off and forgets them.
    void closeAllAniAndParti();
    bool isZhaoHunBusy() const { return m_bZhaoHunBusy; }
    bool isOneKeyRunning() const { return m_bOneKeyRunning; }
    UIDemonPotResult* getDemonPotResult() const { return m_pDemonPotResult.get(); }
    engine::Node* getIdleEffect() const { return m_pIdleEffect.get(); }
    engine::Node* getReadyEffect() const { return m_pReadyEffect.get(); }
    engine::Node* getChargeEffect() const { return m_pChargeEffect.get(); }
    engine::Node* getReleaseEffect() const { return m_pReleaseEffect.get(); }
    engine::Node* getReadyAnimation() const;

    // Page 3, the treasures (UIPlayerAttributeCimelia.cpp).
    static constexpr int kCimeliaAnimationTag = static_cast<int>(0xCCCBA001u);
    void showCimelia();
    void hideCimelia();
    // Rebuilds the slots from the owned list (at most six) and selects the first.
    void openUICimelia();
    void clearCimelia();
    void refreshCimeliaUI();
    void refreshFightCimeliaUI(int id);
    void updateCimeliaAbe(int id);
    void SelectCimelia();
    void updateCimeliaPos();
    // The slot frame of slot 1 to 6 from the treasure sheet; null when missing.
    engine::Sprite* getScale9Sprite(int type, int slot);
    // 2 for a grade of 15 or more, else 1 (also for a missing treasure).
    int getCimeliaFlagStyleByIcoID(int id) const;
    // The figure's frames, 0.5 s each (none found: an empty animation);
    // null for a missing treasure.
    engine::Animation* getCimeliaAnimation(int id);
    void runCimeliaBoneAnimation(engine::Node* node, int index);
    void stopCimeliaBoneAnimation(engine::Node* node);
    // The skill at index 0 to 2 of the selected treasure: event 428.
    void clickExtraCimelia(int index);
    void onClickButtonCallBack_UIPA01Itemcon(engine::Ref* sender, engine::ControlEvent event);
    PA07_SELECTORS(PA_HANDLER)
    UIPlayerAttribute07* getPage3() const { return m_pUIPlayerAttribute07; }
    CCRollView* getRollView() const { return m_pRollView.get(); }
    int getSelectedCimeliaType() const { return m_nSelectedCimeliaType; }

    // Page 4, the wing (UIPlayerAttributeWing.cpp).
    static constexpr int kLastWingStage = 20;
    void showWing();
    void hideWing();
    void openUIWing();
    void showUIWing(WingData* data);
    void nextUIWingPage(WingData* data);
    void refrshWingShuXing(WingData* data);
    void refreshWingButtion();
    void refreshWingYuanLi();
    // Ends repeating and redraws the buttons.
    void refrshWingUI();
    void refrshUIWingNum();
    void startWingJinJie();
    void sendWingJinJie();
    void sendWingBuy(int itemId);
    void sendWingNextPage(int direction);
    void intervalAction(float dt);
    // The not-expired bag count of the goods.
    int getGoodNum(int itemId) const;
    PA08_SELECTORS(PA_HANDLER)
    UIPlayerAttribute08* getPage4() const { return m_pUIPlayerAttribute08; }
    CustomTime* getWingLuckTime() const { return m_pWingLuckTime; }
    Wing* getWingFigure() const { return m_pWing; }
    bool getWingAutoBuy() const { return m_bWingAutoBuy; }
    bool getWingRepeat() const { return m_bWingRepeat; }
    int getWingStage() const { return m_nWingStage; }
    int getWingShownStage() const { return m_nWingShownStage; }
    int getWingRetry() const { return m_nWingRetry; }

    // The title chooser (UIPlayerAttributeSpaceName.cpp).
    void initSpaceNameUI();
    void refreshSpaceName(int titleId);
    void sendChangeSpaceName(int index);
    void changeSpaceName(int index);
    void releaseUISpaceName();
    void onClickButtonCallBack_UIPlayerSNNode01Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIPlayerSNLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIPlayerSNRightarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIPlayerSNCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    bool hasSpaceNameUI() const { return m_pUIPlayerSpaceName != nullptr; }
    UIPlayerSpaceName* getSpaceNameUI() const { return m_pUIPlayerSpaceName.get(); }
    CustomControlButton* getSpaceNameButton(int index) const;
    engine::Sprite* getSpaceNameLock(int index) const;
    int getChosenSpaceName() const { return m_nChosenSpaceName; }
    int getHighlightedSpaceName() const { return m_nHighlightedSpaceName; }
    PA06_SELECTORS(PA_HANDLER)

    UIPlayerAttribute* getView() const { return m_pUIPlayerAttribute; }
    UIPlayerAttribute01* getPage0() const { return m_pUIPlayerAttribute01.get(); }
    UIPlayerAttribute06* getPage2() const { return m_pUIPlayerAttribute06; }
    int getCurrentView() const { return m_nCurrentView; }
    CCSpriteButton* getSelectedLeftButton() const { return m_pSelectedLeftButton; }
    engine::Sprite* getMarker() const { return m_pMarker.get(); }
    EffectEquipColor* getSlotFrame(int point) const;
    engine::Sprite* getSlotBind(int point) const;
    engine::Sprite* getSlotIcon(int point) const;
    engine::Sprite* getCellIcon(int cell) const { return m_arrCellIcons[cell].get(); }
    EffectEquipColor* getCellFrame(int cell) const { return m_arrCellFrames[cell].get(); }
    engine::Sprite* getCellBind(int cell) const { return m_arrCellBinds[cell].get(); }
    MyPlayer* getEquipFigure() const { return m_pEquipFigure; }
    int getBagPage() const { return m_nBagPage; }
    int getSlotFilter() const { return m_nSlotFilter; }
    int getSelectedSlot() const { return m_nSelectedSlot; }
    int getPendingCell() const { return m_nPendingCell; }
    std::size_t getShownCount() const { return m_vecShown.size(); }
    bool isWaitingForLookUp() const;

private:
    void onFirstSceneEntry(Events::EventInfo& info);
    void onOpenOnCimelia(Events::EventInfo& info);
    void onClose(Events::EventInfo& info);
    void onOpenRealm(Events::EventInfo& info);
    void onUninstall(Events::EventInfo& info);
    void onInstall(Events::EventInfo& info);
    void onTitleChanged(Events::EventInfo& info);
    void onOpenOnWing(Events::EventInfo& info);
    void onItemCountChanged(Events::EventInfo& info);
    void onGoodsCounts(Events::EventInfo& info);
    void onPotRefresh(Events::EventInfo& info);
    void onPotProgress(Events::EventInfo& info);
    void onSummonResult(Events::EventInfo& info);
    void onOneKeyResult(Events::EventInfo& info);
    // A particle of the pot on the summon button, centred on it.
    engine::Node* addPotEffect(int particle, int depth);
    void removePotEffect(engine::RefPtr<engine::Node>& effect);
    void showReadyAnimation();
    void onCimeliaActivate(Events::EventInfo& info);
    void onCimeliaFight(Events::EventInfo& info);
    void onCimeliaRecall(Events::EventInfo& info);
    void onWingShown(Events::EventInfo& info);
    void onWingBrowsed(Events::EventInfo& info);
    // Pages 3 and 4 when not loaded yet (setUI).
    void bindCimelia(UIPlayerAttribute* view);
    void bindWing(UIPlayerAttribute* view);
    // The selected treasure, or null.
    CimeliaItem* selectedCimelia() const;
    void drawWingCheckBox();
    // Binding of the realm panel and of the divine-power digits (setUI).
    void bindRealm(UIPlayerAttribute* view);
    void bindShenTongDigits();
    // Drops this logic's own one-time realm and purchase listeners.
    void endRealmWaits();

    // The look-up of the equipment attributes at a position; false when no
    // request went out (no own player, or the same position was already
    // asked again for this press).
    bool askEquipLook(int position);
    void waitForLookUp();
    void endLookUpWait();
    // A press starts its own look-ups afresh.
    void newPress();
    void moveMarkerTo(engine::Node* button);
    void takeMarkerOut();
    void bindEquipment();
    // The record of the shown bag list at cell + page × 5, or null.
    PackageGoods* shownRecord(int cell) const;

    // The frame.
    UIPlayerAttribute* m_pUIPlayerAttribute = nullptr;
    // Held: the UI stack may let it go when the window hides.
    engine::RefPtr<UIPlayerAttribute01> m_pUIPlayerAttribute01;
    engine::RefPtr<UIPlayerSpaceName> m_pUIPlayerSpaceName;
    int m_nCurrentView = VIEW_EQUIP;
    UIScrollPlayerAttributeLeft* m_pLeftContainer = nullptr;
    std::vector<CustomScrollView*> m_vecLeftStrips;
    int m_nLeftIndex = 0;
    std::vector<engine::Sprite*> m_vecTitles;
    UIRealm* m_pUIRealm = nullptr;
    UIPlayerAttribute06* m_pUIPlayerAttribute06 = nullptr;
    UIPlayerAttribute07* m_pUIPlayerAttribute07 = nullptr;
    UIPlayerAttribute08* m_pUIPlayerAttribute08 = nullptr;
    CCSpriteButton* m_pSelectedLeftButton = nullptr;
    MyPlayer* m_pEquipFigure = nullptr;
    MyPlayer* m_pPropertyFigure = nullptr;
    MyPlayer* m_pRealmFigure = nullptr;

    // Page 0: the worn slots by equip point, the bag cells in order.
    std::map<int, engine::RefPtr<CCSpriteButton>> m_mapSlotButtons;
    std::map<int, engine::RefPtr<engine::Sprite>> m_mapSlotIcons;
    std::map<int, engine::RefPtr<EffectEquipColor>> m_mapSlotFrames;
    std::map<int, engine::RefPtr<engine::Sprite>> m_mapSlotBinds;
    std::array<engine::RefPtr<engine::Sprite>, kPageSize> m_arrCellIcons;
    std::array<engine::RefPtr<EffectEquipColor>, kPageSize> m_arrCellFrames;
    std::array<engine::RefPtr<engine::Sprite>, kPageSize> m_arrCellBinds;
    int m_nSelectedSlot = 0;
    int m_nPendingCell = -1;
    // -1 until a bag item is chosen: wearing needs a chosen item.
    int m_nSelectedCell = -1;
    int m_nBagPage = 0;
    int m_nPageSize = kPageSize;
    std::vector<engine::RefPtr<PackageGoods>> m_vecShown;
    std::vector<engine::RefPtr<PackageGoods>> m_vecAll;
    int m_nSlotFilter = 0;
    engine::RefPtr<engine::Sprite> m_pMarker;
    // The position last asked for in this press, and whether it was asked again.
    int m_nAskedPosition = -1;
    bool m_bAskedAgain = false;

    // The property face: the divine-power digits in order.
    std::vector<engine::Sprite*> m_vecShenTongDigits;

    // The realm page. The flags and counts outlive the window.
    std::vector<engine::Sprite*> m_vecRealmBars;
    engine::Colour3B m_colorRealmLabel2{255, 255, 255};
    uint8_t m_nUseItem = 0;
    uint8_t m_nAutoBuy = 0;
    int32_t m_nRealmItemCount = 0;
    int32_t m_nRealmItemID = 0;
    uint8_t m_nTierFull = 0;
    int32_t m_nZhenQiNeed = 0;
    int32_t m_nLingShiNeed = 0;
    int32_t m_nRealmSuccessRate = 0;

    // The demon pot page. The summons state outlives the page's view.
    bool m_bZhaoHunBusy = false;
    engine::RefPtr<engine::Node> m_pIdleEffect;
    engine::RefPtr<engine::Node> m_pReadyEffect;
    engine::RefPtr<engine::Node> m_pChargeEffect;
    engine::RefPtr<engine::Node> m_pReleaseEffect;
    engine::RefPtr<engine::Ref> m_pReadyAnimation;
    engine::RefPtr<UIDemonPotResult> m_pDemonPotResult;
    bool m_bResultArrived = false;
    std::vector<int> m_vecLastResult;
    int32_t m_nOneKeyStarted = 0;
    bool m_bOneKeyRunning = false;
    // Page 3: the wheel lives as long as the logic; 0 or the selected type.
    engine::RefPtr<CCRollView> m_pRollView;
    int32_t m_nSelectedCimeliaType = 0;

    // Page 4: the countdown in the luck-time label's place and the figure
    // are the view's children. Automatic buying outlives the window.
    CustomTime* m_pWingLuckTime = nullptr;
    Wing* m_pWing = nullptr;
    bool m_bWingAutoBuy = true;
    bool m_bWingRepeat = false;
    int32_t m_nWingItemID = 0;
    int32_t m_nWingItemNeed = 0;
    int32_t m_nWingStage = 0;
    int32_t m_nWingShownStage = 0;
    // 0 none, 1 material bought, 2 a repeated advancement failed.
    int32_t m_nWingRetry = 0;

    // The title chooser's cells in order.
    std::vector<engine::RefPtr<CustomControlButton>> m_vecSpaceNameButtons;
    std::vector<engine::RefPtr<engine::Sprite>> m_vecSpaceNameLocks;
    std::vector<int> m_vecSpaceNameIDs;
    int m_nChosenSpaceName = -1;
    int m_nHighlightedSpaceName = -1;
};
