#pragma once
// The controller of the mount window, its popups and skill panel: it shows
// the carried mount (the first of the carried list) with its model stages,
// name, level, bloodline, attributes, equipment and skills; switches riding
// locally, releases the mount, takes equipment off, shows skills and opens
// more carried slots. The HUD makes it once (feature-logic slot 63) and
// hands it each mount window it makes. It also runs the strengthening of the
// carried mount in the strengthening window: the advance and level pages,
// single and automatic attempts, purchases of missing items and the luck
// warnings on closing.
#include <array>
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIInfoSkill.h"

namespace engine {
class ControlButton;
class Node;
} // namespace engine
class CCSpriteButton;
class CustomTime;
class HorseDataItem;
class NetHorseJJData;
class NetHorseTSData;
class UITips2;

class UIHorseLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 63;
    static constexpr int kUpgradeEffect = 359;
    static constexpr int kHintCount = 6;
    static constexpr int kTextNotRiding = 3205;
    static constexpr int kTextRiding = 2114;
    static constexpr int kTextReleaseRidden = 576;
    static constexpr const char* kEmptySlotFrame = "ui_CommonItemBg.png";
    static constexpr const char* kDefaultHorsePicture = "images/extra/extra_ui_default_horse.png";

    // A new controller (not auto-released); null when its set-up failed.
    static UIHorseLogic* createLogic();
    UIHorseLogic();
    ~UIHorseLogic() override;
    bool init();

    void setUI(UIHorse* window);
    void initUI();
    // Shows the carried mount; a reset (the window opens) fetches its detail again.
    void refresh(bool reset);
    void refreshHorseFold();
    void setHorsePage(int page);
    void setPage(int page) { setHorsePage(page); }
    // The model `page` stages away from `base`, judged against the shown page; 0 for none.
    int getHorseModeID(int base, int page) const;
    void setHorseStatus();
    void setNothingHorseItem();
    void showEffectShenJie();
    void cleanUI();
    void removeUI();

    // ---- Strengthening ----
    static constexpr int kTextAdvanceShort = 5429;
    static constexpr int kTextLevelShort = 5426;
    static constexpr int kTextStopAdvance = 100199;
    static constexpr int kTextStopLevel = 100200;
    static constexpr int kStopAdvance = 3;
    static constexpr int kStopLevel = 2;
    static constexpr int kStepQueryFailed = 10;
    static constexpr float kContinueDelay = 0.2f;
    static constexpr float kQueryRetryDelay = 0.3f;
    static constexpr const char* kStopDialogLayout = "20130603/Files/Tips/UITips2.ccbi";

    // The advance page's data; null when the query failed.
    void refreshHorseStrengthJJ(NetHorseJJData* data);
    // The level page's data; null shows nothing.
    void refreshHorseStrengthTS(NetHorseTSData* data);
    void refreshHorseStrength() {}
    // Shows the mount window and opens the strengthening window on the advance page.
    void showStrengthen();
    // Asks for the advance page when a mount is carried.
    void openStrengthen();
    void hideOrShowStopBtn(bool show);
    // Bag counts, items per attempt and the page buttons they allow.
    void refushNums();
    // What the bag lacks of `need` pieces of the item; 0 when it has enough.
    static int goodsCheckUp(int itemId, int need);
    void onClickButtionShenJie();
    void onClickButtionShenJi();
    // The continuations of the runs, 0.2 s after an answer.
    void onClickShenJieCache();
    void onClickShenJiCache();
    // The stop dialog's confirm (ends any run) and cancel (resumes it).
    void stopZhiDong(engine::Ref* object = nullptr);
    void stopStrengthCanle(engine::Ref* object = nullptr);
    // Closes the strengthening window, forgetting both lucks.
    void closeStrengthen();

    // Event and one-shot packet handlers; each returns 0 to end its registration.
    int onStrengthenEvent(Events::EventInfo& info);
    int refushNums(Events::EventInfo& info);
    int onClickShenJie(Events::EventInfo& info);
    int onClickShenJi(Events::EventInfo& info);
    int horseList(Events::EventInfo& info);

    void sendHorseStrengthJJ();
    void sendHorseStrengthTS();
    void sendShenJie();
    void sendShenJi();
    void sendHorseList();
    // Asks the shop about the item (its quick-buy offer).
    void sendBuy(int itemId);
    // Buys `count` pieces of the item from its shop row.
    void sendBuy(int itemId, int count);

    void onClickButtonCallBack_HorseStrengthCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthItem1Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthItem2Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthCheckBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthCheckBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthConfirmBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthConfirmBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseStrengthStopBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseLevelItem1Btn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseLevelCheckBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseLevelConfirmBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseLevelConfirmBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseLevelStopBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- Requests ----
    void sendHorseData(int playerId, int horseId);
    void sendActivate();
    void sendMoveEquip();
    void sendLookSkill();

    // ---- Buttons ----
    void onClickButtonCallBack_HorseCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseInfoBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseInfoBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseInfoBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseInfoDirectBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseInfoDirectBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollHorseInfoBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollHorseInfoBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollHorseInfoBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollHorseInfoBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ScrollHorseInfoBtn5(engine::Ref* sender, engine::ControlEvent event);
#define HORSE_SLOT_HANDLER(N)                                                                                \
    void onClickButtonCallBack_HorseAttributeIcon##N(engine::Ref* sender, engine::ControlEvent event);
    HORSE_SLOT_HANDLER(1)
    HORSE_SLOT_HANDLER(2)
    HORSE_SLOT_HANDLER(3)
    HORSE_SLOT_HANDLER(4)
    HORSE_SLOT_HANDLER(5)
    HORSE_SLOT_HANDLER(6)
    HORSE_SLOT_HANDLER(7)
    HORSE_SLOT_HANDLER(8)
    HORSE_SLOT_HANDLER(9)
    HORSE_SLOT_HANDLER(10)
    HORSE_SLOT_HANDLER(11)
    HORSE_SLOT_HANDLER(12)
#undef HORSE_SLOT_HANDLER
    void onClickButtonCallBack_HorsePopup1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorsePopup1Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorsePopup1Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorsePopup2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorsePopup2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint1CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint2CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint3Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint3CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint4Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint4CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint5Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseHint5CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseFreeConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HorseFreeCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SkillInfoCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // The carried mount: the record under the first key of the carried list.
    static HorseDataItem* carriedHorse();
    // Asks the carried mount's advance or level page with that page's item.
    void sendHorseAttribute(int kind);

    UIHorse* getUIHorse() const {
        return m_pUIHorse.get();
    }
    engine::Node* getUpgradeEffect() const {
        return m_pUpgradeEffect.get();
    }
    UIInfoSkill* getSkillPanel() const {
        return m_pInfoSkill.get();
    }
    UIScrollInfoSkill* getSkillRow() const {
        return m_pScrollInfoSkill.get();
    }
    engine::Node* getHint(int index) const {
        return m_pHints[index].get();
    }
    engine::IntDictionary* getEquipFrames() const {
        return m_pEquipFrames.get();
    }
    int getShownPage() const {
        return m_nShownPage;
    }
    int getShownModel() const {
        return m_nShownModel;
    }
    int getSelectedSlot() const {
        return m_nSelectedSlot;
    }
    bool getDetailNeeded() const {
        return m_bDetailNeeded;
    }
    bool getSecondItemBox() const {
        return m_bSecondItemBox;
    }
    void setEffectPending(bool pending) {
        m_bEffectPending = pending;
    }
    bool getEffectPending() const {
        return m_bEffectPending;
    }
    int getNextStep() const {
        return m_nNextStep;
    }
    int getAdvanceLuck() const {
        return m_nAdvanceLuck;
    }
    int getLevelLuck() const {
        return m_nLevelLuck;
    }
    bool getAdvanceAutomatic() const {
        return m_bAdvanceAutomatic;
    }
    bool getLevelAutomatic() const {
        return m_bLevelAutomatic;
    }
    int getStopDialogKind() const {
        return m_nStopDialogKind;
    }
    UITips2* getStopDialog() const;
    CustomTime* getCountdownLabel() const {
        return m_pCountdownLabel.get();
    }

private:
    void selectEquipSlot(int slot);
    void selectSkillSlot(int slot);
    void activateSlot();
    // The slot button's background for its three states; a missing picture
    // gives the empty-slot frame.
    void setSlotPicture(engine::ControlButton* button, int iconId);
    void showHint(int index, bool show);
    static void addFigure(engine::Node* avatar, int model, const engine::Point& at);
    void registerStrengthenEvents();
    // Registers the handler for the message unless it already waits for it.
    void waitOnce(int packetId, Events::EVENT_EXE handler);
    // The run's next step after the delay, as an action on the mount window.
    void continueAfter(float delay, void (UIHorseLogic::*step)());
    void showStrengthPage(bool level);
    // The countdown label moved to the place of the page's time label.
    void placeCountdown(engine::LabelTTF* place, int seconds);
    void showLuck(engine::Sprite* bar, engine::LabelTTF* number, int luck, int maximum);
    void openStopDialog(int kind, int text);
    // One attempt of a page: buy what is missing, or show the shortfall, or attempt.
    void attempt(bool level);
    int onAttemptAnswer(Events::EventInfo& info, bool level);
    void continuePage(bool level);
    bool strengthShown() const;

    engine::RefPtr<UITips2> m_pStopDialog;
    // Held, so that a window the HUD lets go stays valid until the next one.
    engine::RefPtr<UIHorse> m_pUIHorse;
    int m_nNextStep = -1;
    engine::RefPtr<engine::Node> m_pUpgradeEffect;
    bool m_bEffectPending = false;
    bool m_bDetailNeeded = true;
    std::array<engine::RefPtr<engine::Node>, kHintCount> m_pHints;
    engine::RefPtr<UIInfoSkill> m_pInfoSkill;
    engine::RefPtr<UIScrollInfoSkill> m_pScrollInfoSkill;
    int m_nCountdown = 0;
    engine::RefPtr<CustomTime> m_pCountdownLabel;
    int m_nAdvanceItem = 0;
    int m_nAdvanceItemCount = 0;
    int m_nSecondAdvanceItem = 0;
    int m_nLevelItem = 0;
    int m_nLevelItemCount = 0;
    int m_nAdvanceLuck = 0;
    int m_nLevelLuck = 0;
    bool m_bSecondItemBox = true;
    int m_nSelectedSlot = 0;
    engine::RefPtr<engine::IntDictionary> m_pEquipFrames;
    int m_nShownPage = 0;
    int m_nShownModel = 0;
    bool m_bSecondItemFlag = false;
    bool m_bAdvanceAutoBuy = false;
    bool m_bLevelAutoBuy = false;
    bool m_bAdvanceAutomatic = false;
    bool m_bLevelAutomatic = false;
    int m_nStopDialogKind = 0;
    bool m_bLevelPage = false;
};
