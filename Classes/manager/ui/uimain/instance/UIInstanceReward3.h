/*
 * Gives the controller access to the widgets of the sweep-reward window and takes the controller
 * that receives its presses. The window has no filling code of its own: whoever shows it writes
 * the labels and item slots through the getters first. Item slots and their labels sit in two
 * parallel arrays, where one index means the same reward in both.
 */
#pragma once
// The sweep-reward window: experience, copper and up to four reward items
// with their names. The dungeon controller fills, shows and hides it; both
// buttons go to the controller.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/instance/DungeonView.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

class UIInstanceReward3 : public DungeonView<UIInstanceReward3, UIInstanceNewLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Instance/UIInstanceReward3.ccbi";
    // Sizes both reward arrays. Raising it also takes a new REWARD3_ITEM_ROWS line in the .cpp and
    // matching layout nodes; otherwise the added elements stay null.
    static constexpr int kItems = 4;

    UI_LAYOUT_CREATOR(UIInstanceReward3)
    static const UILayoutMembers<UIInstanceReward3>& layoutMembers();
    static const UILayoutButtons<UIInstanceReward3>& layoutButtons();

    void setUIInstanceNewLogic(UIInstanceNewLogic* logic) { keepLogic(logic); }

    UI_BUTTON_HANDLER(InstanceReward3CloseBtn)
    UI_BUTTON_HANDLER(InstanceReward3ConfirmBtn)

    CCSpriteButton* getCloseBtn() const { return m_pInstanceReward3CloseBtn.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pInstanceReward3ConfirmBtn.get(); }
    // Bound and never filled.
    engine::LabelTTF* getTimeLabel() const { return m_pInstanceReward3TimeLabel.get(); }
    engine::LabelTTF* getNumLabel() const { return m_pInstanceReward3NumLabel.get(); }
    engine::LabelTTF* getExpLabel() const { return m_pInstanceReward3EXPLabel.get(); }
    engine::LabelTTF* getCopperLabel() const { return m_pInstanceReward3CopperLabel.get(); }
    // Reward i, 0 to 3.
    UIItemActionClick* getItem(int i) const { return m_arrItems[i].get(); }
    // Callers must keep i from 0 to kItems - 1, as operator[] of std::array does no range check.
    // Index 3 is the node numbered 4 in the layout.
    engine::LabelTTF* getItemLabel(int i) const { return m_arrItemLabels[i].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pInstanceReward3CloseBtn;
    engine::RefPtr<CCSpriteButton> m_pInstanceReward3ConfirmBtn;
    engine::RefPtr<engine::LabelTTF> m_pInstanceReward3TimeLabel;
    engine::RefPtr<engine::LabelTTF> m_pInstanceReward3NumLabel;
    engine::RefPtr<engine::LabelTTF> m_pInstanceReward3EXPLabel;
    engine::RefPtr<engine::LabelTTF> m_pInstanceReward3CopperLabel;
    // Element i here and element i of m_arrItemLabels belong to the same reward, so fill or clear
    // them together.
    std::array<engine::RefPtr<UIItemActionClick>, kItems> m_arrItems;
    std::array<engine::RefPtr<engine::LabelTTF>, kItems> m_arrItemLabels;
};
UI_LAYOUT_LOADER(UIInstanceReward3, engine::LayerLoader)
