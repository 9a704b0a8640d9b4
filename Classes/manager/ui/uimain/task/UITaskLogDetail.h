#pragma once
// The task log's detail popup: track, cancel and close, and the scrolled
// description panel.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UITaskDesc;
class UITaskLogLogic;

class UITaskLogDetail : public UILayoutWindow<UITaskLogDetail, UITaskLogLogic> {
public:
    UI_LAYOUT_CREATOR(UITaskLogDetail)
    static const UILayoutMembers<UITaskLogDetail>& layoutMembers();
    static const UILayoutButtons<UITaskLogDetail>& layoutButtons();

    void setTaskLogLogic(UITaskLogLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(TaskDescTrackBtn)
    UI_BUTTON_HANDLER(TaskDescCancelBtn)
    UI_BUTTON_HANDLER(TaskDescCloseBtn)

    // Enables the track and the cancel button.
    void setTaskTrackAndCancelState(bool track, bool cancel);

    CCSpriteButton* getTaskDescTrackBtn() const { return m_pTaskDescTrackBtn.get(); }
    CCSpriteButton* getTaskDescCancelBtn() const { return m_pTaskDescCancelBtn.get(); }
    CCSpriteButton* getTaskDescCloseBtn() const { return m_pTaskDescCloseBtn.get(); }
    CustomScrollView* getScrollTaskDesc() const { return m_pScrollTaskDesc.get(); }
    // The container of "ScrollTaskDesc", null when it is of another class.
    UITaskDesc* getDesc() const;

private:
    engine::RefPtr<CCSpriteButton> m_pTaskDescTrackBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskDescCancelBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskDescCloseBtn;
    engine::RefPtr<CustomScrollView> m_pScrollTaskDesc;
};

UI_LAYOUT_LOADER(UITaskLogDetail, engine::LayerLoader)
