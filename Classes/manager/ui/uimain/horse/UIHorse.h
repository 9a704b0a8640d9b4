#pragma once
// The mount window: the carried mount's figure and stage pages, name, info
// and attribute labels, four equipment and eight skill slots, the ride,
// strengthen and release buttons, the slot activation and the strengthening
// window; and the unused row class of a carried-mount list. Everything they
// show and do is the mount controller's.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/horse/UIHorsePopups.h"
#include "manager/ui/uimain/horse/UIHorseStrength.h"

class UIHorseLogic;

class UIHorse : public UILayoutWindow<UIHorse, UIHorseLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Horse/UIHorse.ccbi";
    static constexpr int kEquipSlots = 4;
    static constexpr int kSkillSlots = 8;
    UI_LAYOUT_CREATOR(UIHorse)
    static const UILayoutMembers<UIHorse>& layoutMembers();
    static const UILayoutButtons<UIHorse>& layoutButtons();

    // Null is ignored; the controller takes the window (setUI).
    void setUIHorseLogic(UIHorseLogic* logic);

    UI_BUTTON_HANDLER(HorseCloseBtn)
    UI_BUTTON_HANDLER(HorseInfoBtn1)
    UI_BUTTON_HANDLER(HorseInfoBtn2)
    UI_BUTTON_HANDLER(HorseInfoBtn3)
    UI_BUTTON_HANDLER(HorseInfoDirectBtn1)
    UI_BUTTON_HANDLER(HorseInfoDirectBtn2)
    UI_BUTTON_HANDLER(ScrollHorseInfoBtn1)
    UI_BUTTON_HANDLER(HorseAttributeIcon1)
    UI_BUTTON_HANDLER(HorseAttributeIcon2)
    UI_BUTTON_HANDLER(HorseAttributeIcon3)
    UI_BUTTON_HANDLER(HorseAttributeIcon4)
    UI_BUTTON_HANDLER(HorseAttributeIcon5)
    UI_BUTTON_HANDLER(HorseAttributeIcon6)
    UI_BUTTON_HANDLER(HorseAttributeIcon7)
    UI_BUTTON_HANDLER(HorseAttributeIcon8)
    UI_BUTTON_HANDLER(HorseAttributeIcon9)
    UI_BUTTON_HANDLER(HorseAttributeIcon10)
    UI_BUTTON_HANDLER(HorseAttributeIcon11)
    UI_BUTTON_HANDLER(HorseAttributeIcon12)

    engine::RefPtr<CCSpriteButton> m_pHorseCloseBtn;
    std::array<engine::RefPtr<CCSpriteButton>, 3> m_pHorseInfoBtn;
    engine::RefPtr<engine::Sprite> m_pHorseInfoSlideFlagFrame;
    std::array<engine::RefPtr<CCSpriteButton>, 2> m_pHorseInfoDirectBtn;
    engine::RefPtr<engine::Sprite> m_pScrollHorseInfoAvatar1;
    engine::RefPtr<engine::ControlButton> m_pScrollHorseInfoBtn1;
    engine::RefPtr<engine::LabelTTF> m_pHorseNameLabel;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_pHorseInfoLabel;
    engine::RefPtr<engine::Sprite> m_pHorseInfoExpBackground;
    engine::RefPtr<engine::Layer> m_pHorseInfoLayer;
    engine::RefPtr<engine::ControlButton> m_pHorseAttributeCloseBtn;
    // Equipment slots 0-3, then skill slots 0-7.
    std::array<engine::RefPtr<engine::ControlButton>, kEquipSlots + kSkillSlots> m_pHorseAttributeIcon;
    std::array<engine::RefPtr<engine::LabelTTF>, 7> m_pHorseAttributeLabel;
    engine::RefPtr<UIHorsePopup1> m_pHorsePopup1;
    engine::RefPtr<UIHorsePopup2> m_pHorsePopup2;
    engine::RefPtr<UIHorseStrength> m_pHorseStrength;
    engine::RefPtr<engine::Sprite> m_pHorseUnlockIcon;
};

UI_LAYOUT_LOADER(UIHorse, engine::LayerLoader)

// A row of a carried-mount list; nothing creates it.
class UIScrollHorse1 : public UILayoutWindow<UIScrollHorse1, UIHorseLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollHorse1)
    static const UILayoutMembers<UIScrollHorse1>& layoutMembers();
    static const UILayoutButtons<UIScrollHorse1>& layoutButtons();

    // The controller, retained.
    void setLogic(UIHorseLogic* logic);
    ~UIScrollHorse1() override;

    UI_BUTTON_HANDLER(ScrollHorseInfoBtn1)
    UI_BUTTON_HANDLER(ScrollHorseInfoBtn2)
    UI_BUTTON_HANDLER(ScrollHorseInfoBtn3)
    UI_BUTTON_HANDLER(ScrollHorseInfoBtn4)
    UI_BUTTON_HANDLER(ScrollHorseInfoBtn5)

    std::array<engine::RefPtr<engine::Sprite>, 10> m_pScrollHorseInfoAvatar;
    std::array<engine::RefPtr<engine::Node>, 10> m_pScrollHorseNode;
    std::array<engine::RefPtr<engine::ControlButton>, 5> m_pScrollHorseInfoBtn;
};

UI_LAYOUT_LOADER(UIScrollHorse1, engine::LayerLoader)
