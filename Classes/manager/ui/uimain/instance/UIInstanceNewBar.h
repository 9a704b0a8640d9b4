/*
 * Holds references to the nodes of one list row and hands them out for the controller to fill. The
 * row writes no text or picture itself: the controller's refreshLeft loads it, tags its button and
 * sets its values, and selectLeft switches the highlight.
 */
#pragma once
// One row of the dungeon list: the dungeon's picture, name, level and count,
// the selection highlight, and the button that selects it (tagged with the
// row's index).
#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/instance/DungeonView.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

class UIInstanceNewBar : public DungeonView<UIInstanceNewBar, UIInstanceNewLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Instance/UIInstanceNewBar.ccbi";

    UI_LAYOUT_CREATOR(UIInstanceNewBar)
    static const UILayoutMembers<UIInstanceNewBar>& layoutMembers();
    static const UILayoutButtons<UIInstanceNewBar>& layoutButtons();

    // Belongs right after loading: the button's press is passed on to the controller kept here.
    void setUIInstanceNewLogic(UIInstanceNewLogic* logic) { keepLogic(logic); }

    UI_BUTTON_HANDLER(UIInstanceNewBarBtn)

    CustomControlButton* getBtn() const { return m_pUIInstanceNewBarBtn.get(); }
    engine::Sprite* getIcon() const { return m_pUIInstanceNewBarIcon.get(); }
    engine::LabelTTF* getName() const { return m_pUIInstanceNewBarName.get(); }
    engine::LabelTTF* getLevel() const { return m_pUIInstanceNewBarLevel.get(); }
    engine::LabelTTF* getNum() const { return m_pUIInstanceNewBarNum.get(); }
    engine::Scale9Sprite* getSelect() const { return m_pUIInstanceNewBarSelect.get(); }

private:
    // Filled by name through layoutMembers. A getter gives null while its node is not bound, so
    // callers check first.
    engine::RefPtr<CustomControlButton> m_pUIInstanceNewBarBtn;
    engine::RefPtr<engine::Sprite> m_pUIInstanceNewBarIcon;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewBarName;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewBarLevel;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewBarNum;
    // Hidden on each row by refreshLeft, then shown by selectLeft on the chosen one.
    engine::RefPtr<engine::Scale9Sprite> m_pUIInstanceNewBarSelect;
};
UI_LAYOUT_LOADER(UIInstanceNewBar, engine::LayerLoader)
