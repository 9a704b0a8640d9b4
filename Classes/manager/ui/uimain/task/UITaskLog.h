#pragma once
// The task log window: the type tabs and the task bars (each in its scroll
// view), the two list tabs, the close button and the detail popup. Its logic
// is the HUD's one task-log logic; every press goes there once it is set.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/task/UITaskLogDetail.h"

class UITaskDesc;
class UITaskList;
class UITaskLogLogic;
class UITaskTypeList;

class UITaskLog : public UILayoutWindow<UITaskLog, UITaskLogLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/task/UITaskLog.ccbi";
    UI_LAYOUT_CREATOR(UITaskLog)
    ~UITaskLog() override;
    static const UILayoutMembers<UITaskLog>& layoutMembers();
    static const UILayoutButtons<UITaskLog>& layoutButtons();

    // The HUD's logic of the window: a new UITaskLogLogic (the caller's
    // reference) listening to its events.
    static engine::Ref* createLogic();

    // Hands the logic to the window and its parts and the parts to the
    // logic; another class of logic, or none, is ignored.
    void setUILogic(UIBaseLogic* logic) override;
    // Forgets the logic in the window and its parts (the logic is going away).
    void detachLogic();
    // The parts' hooks have run: a logic already attached learns the parts; then topAll.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    UI_BUTTON_HANDLER(TaskAcceptBtn)
    UI_BUTTON_HANDLER(TaskCanAcceptBtn)
    UI_BUTTON_HANDLER(TaskCloseBtn)

    // The accepted-list tab highlighted for true, the can-accept tab for false.
    void setSelectAccept(bool accepted);
    // The bar list and the description to their tops; the type tabs only on
    // the first call of the run, so that later refreshes keep where the
    // player scrolled them.
    void topAll();
    // Lets tests start a run afresh.
    static void resetTopAllCount() { s_nTopAllCount = 0; }

    CustomScrollView* getScrollTaskTypeList() const { return m_pScrollTaskTypeList.get(); }
    CustomScrollView* getScrollTaskList() const { return m_pScrollTaskList.get(); }
    CCSpriteButton* getTaskCloseBtn() const { return m_pTaskCloseBtn.get(); }
    CCSpriteButton* getTaskAcceptBtn() const { return m_pTaskAcceptBtn.get(); }
    CCSpriteButton* getTaskCanAcceptBtn() const { return m_pTaskCanAcceptBtn.get(); }
    UITaskLogDetail* getDetail() const { return m_pUITaskLogDetail.get(); }
    // The containers of the scroll views, null when they are of another class.
    UITaskTypeList* getTypeList() const;
    UITaskList* getTaskList() const;
    UITaskDesc* getDesc() const;

private:
    // Tells the logic about the window and its parts; nothing without a logic.
    void wireLogic();
    // The window's logic (or none) to the tabs, the bars, the description and the popup.
    void handLogicToParts();

    static int s_nTopAllCount;
    engine::RefPtr<CustomScrollView> m_pScrollTaskTypeList;
    engine::RefPtr<CCSpriteButton> m_pTaskCloseBtn;
    engine::RefPtr<CustomScrollView> m_pScrollTaskList;
    engine::RefPtr<CCSpriteButton> m_pTaskAcceptBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskCanAcceptBtn;
    engine::RefPtr<UITaskLogDetail> m_pUITaskLogDetail;
};

UI_LAYOUT_LOADER(UITaskLog, engine::LayerLoader)
