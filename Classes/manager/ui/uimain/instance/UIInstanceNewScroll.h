/*
 * Declares a panel that holds references to its widgets and hands them out, while the decisions
 * sit in a controller of type UIInstanceNewLogic. The static tables say which layout node belongs
 * in which field; once the layout is bound, the controller reaches the widgets through the
 * getters. Presses travel the other way, from the handlers to the controller given to
 * setUIInstanceNewLogic.
 */
#pragma once
// The detail panel of the dungeon window: the difficulty buttons, the dungeon
// list, the selected dungeon's name, description, ticket line and reward,
// and the enter and sweep buttons. The controller fills it and takes its
// presses.
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/instance/DungeonView.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

class UIInstanceNewScroll : public DungeonView<UIInstanceNewScroll, UIInstanceNewLogic> {
public:
    // The node names in the .cpp tables refer to nodes of this layout, so a node renamed there has
    // to be renamed in the tables too.
    static constexpr const char* kLayoutFile = "20130603/Files/Instance/UIInstanceNewScroll.ccbi";

    UI_LAYOUT_CREATOR(UIInstanceNewScroll)
    static const UILayoutMembers<UIInstanceNewScroll>& layoutMembers();
    // Returned by reference to a static table, so callers may keep the reference for as long as
    // the program runs.
    static const UILayoutButtons<UIInstanceNewScroll>& layoutButtons();

    // Passes the controller to the base class; this class keeps no pointer of its own to it.
    void setUIInstanceNewLogic(UIInstanceNewLogic* logic) { keepLogic(logic); }

    UI_BUTTON_HANDLER(UIInstanceNewScrollEasyBtn)
    UI_BUTTON_HANDLER(UIInstanceNewScrollNormalBtn)
    UI_BUTTON_HANDLER(UIInstanceNewScrollHardBtn)
    UI_BUTTON_HANDLER(UIInstanceNewScrollEnterBtn)
    UI_BUTTON_HANDLER(UIInstanceNewScrollAutoBtn)

    engine::ControlButton* getEasyBtn() const { return m_pUIInstanceNewScrollEasyBtn.get(); }
    engine::ControlButton* getNormalBtn() const { return m_pUIInstanceNewScrollNormalBtn.get(); }
    engine::ControlButton* getHardBtn() const { return m_pUIInstanceNewScrollHardBtn.get(); }
    engine::LabelTTF* getName() const { return m_pUIInstanceNewScrollName.get(); }
    // A scroll view, not a label: the description text itself is a UIInstanceNewScrollText inside
    // it.
    CustomScrollView* getDesc() const { return m_pUIInstanceNewScrollDesc.get(); }
    CustomControlButton* getEnterBtn() const { return m_pUIInstanceNewScrollEnterBtn.get(); }
    CustomControlButton* getAutoBtn() const { return m_pUIInstanceNewScrollAutoBtn.get(); }
    engine::LabelTTF* getItem() const { return m_pUIInstanceNewScrollItem.get(); }
    CustomScrollView* getView() const { return m_pUIInstanceNewScrollView.get(); }
    UIItemActionClick* getReward() const { return m_pUIInstanceNewScrollReward.get(); }
    engine::LabelTTF* getDifficulty() const { return m_pUIInstanceNewScrollDifficulty.get(); }

private:
    // The RefPtr fields start out null and hold a counted reference once bound. The getters return
    // the bare pointer without giving up that reference, so a caller that keeps a widget longer
    // than the panel lives must take its own.
    engine::RefPtr<engine::ControlButton> m_pUIInstanceNewScrollEasyBtn;
    engine::RefPtr<engine::ControlButton> m_pUIInstanceNewScrollNormalBtn;
    engine::RefPtr<engine::ControlButton> m_pUIInstanceNewScrollHardBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewScrollName;
    engine::RefPtr<CustomScrollView> m_pUIInstanceNewScrollDesc;
    engine::RefPtr<CustomControlButton> m_pUIInstanceNewScrollEnterBtn;
    engine::RefPtr<CustomControlButton> m_pUIInstanceNewScrollAutoBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewScrollItem;
    engine::RefPtr<CustomScrollView> m_pUIInstanceNewScrollView;
    engine::RefPtr<UIItemActionClick> m_pUIInstanceNewScrollReward;
    engine::RefPtr<engine::LabelTTF> m_pUIInstanceNewScrollDifficulty;
};
UI_LAYOUT_LOADER(UIInstanceNewScroll, engine::LayerLoader)
