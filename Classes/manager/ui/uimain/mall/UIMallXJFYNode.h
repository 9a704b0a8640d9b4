#pragma once
// A level panel of the VIP gift mall: the level's title, its description in
// a scroll view (the description container UIMallXJFYScroll) and up to five
// gift goods, each showing the goods' description when pressed.
#include <array>

#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class CXJFYEGoodsList;

// The description container: its "textlabel" holds the text.
class UIMallXJFYScroll : public UILayoutWindow<UIMallXJFYScroll> {
public:
    UI_LAYOUT_CREATOR(UIMallXJFYScroll)
    static const UILayoutMembers<UIMallXJFYScroll>& layoutMembers();
    static const UILayoutButtons<UIMallXJFYScroll>& layoutButtons();
    engine::LabelTTF* getText() const { return m_ptextlabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_ptextlabel;
};
UI_LAYOUT_LOADER(UIMallXJFYScroll, engine::LayerLoader)

class UIMallXJFYNode : public UILayoutWindow<UIMallXJFYNode> {
public:
    static constexpr int kSlots = 5;
    // VIP level V is described by the VIP description of id V + this.
    static constexpr int kDescriptionBase = 1300;
    static constexpr int kTitleText = 100053;

    UI_LAYOUT_CREATOR(UIMallXJFYNode)
    static const UILayoutMembers<UIMallXJFYNode>& layoutMembers();
    static const UILayoutButtons<UIMallXJFYNode>& layoutButtons();

    void initView(int level, const CXJFYEGoodsList* gifts);
    // A filled slot's press: the goods' description (event 256).
    void lookGood(engine::Ref* goodsID);

    int getLevel() const { return m_nLevel; }
    engine::LabelTTF* getTitle() const { return m_pUIMallXJFYNodeTxt01.get(); }
    UIItemActionClick* getSlot(int k) const {
        return k >= 1 && k <= kSlots ? m_arrSlots[k - 1].get() : nullptr;
    }

private:
    int m_nLevel = 0;
    engine::RefPtr<engine::LabelTTF> m_pUIMallXJFYNodeTxt01;
    engine::RefPtr<CustomScrollView> m_pUIMallXJFYScroll;
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrSlots;
};
UI_LAYOUT_LOADER(UIMallXJFYNode, engine::LayerLoader)
