#pragma once
// The controller of the mount window, its popups and skill panel: it shows
// the carried mount (the first of the carried list) with its model stages,
// name, level, bloodline, attributes, equipment and skills; switches riding
// locally, releases the mount, takes equipment off, shows skills and opens
// more carried slots. The HUD makes it once (feature-logic slot 63) and
// hands it each mount window it makes. The strengthening operations are
// declared here and filled in by the strengthening window's change.
#include <array>
#include <string>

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

    // ---- Strengthening (its window's change completes them) ----
    void refreshHorseStrengthJJ(NetHorseJJData* data);
    void refreshHorseStrengthTS(NetHorseTSData* data);
    void refreshHorseStrength() {}
    void showStrengthen();
    void hideOrShowStopBtn(bool show);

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

private:
    void selectEquipSlot(int slot);
    void selectSkillSlot(int slot);
    void activateSlot();
    // The slot button's background for its three states; a missing picture
    // gives the empty-slot frame.
    void setSlotPicture(engine::ControlButton* button, int iconId);
    void showHint(int index, bool show);

    engine::Node* m_pStopDialog = nullptr;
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
};
