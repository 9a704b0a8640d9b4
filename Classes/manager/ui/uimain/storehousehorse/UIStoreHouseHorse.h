/*
 * Declares the fields, layout paths and button handlers of the stable's six windows.
 * UIStoreHouseHorse makes and holds the controller, while the other five derive from
 * UIStoreHouseHorsePart and are given a pointer to it through a setter. The fields are public
 * because the controller reads them directly to fill labels, place popups and copy rows.
 */
#pragma once
// The mount stable's windows: the stable with its stabled list, the carried
// mounts' window, the two list contents (each holding one template row), the
// looked-up mount's attributes and the slot unlock popup. Each binds its
// nodes and forwards its buttons to the stable's controller.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIStoreHouseHorseLogic;

// A sub-window of the stable: its controller is the stable window's, which
// outlives it (the stable window holds both), so it is not held here.
template <class W> class UIStoreHouseHorsePart : public UILayoutWindow<W, UIStoreHouseHorseLogic> {
public:
    // Called by the controller's init for each of these windows it managed to load. The this-> is
    // needed because m_pLogic lives in a base that depends on W, where plain lookup wouldn't find
    // it.
    void setUIStoreHouseHorseLogic(UIStoreHouseHorseLogic* logic) { this->m_pLogic = logic; }
};

class UIStoreHouseHorse : public UILayoutWindow<UIStoreHouseHorse, UIStoreHouseHorseLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UIStoreHouseHorse.ccbi";
    UI_LAYOUT_CREATOR(UIStoreHouseHorse)
    static const UILayoutMembers<UIStoreHouseHorse>& layoutMembers();
    static const UILayoutButtons<UIStoreHouseHorse>& layoutButtons();

    // Makes the controller once and holds it for the window's life.
    void initLogic();
    // Call after initLogic; through the controller it fills the stabled list and closes the popups
    // and side windows.
    void initUI();

    // The body comes from the HORSE_FORWARD_BUTTON line of the same name in the .cpp, so add or
    // remove the two together.
    UI_BUTTON_HANDLER(SHHLeftCloseBtn)
    UI_BUTTON_HANDLER(SHHCarryBtn)
    UI_BUTTON_HANDLER(SHHLeftPopup1LookupBtn)
    UI_BUTTON_HANDLER(SHHLeftPopup1CloseBtn)
    UI_BUTTON_HANDLER(SHHLeftPopup2TakeBtn)
    UI_BUTTON_HANDLER(SHHLeftPopup2CloseBtn)

    engine::RefPtr<engine::ControlButton> m_pSHHLeftCloseBtn;
    engine::RefPtr<engine::ControlButton> m_pSHHCarryBtn;
    // Its container is cast to UIScrollSHHLeft01, and the controller also makes itself the
    // delegate.
    engine::RefPtr<CustomScrollView> m_pScrollSHHLeft01;
    // Popup for a pressed row while the carried mounts' window is hidden; it offers the look-up.
    engine::RefPtr<engine::Node> m_pSHHLeftPopup1;
    engine::RefPtr<engine::ControlButton> m_pSHHLeftPopup1LookupBtn;
    engine::RefPtr<engine::ControlButton> m_pSHHLeftPopup1CloseBtn;
    // Popup for a pressed row while the carried mounts' window is open; it offers to take the
    // mount out.
    engine::RefPtr<engine::Node> m_pSHHLeftPopup2;
    // Asks for the selected mount to be moved to the carried ones.
    engine::RefPtr<engine::ControlButton> m_pSHHLeftPopup2TakeBtn;
    engine::RefPtr<engine::ControlButton> m_pSHHLeftPopup2CloseBtn;
};
UI_LAYOUT_LOADER(UIStoreHouseHorse, engine::LayerLoader)

class UIScrollSHHLeft01 : public UIStoreHouseHorsePart<UIScrollSHHLeft01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UIScrollSHHLeft01.ccbi";
    UI_LAYOUT_CREATOR(UIScrollSHHLeft01)
    static const UILayoutMembers<UIScrollSHHLeft01>& layoutMembers();
    static const UILayoutButtons<UIScrollSHHLeft01>& layoutButtons();

    UI_BUTTON_HANDLER(SHHHorseBtn01)
    UI_BUTTON_HANDLER(SHHHorseBarActiveBtn)

    engine::RefPtr<CustomControlButton> m_pSHHHorseBtn01;
    // Its size is the target size for the pictures of created rows, whatever size their frames
    // have.
    engine::RefPtr<engine::Sprite> m_pSHHHorseAvatar;
    engine::RefPtr<engine::LabelTTF> m_pSHHHorseName;
    // Caption beside the level; the number itself goes into the next label.
    engine::RefPtr<engine::LabelTTF> m_pSHHHorseLevel0;
    engine::RefPtr<engine::LabelTTF> m_pSHHHorseLevel;
    engine::RefPtr<engine::LabelTTF> m_pSHHHorseXueMai0;
    engine::RefPtr<engine::LabelTTF> m_pSHHHorseXueMai;
    // Shown when row 0 has no mount and isn't the unlock row.
    engine::RefPtr<engine::LabelTTF> m_pSHHBlankFlag;
    // Shown in the template when row 0 is itself the unlock row, which happens at a capacity of
    // zero. Otherwise it serves as the pattern for the created unlock button.
    engine::RefPtr<CustomControlButton> m_pSHHHorseBarActiveBtn;
};
UI_LAYOUT_LOADER(UIScrollSHHLeft01, engine::LayerLoader)

class UISHHCarry : public UIStoreHouseHorsePart<UISHHCarry> {
public:
    // The controller loads this window through its own constant with the same text, so a change
    // here has to be made there too.
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UISHHCarry.ccbi";
    UI_LAYOUT_CREATOR(UISHHCarry)
    static const UILayoutMembers<UISHHCarry>& layoutMembers();
    static const UILayoutButtons<UISHHCarry>& layoutButtons();

    UI_BUTTON_HANDLER(SHHCarryCloseBtn)
    UI_BUTTON_HANDLER(SHHCarryPopupLoggingBtn)
    UI_BUTTON_HANDLER(SHHCarryPopupCloseBtn)

    engine::RefPtr<engine::ControlButton> m_pSHHCarryCloseBtn;
    engine::RefPtr<CustomScrollView> m_pScrollSHHCarry;
    engine::RefPtr<engine::Node> m_pSHHCarryPopup;
    // Sends the selected carried mount back to the stable.
    engine::RefPtr<engine::ControlButton> m_pSHHCarryPopupLoggingBtn;
    engine::RefPtr<engine::ControlButton> m_pSHHCarryPopupCloseBtn;
};
UI_LAYOUT_LOADER(UISHHCarry, engine::LayerLoader)

class UIScrollSHHCarry : public UIStoreHouseHorsePart<UIScrollSHHCarry> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UIScrollSHHCarry.ccbi";
    UI_LAYOUT_CREATOR(UIScrollSHHCarry)
    static const UILayoutMembers<UIScrollSHHCarry>& layoutMembers();
    static const UILayoutButtons<UIScrollSHHCarry>& layoutButtons();

    UI_BUTTON_HANDLER(SHHCarryBtn01)

    engine::RefPtr<CustomControlButton> m_pSHHCarryBtn01;
    engine::RefPtr<engine::Sprite> m_pSHHCarryAvatar01;
    engine::RefPtr<engine::LabelTTF> m_pSHHCarryName011;
    engine::RefPtr<engine::LabelTTF> m_pSHHCarryLevel01;
    engine::RefPtr<engine::LabelTTF> m_pSHHCarryLevel011;
    engine::RefPtr<engine::LabelTTF> m_pSHHCarryXueMai01;
    engine::RefPtr<engine::LabelTTF> m_pSHHCarryXueMai011;
    // Shown when row 0 has no mount, in place of the six nodes above.
    engine::RefPtr<engine::LabelTTF> m_pSHHCarryBlankFlag01;
};
UI_LAYOUT_LOADER(UIScrollSHHCarry, engine::LayerLoader)

class UISHHAttribute : public UIStoreHouseHorsePart<UISHHAttribute> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UISHHAttribute.ccbi";
    // Sets the array length and the bounds of the controller's loops; the node rows in the .cpp
    // have to cover the same range, 0 to 3.
    static constexpr int kEquipSlots = 4;
    static constexpr int kSkillSlots = 8;
    // Label4 .. Label10.
    static constexpr int kValueLabels = 7;
    UI_LAYOUT_CREATOR(UISHHAttribute)
    static const UILayoutMembers<UISHHAttribute>& layoutMembers();
    static const UILayoutButtons<UISHHAttribute>& layoutButtons();

    UI_BUTTON_HANDLER(SHHRightCloseBtn)
    UI_BUTTON_HANDLER(UIStorehouseHorseEquip1)
    UI_BUTTON_HANDLER(UIStorehouseHorseEquip2)
    UI_BUTTON_HANDLER(UIStorehouseHorseEquip3)
    UI_BUTTON_HANDLER(UIStorehouseHorseEquip4)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill1)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill2)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill3)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill4)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill5)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill6)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill7)
    UI_BUTTON_HANDLER(UIStorehouseHorseskill8)
    UI_BUTTON_HANDLER(SHHRightPopupLookupBtn)
    UI_BUTTON_HANDLER(SHHRightPopupCloseBtn)

    engine::RefPtr<engine::ControlButton> m_pSHHRightCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIStorehouseHorseRight2Name;
    engine::RefPtr<engine::LabelTTF> m_pUIStorehouseHorseRight2Label1;
    engine::RefPtr<engine::LabelTTF> m_pUIStorehouseHorseRight2Label2;
    // Label4 to Label10 by number.
    std::array<engine::RefPtr<engine::LabelTTF>, kValueLabels> m_pUIStorehouseHorseRight2Label;
    // Element 0 is Equip1. The controller keeps its coloured frame under key 1, not 0.
    std::array<engine::RefPtr<engine::ControlButton>, kEquipSlots> m_pUIStorehouseHorseEquip;
    std::array<engine::RefPtr<engine::ControlButton>, kSkillSlots> m_pUIStorehouseHorseskill;
    // One popup serves equipment and skill slots alike; the controller remembers which slot was
    // pressed last.
    engine::RefPtr<engine::Node> m_pSHHRightPopup;
    engine::RefPtr<engine::ControlButton> m_pSHHRightPopupLookupBtn;
    engine::RefPtr<engine::ControlButton> m_pSHHRightPopupCloseBtn;
};
UI_LAYOUT_LOADER(UISHHAttribute, engine::LayerLoader)

class UISHHActive : public UIStoreHouseHorsePart<UISHHActive> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/StoreHouse/UISHHActive.ccbi";
    UI_LAYOUT_CREATOR(UISHHActive)
    static const UILayoutMembers<UISHHActive>& layoutMembers();
    static const UILayoutButtons<UISHHActive>& layoutButtons();

    UI_BUTTON_HANDLER(SHHActiveCloseBtn)
    UI_BUTTON_HANDLER(SHHActiveBuyBtn)
    UI_BUTTON_HANDLER(SHHActiveConfirmBtn)

    engine::RefPtr<CCSpriteButton> m_pSHHActiveCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pSHHActiveBuyBtn;
    // Enabled just when the player owns enough unlock items for the next slot.
    engine::RefPtr<CCSpriteButton> m_pSHHActiveConfirmBtn;
    engine::RefPtr<engine::LabelTTF> m_pSHHActiveItemNum;
    engine::RefPtr<engine::LabelTTF> m_pSHHActiveConfirm;
    // Number of unlock items owned, added up over the stacks in the bag.
    engine::RefPtr<engine::LabelTTF> m_pSHHActiveGoodsNum;
    engine::RefPtr<engine::Sprite> m_pSHHActiveIcon;
};
UI_LAYOUT_LOADER(UISHHActive, engine::LayerLoader)
