#pragma once
// One row of the NPC dialog's list: a button and its name. The button runs
// the row's press callback, which the dialog sets to a press of the row's
// record. The layout names "UIScrollNPCFunctionItem01" (function rows) and
// "UIScrollNPCFunctionItem02" (quest rows) also make this class.
#include <functional>

#include "common/custom/ui/CustomControlButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollNPCFunctionItem : public UILayoutWindow<UIScrollNPCFunctionItem> {
public:
    UI_LAYOUT_CREATOR(UIScrollNPCFunctionItem)
    static const UILayoutMembers<UIScrollNPCFunctionItem>& layoutMembers();
    static const UILayoutButtons<UIScrollNPCFunctionItem>& layoutButtons();

    // Replaces the press callback; the one it had goes with it.
    void initDate(std::function<void()> press);
    // The callback's own press, as the button gives it.
    void onClickButtonCallBack_NPCFunctionScrollBtn1(engine::Ref* sender, engine::ControlEvent event);

    CustomControlButton* getButton() const { return m_pNPCFunctionScrollBtn1.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pNPCFunctionScrollName1.get(); }

private:
    engine::RefPtr<CustomControlButton> m_pNPCFunctionScrollBtn1;
    engine::RefPtr<engine::LabelTTF> m_pNPCFunctionScrollName1;
    std::function<void()> m_press;
};
UI_LAYOUT_LOADER(UIScrollNPCFunctionItem, engine::LayerLoader)

// The list's frame layout: it binds nothing.
class UIScrollNPCFunction : public UILayoutWindow<UIScrollNPCFunction> {
public:
    UI_LAYOUT_CREATOR(UIScrollNPCFunction)
    static const UILayoutMembers<UIScrollNPCFunction>& layoutMembers();
    static const UILayoutButtons<UIScrollNPCFunction>& layoutButtons();
};
UI_LAYOUT_LOADER(UIScrollNPCFunction, engine::LayerLoader)

// A text page of the list: one label.
class UIScrollNPCFunctionTask : public UILayoutWindow<UIScrollNPCFunctionTask> {
public:
    UI_LAYOUT_CREATOR(UIScrollNPCFunctionTask)
    static const UILayoutMembers<UIScrollNPCFunctionTask>& layoutMembers();
    static const UILayoutButtons<UIScrollNPCFunctionTask>& layoutButtons();

    engine::LabelTTF* getDialogLabel() const { return m_pSNFTdialog.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pSNFTdialog;
};
UI_LAYOUT_LOADER(UIScrollNPCFunctionTask, engine::LayerLoader)
