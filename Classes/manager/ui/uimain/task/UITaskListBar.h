#pragma once
// One bar of the task log's list: the task's name and target lines, the bar
// button (the detail), track and teleport. It keeps the id of its task.
#include <cstdint>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UITaskLogLogic;

// What one bar shows.
struct TASKLISTBAR {
    int32_t taskId = -1;
    std::string name;
    std::string target;
    bool showTrack = false;
    bool canCancel = false;
    bool showTeleport = false;
};

class UITaskListBar : public UILayoutWindow<UITaskListBar, UITaskLogLogic> {
public:
    UI_LAYOUT_CREATOR(UITaskListBar)
    static const UILayoutMembers<UITaskListBar>& layoutMembers();
    static const UILayoutButtons<UITaskListBar>& layoutButtons();

    void setTaskLogLogic(UITaskLogLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(TaskBarBtn)
    UI_BUTTON_HANDLER(TaskBarTrackBtn)
    // Only a selector: the bar has no cancel button of its own.
    UI_BUTTON_HANDLER(TaskBarCancelBtn)
    UI_BUTTON_HANDLER(TaskBarTeleportBtn)

    void setTaskBar(const TASKLISTBAR& bar);
    // -1 before the first fill.
    int getTaskID() const { return m_nTaskID; }

    CCSpriteButton* getTaskBarBtn() const { return m_pTaskBarBtn.get(); }
    CCSpriteButton* getTaskBarTrackBtn() const { return m_pTaskBarTrackBtn.get(); }
    CCSpriteButton* getTaskBarTeleportBtn() const { return m_pTaskBarTeleportBtn.get(); }
    engine::LabelTTF* getTaskBarLabel1() const { return m_pTaskBarLabel1.get(); }
    engine::LabelTTF* getTaskBarLabel2() const { return m_pTaskBarLabel2.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pTaskBarBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskBarTrackBtn;
    engine::RefPtr<CCSpriteButton> m_pTaskBarTeleportBtn;
    engine::RefPtr<engine::LabelTTF> m_pTaskBarLabel1;
    engine::RefPtr<engine::LabelTTF> m_pTaskBarLabel2;
    int m_nTaskID = -1;
};

UI_LAYOUT_LOADER(UITaskListBar, engine::LayerLoader)
