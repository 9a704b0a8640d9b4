#pragma once
// The sign-in calendar's strip of four cumulative rewards: per reward its
// required days, its item, its claim button and its claimed mark. The
// buttons go to the calendar's logic, which the strip does not hold.
#include <array>

#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UISignLogic;

class UISignScroll2 : public UILayoutWindow<UISignScroll2, UISignLogic> {
public:
    static constexpr int kEntries = 4;

    UI_LAYOUT_CREATOR(UISignScroll2)
    static const UILayoutMembers<UISignScroll2>& layoutMembers();
    static const UILayoutButtons<UISignScroll2>& layoutButtons();

    void setUISignLogic(UISignLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UISignScroll2Node1Btn)
    UI_BUTTON_HANDLER(UISignScroll2Node2Btn)
    UI_BUTTON_HANDLER(UISignScroll2Node3Btn)
    UI_BUTTON_HANDLER(UISignScroll2Node4Btn)

    // Entry k, 1 to 4.
    engine::Node* getNode(int k) const { return m_arrNode[k - 1].get(); }
    engine::LabelTTF* getDay(int k) const { return m_arrDay[k - 1].get(); }
    UIItemActionClick* getItem(int k) const { return m_arrItem[k - 1].get(); }
    CustomSpriteButton* getBtn(int k) const { return m_arrBtn[k - 1].get(); }
    engine::Sprite* getClaimed(int k) const { return m_arrYLQ[k - 1].get(); }

private:
    std::array<engine::RefPtr<engine::Node>, kEntries> m_arrNode;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_arrDay;
    std::array<engine::RefPtr<UIItemActionClick>, kEntries> m_arrItem;
    std::array<engine::RefPtr<CustomSpriteButton>, kEntries> m_arrBtn;
    std::array<engine::RefPtr<engine::Sprite>, kEntries> m_arrYLQ;
};

UI_LAYOUT_LOADER(UISignScroll2, engine::LayerLoader)
