#pragma once
// The six page layers of the forge and the row of the inlay page's gem list.
// Each binds its nodes (public: the controller draws them), resolves its
// buttons and forwards every press to the controller's handler of the same
// name once the controller is set.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

template <class W>
class UIEquipStrengthPage : public UILayoutWindow<W>,
                            public engine::NodeLoaderListener,
                            public UIEquipStrengthNewLogicHolder {
public:
    void onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) override {
        uilayout::reportUnboundMembers(static_cast<const W&>(*this));
    }
};

using ForgeLabel = engine::RefPtr<engine::LabelTTF>;
using ForgeSlot = engine::RefPtr<UIItemAction>;
using ForgeToggle = engine::RefPtr<CCSpriteButton>;

// Star-up.
class UIEquipStrengthLayer1New : public UIEquipStrengthPage<UIEquipStrengthLayer1New> {
public:
    UI_LAYOUT_CREATOR(UIEquipStrengthLayer1New)
    static const UILayoutMembers<UIEquipStrengthLayer1New>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer1New>& layoutButtons();
    UI_BUTTON_HANDLER(ESL1Btn1)
    UI_BUTTON_HANDLER(ESL1Btn2)
    UI_BUTTON_HANDLER(ESL1Btn3)
    UI_BUTTON_HANDLER(ESL1Btn4)

    ForgeSlot m_pESL1Icon1;
    ForgeLabel m_pESL1Level;
    ForgeLabel m_pESL1MaxLevel;
    ForgeLabel m_pESL1ShenTong;
    ForgeLabel m_pESL1ShenTongUp;
    ForgeSlot m_pESL1Icon2;
    ForgeLabel m_pESL1Item1Num;
    ForgeToggle m_pESL1Btn2;
    ForgeSlot m_pESL1Icon3;
    ForgeToggle m_pESL1Btn3;
    ForgeToggle m_pESL1Btn4;
    ForgeToggle m_pESL1Btn1;
    ForgeLabel m_pESL1Copper;
    ForgeLabel m_pESL1Odds;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer1New, engine::LayerLoader)

// Attribute re-roll: labels 2k-1 and 2k hold line k's name and value.
class UIEquipStrengthLayer2New : public UIEquipStrengthPage<UIEquipStrengthLayer2New> {
public:
    UI_LAYOUT_CREATOR(UIEquipStrengthLayer2New)
    static const UILayoutMembers<UIEquipStrengthLayer2New>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer2New>& layoutButtons();
    UI_BUTTON_HANDLER(ESL2Btn1)
    UI_BUTTON_HANDLER(ESL2Btn2)

    ForgeSlot m_pESL2Icon1;
    std::array<ForgeLabel, 8> m_arrAttributeLabels;
    ForgeSlot m_pESL2Icon2;
    ForgeLabel m_pESL2Label1;
    ForgeToggle m_pESL2Btn2;
    ForgeLabel m_pESL2Label2;
    ForgeLabel m_pESL2Label3;
    ForgeToggle m_pESL2Btn1;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer2New, engine::LayerLoader)

// Attribute value reset: per line its lock, name, value, companion and
// third number.
class UIEquipStrengthLayer3New : public UIEquipStrengthPage<UIEquipStrengthLayer3New> {
public:
    static constexpr int kLines = 4;

    UI_LAYOUT_CREATOR(UIEquipStrengthLayer3New)
    static const UILayoutMembers<UIEquipStrengthLayer3New>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer3New>& layoutButtons();
    UI_BUTTON_HANDLER(ESL3Btn2)
    UI_BUTTON_HANDLER(ESL3Btn3)
    UI_BUTTON_HANDLER(ESL3Btn4)
    UI_BUTTON_HANDLER(ESL3Btn5)
    UI_BUTTON_HANDLER(ESL3Btn6)
    UI_BUTTON_HANDLER(ESL3Btn7)

    ForgeSlot m_pESL3Icon1;
    // Per line 1-4: ESL3Btn4-7, then the labels 2k-1, 2k, 2k-1 "b" and 2k "b".
    std::array<ForgeToggle, kLines> m_arrLocks;
    std::array<ForgeLabel, kLines> m_arrNames;
    std::array<ForgeLabel, kLines> m_arrValues;
    std::array<ForgeLabel, kLines> m_arrCompanions;
    std::array<ForgeLabel, kLines> m_arrThirds;
    ForgeSlot m_pESL3Icon2;
    ForgeLabel m_pESL3Label1;
    ForgeToggle m_pESL3Btn2;
    ForgeLabel m_pESL3Label2;
    ForgeLabel m_pESL3Label3;
    ForgeToggle m_pESL3Btn3;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer3New, engine::LayerLoader)

// Grade-up.
class UIEquipStrengthLayer4New : public UIEquipStrengthPage<UIEquipStrengthLayer4New> {
public:
    UI_LAYOUT_CREATOR(UIEquipStrengthLayer4New)
    static const UILayoutMembers<UIEquipStrengthLayer4New>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer4New>& layoutButtons();
    UI_BUTTON_HANDLER(ESL4Btn1)
    UI_BUTTON_HANDLER(ESL4Btn2)
    UI_BUTTON_HANDLER(ESL4Btn3)
    UI_BUTTON_HANDLER(ESL4Btn5)
    UI_BUTTON_HANDLER(ESL4Btn6)
    UI_BUTTON_HANDLER(ESL4Btn7)

    ForgeSlot m_pESL4Icon1;
    ForgeLabel m_pESL4Level;
    ForgeSlot m_pESL4Icon2;
    ForgeLabel m_pESL4Label1;
    ForgeSlot m_pESL4Icon3;
    ForgeToggle m_pESL4Btn6;
    ForgeSlot m_pESL4Icon4;
    ForgeToggle m_pESL4Btn7;
    ForgeLabel m_pESL4Label2;
    ForgeLabel m_pESL4Label3;
    ForgeToggle m_pESL4Btn5;
    ForgeToggle m_pESL4Btn1;
    ForgeToggle m_pESL4Btn2;
    ForgeToggle m_pESL4Btn3;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer4New, engine::LayerLoader)

// Gem inlay: the equipment, five gem slots, the bag's gems and the
// take-out buttons.
class UIEquipStrengthLayer5New : public UIEquipStrengthPage<UIEquipStrengthLayer5New> {
public:
    static constexpr int kSlots = 5;

    UI_LAYOUT_CREATOR(UIEquipStrengthLayer5New)
    static const UILayoutMembers<UIEquipStrengthLayer5New>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer5New>& layoutButtons();
    UI_BUTTON_HANDLER(ESL5GemAttributeBtn1)
    UI_BUTTON_HANDLER(ESL5GemAttributeBtn2)
    UI_BUTTON_HANDLER(ESL5GemAttributeBtn3)
    UI_BUTTON_HANDLER(ESL5GemAttributeBtn4)
    UI_BUTTON_HANDLER(ESL5GemAttributeBtn5)
    UI_BUTTON_HANDLER(ESL5BuyGemBtn)

    ForgeSlot m_pELS5Icon1;
    // Per slot 1-5: ESL5GemIcon, ESL5GemName, ESL5GemAttribute,
    // ESL5GemAttributeNum, ESL5GemFlag, ESL5GemNode and ESL5GemAttributeBtn.
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrGemIcons;
    std::array<ForgeLabel, kSlots> m_arrGemNames;
    std::array<ForgeLabel, kSlots> m_arrGemAttributes;
    std::array<ForgeLabel, kSlots> m_arrGemValues;
    std::array<ForgeLabel, kSlots> m_arrGemFlags;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_arrGemNodes;
    std::array<engine::RefPtr<engine::ControlButton>, kSlots> m_arrTakeOut;
    engine::RefPtr<CustomScrollView> m_pESL5ScrollView;
    engine::RefPtr<engine::Node> m_pESL5DownFlag;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer5New, engine::LayerLoader)

// Gem synthesis: the gem put in and what it turns into, the three goods of
// the last result and the odds.
class UIEquipStrengthLayer6New : public UIEquipStrengthPage<UIEquipStrengthLayer6New> {
public:
    UI_LAYOUT_CREATOR(UIEquipStrengthLayer6New)
    static const UILayoutMembers<UIEquipStrengthLayer6New>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer6New>& layoutButtons();
    UI_BUTTON_HANDLER(ESL6Btn1)
    UI_BUTTON_HANDLER(ESL6BuyGemBtn)

    ForgeSlot m_pESL6Icon1;
    ForgeLabel m_pESL6GemName1;
    ForgeSlot m_pESL6Icon2;
    ForgeLabel m_pESL6GemName2;
    // ESL6Icon3 to ESL6Icon5.
    std::array<ForgeSlot, 3> m_arrResults;
    ForgeToggle m_pESL6Btn1;
    ForgeLabel m_pESL6Label1;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer6New, engine::LayerLoader)

// One gem of a gem list (the inlay page's, or the synthesis page's in the
// forge's left list): the button (its tag is the row index), the slot, the
// gem texts and the selection mark.
class UIEquipStrengthLayer5NewScroll : public UIEquipStrengthPage<UIEquipStrengthLayer5NewScroll> {
public:
    static constexpr const char* kLayoutFile =
        "20130603/Files/EquipStrength/UIEquipStrengthLayer5NewScroll.ccbi";

    UI_LAYOUT_CREATOR(UIEquipStrengthLayer5NewScroll)
    static const UILayoutMembers<UIEquipStrengthLayer5NewScroll>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer5NewScroll>& layoutButtons();
    UI_BUTTON_HANDLER(ESL5ScrollGemBtn)

    engine::RefPtr<engine::ControlButton> m_pESL5ScrollGemBtn;
    engine::RefPtr<UIItemActionClick> m_pESL5ScrollGemIcon;
    ForgeLabel m_pESL5ScrollGemName;
    ForgeLabel m_pESL5ScrollGemAttribute;
    ForgeLabel m_pESL5ScrollGemAttributeNum;
    engine::RefPtr<engine::Scale9Sprite> m_pSelect;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer5NewScroll, engine::LayerLoader)
