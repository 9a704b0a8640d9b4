/*
 * Declares the fields that the layout's nodes are bound to and the handlers its buttons call. Both
 * pages come from one layout and have separate fields, so the controller can fill either page
 * without touching the other's labels. The window shares its base with the small popups, so it is
 * given its controller through the same setLogic. The member table, the button table and the
 * handlers live in the source file and refer to the fields by name.
 */
#pragma once
// The strengthening window of the carried mount, a node of the mount
// window: the advance page and the level page, one layer each, switched by
// two tab buttons. It binds its nodes and forwards its buttons to the mount
// controller, which fills every label and answers every button.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/horse/UIHorsePopups.h"

// The fields have to be public: the row tables in the source file stand outside the class and take
// the address of each one.
class UIHorseStrength : public UIHorsePopupBase<UIHorseStrength> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Horse/UIHorseStrength.ccbi";
    UI_LAYOUT_CREATOR(UIHorseStrength)
    // The shared rows, then the advance page's, then the level page's.
    static const UILayoutMembers<UIHorseStrength>& layoutMembers();
    // One row for each handler declared below, the two stop buttons included.
    static const UILayoutButtons<UIHorseStrength>& layoutButtons();

    // Each line declares a method named onClickButtonCallBack_ plus the given name, taking the
    // sender and the control event. The name must match a button field below without its m_p
    // prefix.
    UI_BUTTON_HANDLER(HorseStrengthCloseBtn)
    UI_BUTTON_HANDLER(HorseStrengthBtn1)
    UI_BUTTON_HANDLER(HorseStrengthBtn2)
    UI_BUTTON_HANDLER(HorseStrengthItem1Btn)
    UI_BUTTON_HANDLER(HorseStrengthItem2Btn)
    UI_BUTTON_HANDLER(HorseStrengthCheckBtn1)
    UI_BUTTON_HANDLER(HorseStrengthCheckBtn2)
    UI_BUTTON_HANDLER(HorseStrengthConfirmBtn1)
    UI_BUTTON_HANDLER(HorseStrengthConfirmBtn2)
    UI_BUTTON_HANDLER(HorseStrengthStopBtn)
    UI_BUTTON_HANDLER(HorseLevelItem1Btn)
    UI_BUTTON_HANDLER(HorseLevelCheckBtn1)
    UI_BUTTON_HANDLER(HorseLevelConfirmBtn1)
    UI_BUTTON_HANDLER(HorseLevelConfirmBtn2)
    UI_BUTTON_HANDLER(HorseLevelStopBtn)

    // Shared.
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthName;
    // The two tab buttons. They are kept apart from both page layers, since they have to stay
    // usable whichever page is shown.
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthBtn1;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthBtn2;

    // The advance page.
    engine::RefPtr<engine::Layer> m_pHorseStrengthLayer;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthHorseName;
    engine::RefPtr<engine::Sprite> m_pHorseStrengthHorseAvatar;
    // Element i holds the node numbered i + 1, so element 6 is "HorseStrengthLabel7". The size
    // must stay above the highest index used in the source file's rows.
    std::array<engine::RefPtr<engine::LabelTTF>, 7> m_pHorseStrengthLabel;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthItem1Label;
    engine::RefPtr<engine::Sprite> m_pHorseStrengthItem1Icon;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthItem1Num;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthXHNum01;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthItem1Btn;
    // The second item exists on the advance page alone, with its own label, icon, number and
    // button; the level page has a single item.
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthItem2Label;
    engine::RefPtr<engine::Sprite> m_pHorseStrengthItem2Icon;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthItem2Num;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthItem2Btn;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthTime;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthOdds;
    engine::RefPtr<engine::Sprite> m_pHorseStrengthLuckBackground;
    engine::RefPtr<engine::Sprite> m_pHorseStrengthLuckBar;
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthLuckNum;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthCheckBtn1;
    // The level page has no counterpart to this second check button.
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthCheckBtn2;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthConfirmBtn1;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthConfirmBtn2;
    engine::RefPtr<CCSpriteButton> m_pHorseStrengthStopBtn;

    // The level page.
    engine::RefPtr<engine::Layer> m_pHorseLevelLayer;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelHorseName;
    engine::RefPtr<engine::Sprite> m_pHorseLevelHorseAvatar;
    // Four labels here against seven on the advance page, so an index that is valid there, such as
    // 5, is out of range here.
    std::array<engine::RefPtr<engine::LabelTTF>, 4> m_pHorseLevelLabel;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelWord;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelItem1Label;
    // The node name is made from this identifier, so a rename here has to go together with the
    // layout.
    engine::RefPtr<engine::Sprite> m_pHorseLeveltem1Icon;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelItem1Num;
    // Filled from the level rows, so it is this page's label although its name begins like those
    // of the advance page.
    engine::RefPtr<engine::LabelTTF> m_pHorseStrengthXHNum02;
    engine::RefPtr<CCSpriteButton> m_pHorseLevelItem1Btn;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelOdds;
    engine::RefPtr<engine::Sprite> m_pHorseLevelLuckBackground;
    engine::RefPtr<engine::Sprite> m_pHorseLevelLuckBar;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelLuckNum;
    engine::RefPtr<engine::LabelTTF> m_pHorseLevelTime;
    engine::RefPtr<CCSpriteButton> m_pHorseLevelCheckBtn1;
    engine::RefPtr<CCSpriteButton> m_pHorseLevelConfirmBtn1;
    engine::RefPtr<CCSpriteButton> m_pHorseLevelConfirmBtn2;
    engine::RefPtr<CCSpriteButton> m_pHorseLevelStopBtn;
};

// Stands outside the class and after it, as it names the class as an argument.
UI_LAYOUT_LOADER(UIHorseStrength, engine::LayerLoader)
