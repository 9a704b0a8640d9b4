/*
 * Holds the bound nodes of a cell as six parallel arrays, where one index means the same dungeon
 * entry in each of them. The getters lend out raw pointers while the RefPtr members keep the
 * references, and the three button handlers are declared one by one beside them. The controller
 * reaches the cell through setUIInstanceLogic, which passes it on to keepLogic.
 */
#pragma once
// A list cell of the older dungeon window: three dungeon entries, each a
// button, a picture, three labels and the node grouping them.
#include <array>

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/instance/DungeonView.h"
#include "manager/ui/uimain/instance/UIInstanceLogic.h"

class UIScrollInstance : public DungeonView<UIScrollInstance, UIInstanceLogic> {
public:
    // Sizes the six arrays, but not the handlers: a fourth entry would also need its own
    // UI_BUTTON_HANDLER line below.
    static constexpr int kEntries = 3;

    UI_LAYOUT_CREATOR(UIScrollInstance)
    static const UILayoutMembers<UIScrollInstance>& layoutMembers();
    static const UILayoutButtons<UIScrollInstance>& layoutButtons();

    void setUIInstanceLogic(UIInstanceLogic* logic) { keepLogic(logic); }

    UI_BUTTON_HANDLER(InstanceNode1Btn)
    UI_BUTTON_HANDLER(InstanceNode2Btn)
    UI_BUTTON_HANDLER(InstanceNode3Btn)

    // Entry i, 0 to 2.
    engine::ControlButton* getButton(int i) const { return m_arrBtn[i].get(); }
    // The index goes to std::array unchecked, here and in the other getters, so callers must stay
    // below kEntries.
    engine::Sprite* getIcon(int i) const { return m_arrIcon[i].get(); }
    engine::LabelTTF* getLabel1(int i) const { return m_arrLabel1[i].get(); }
    engine::LabelTTF* getLabel2(int i) const { return m_arrLabel2[i].get(); }
    engine::LabelTTF* getLabel3(int i) const { return m_arrLabel3[i].get(); }
    engine::Node* getNode(int i) const { return m_arrNode[i].get(); }

private:
    std::array<engine::RefPtr<engine::ControlButton>, kEntries> m_arrBtn;
    std::array<engine::RefPtr<engine::Sprite>, kEntries> m_arrIcon;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_arrLabel1;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_arrLabel2;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_arrLabel3;
    std::array<engine::RefPtr<engine::Node>, kEntries> m_arrNode;
};
UI_LAYOUT_LOADER(UIScrollInstance, engine::LayerLoader)
