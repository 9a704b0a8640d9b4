/*
 * Holds the state behind a window: its sub-panels, the row nodes and keys of two lists, the
 * selected row in each, and the mount last looked up. Button handlers and scroll callbacks bring
 * input in, the send methods carry requests out, and the refresh methods bring the panels up to
 * date. Both lists go through the same private row helpers, told apart by a RowTemplate or a bool.
 * The window pointer starts null, so init has to come before anything that needs the window.
 */
#pragma once
// The mount stable's controller: the stabled list and, on demand, the carried
// list (each at most ten rows, row 0 the layout's template row, the others
// built here), looking a stabled mount up, taking one out, putting a carried
// one in, and unlocking one more stable slot with unlock items.
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/horse/UIInfoSkill.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorse.h"

class HorseDataItem;
class NetHorseData;

class UIStoreHouseHorseLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    static constexpr int kMaxRows = 10;
    static constexpr int kMinRows = 5;
    // The kinds are plain ints, and kStableSlotKind below is also 2, so the compiler cannot catch
    // one being used for the other.
    static constexpr int kCarriedKind = 2;
    static constexpr int kStabledKind = 3;
    static constexpr int kUnlockItem = 1013;
    static constexpr int kStableSlotKind = 2;
    static constexpr int kTextEmptySlot = 2947;
    static constexpr int kTextUnlock = 2861;
    static constexpr int kTextLevelCaption = 4702;
    static constexpr int kTextLevelUnit = 2965;
    static constexpr int kTextBloodline = 5046;
    static constexpr int kTextUnlockItems = 7012;
    static constexpr int kTextUnlockConfirm = 7013;
    static constexpr const char* kRowFont = "Arial";
    static constexpr float kRowFontSize = 18;
    static constexpr const char* kEmptySlotFrame = "ui_CommonItemBg.png";

    static UIStoreHouseHorseLogic* createUIStoreHouseHorseLogic(UIStoreHouseHorse* window);
    ~UIStoreHouseHorseLogic() override;
    // A false result means the object is not ready for use, so the caller has to check it.
    bool init(UIStoreHouseHorse* window);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void initUI();
    void refresh(int kind);
    void refreshSHHLeft();
    void refreshSHHCarry();
    // Only the stabled variant takes unlockRow, as slots are unlocked in the stable and not among
    // the carried mounts.
    void showSHHLeftItem(HorseDataItem* horse, int row, bool unlockRow);
    void showshSHHCarry(HorseDataItem* horse, int row);
    void refreshSHHHorse(NetHorseData* horse);
    void refreshSHHActive();
    void hideView();

    // Despite the prefix, these seven return nothing: they are given the wanted state and do not
    // report it.
    void isShowSHHRightPopup(bool show);
    void isShowSHHLeftPopup01(bool show);
    void isShowSHHLeftPopup02(bool show);
    void isShowSHHCarryPopup(bool show);
    void isShowSHHMessge(bool show);
    void isShowUISHHActive(bool show);
    void isShowSHHCarry(bool show);

    void sendLookUp(int horseId);
    // With no parameters, this and the next two can act only on state already held when they are
    // called, so that state must be set first.
    void sendGetOut();
    void sendGetInt();
    void sendActivate();
    void sendCGShopItemInfo(int itemId);
    void sendLookEquip(int slot);
    void refreshHorseSkill(int slot);

// Pastes the name onto a fixed prefix: SHH_BUTTON(SHHCarryBtn) declares
// onClickButtonCallBack_SHHCarryBtn. The semicolon is part of the macro, so the uses carry none.
#define SHH_BUTTON(Name) void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    SHH_BUTTON(SHHHorseBtn01)
    SHH_BUTTON(SHHHorseBarActiveBtn)
    SHH_BUTTON(SHHCarryBtn)
    SHH_BUTTON(SHHCarryBtn01)
    SHH_BUTTON(SHHLeftCloseBtn)
    SHH_BUTTON(SHHLeftPopup1LookupBtn)
    SHH_BUTTON(SHHLeftPopup1CloseBtn)
    SHH_BUTTON(SHHLeftPopup2TakeBtn)
    SHH_BUTTON(SHHLeftPopup2CloseBtn)
    SHH_BUTTON(SHHCarryPopupLoggingBtn)
    SHH_BUTTON(SHHCarryPopupCloseBtn)
    SHH_BUTTON(SHHCarryCloseBtn)
    SHH_BUTTON(SHHRightCloseBtn)
    SHH_BUTTON(SHHRightPopupLookupBtn)
    SHH_BUTTON(SHHRightPopupCloseBtn)
    SHH_BUTTON(UIStorehouseHorseskill1)
    SHH_BUTTON(UIStorehouseHorseskill2)
    SHH_BUTTON(UIStorehouseHorseskill3)
    SHH_BUTTON(UIStorehouseHorseskill4)
    SHH_BUTTON(UIStorehouseHorseskill5)
    SHH_BUTTON(UIStorehouseHorseskill6)
    SHH_BUTTON(UIStorehouseHorseskill7)
    SHH_BUTTON(UIStorehouseHorseskill8)
    SHH_BUTTON(UIStorehouseHorseEquip1)
    SHH_BUTTON(UIStorehouseHorseEquip2)
    SHH_BUTTON(UIStorehouseHorseEquip3)
    SHH_BUTTON(UIStorehouseHorseEquip4)
    SHH_BUTTON(SHHActiveConfirmBtn)
    SHH_BUTTON(SHHActiveBuyBtn)
    SHH_BUTTON(SHHActiveCloseBtn)
    SHH_BUTTON(SkillInfoCloseBtn)
#undef SHH_BUTTON

    UISHHCarry* getCarry() const {
        // The pointer getters lend what the RefPtr holds without handing over ownership; the
        // result is null while the member is unset.
        return m_pUISHHCarry.get();
    }
    UIScrollSHHLeft01* getLeftContent() const {
        return m_pUIScrollSHHLeft01.get();
    }
    UIScrollSHHCarry* getCarryContent() const {
        return m_pUIScrollSHHCarry.get();
    }
    UISHHAttribute* getAttribute() const {
        return m_pUISHHAttribute.get();
    }
    UISHHActive* getActive() const {
        return m_pUISHHActive.get();
    }
    UIInfoSkill* getInfoSkill() const {
        return m_pUIInfoSkill.get();
    }
    engine::IntDictionary* getEquipColors() const {
        return m_pEquipColors.get();
    }
    engine::Array* getLeftRowNodes() const {
        return m_pLeftRowNodes.get();
    }
    engine::Array* getCarryRowNodes() const {
        return m_pCarryRowNodes.get();
    }
    int getSelectedLeftRow() const {
        return m_nSelectedLeftRow;
    }
    int getSelectedCarryRow() const {
        return m_nSelectedCarryRow;
    }
    NetHorseData* getLookedUp() const {
        return m_pNetHorseData.get();
    }
    bool getSlotPopupIsEquip() const {
        return m_bSlotPopupEquip;
    }
    int getSlotPopupIndex() const {
        return m_nSlotPopupIndex;
    }
    // Reports the stored flag, not the panel's own visibility, so code that shows or hides the
    // panel must keep the flag in step.
    bool getCarryShown() const {
        return m_bCarryShown;
    }

private:
    struct RowTemplate;
    int listRows(int capacity, bool withUnlockRow) const;
    // Takes a bool, not a kind: kCarriedKind (2) and kStabledKind (3) would both convert to true
    // and pick the same list.
    void refreshList(bool stabled);
    void fillTemplateRow(const RowTemplate& row, HorseDataItem* horse, bool unlockRow);
    // With row 0 coming from the layout, a full list of ten has nine rows built here, 1 to 9.
    void addCreatedRow(const RowTemplate& row, HorseDataItem* horse, int index, bool unlockRow);
    RowTemplate leftTemplate() const;
    RowTemplate carryTemplate() const;
    HorseDataItem* selectedHorse(bool stabled) const;
    void pressSlot(bool equip, int index, engine::Ref* sender);
    void placeRowPopup(engine::Node* popup, engine::Node* button, bool belowWhenLow);

    UIStoreHouseHorse* m_pUIStoreHouseHorse = nullptr;
    engine::RefPtr<UISHHCarry> m_pUISHHCarry;
    engine::RefPtr<UIScrollSHHLeft01> m_pUIScrollSHHLeft01;
    engine::RefPtr<UIScrollSHHCarry> m_pUIScrollSHHCarry;
    engine::RefPtr<UISHHAttribute> m_pUISHHAttribute;
    engine::RefPtr<UISHHActive> m_pUISHHActive;
    engine::RefPtr<UIInfoSkill> m_pUIInfoSkill;
    engine::RefPtr<UIScrollInfoSkill> m_pUIScrollInfoSkill;
    engine::RefPtr<engine::IntDictionary> m_pEquipColors;
    engine::RefPtr<engine::Array> m_pLeftRowNodes;
    engine::RefPtr<engine::Array> m_pCarryRowNodes;
    engine::RefPtr<engine::Array> m_pLeftKeys;
    engine::RefPtr<engine::Array> m_pCarryKeys;
    // Zero is a real row, the template one, so the starting value cannot be told from a choice of
    // the first row.
    int m_nSelectedLeftRow = 0;
    int m_nSelectedCarryRow = 0;
    // The counted reference keeps the mount's data alive for getLookedUp even after others let go
    // of it.
    engine::RefPtr<NetHorseData> m_pNetHorseData;
    bool m_bSlotPopupEquip = false;
    // Meaningful only together with the flag above, since skill and equipment slots can share an
    // index.
    int m_nSlotPopupIndex = 0;
    bool m_bCarryShown = false;
};
