#pragma once
// The task log's controller, made once by the HUD. It fills the window for
// one task type and list (accepted or acceptable now), shows a task's detail,
// tracks, cancels and teleports; and it owns the client's one tracked task,
// open window or not, which the automatic walk, the HUD's task track and
// the task events read and set through events 153 and 154.
#include <cstdint>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Ref;
}
class TaskLogic;
class UITaskDesc;
class UITaskList;
class UITaskListBar;
class UITaskLog;
class UITaskLogDetail;
class UITaskTypeList;
struct TASKLISTBAR;

class UITaskLogLogic : public UIBaseLogic {
public:
    // The HUD's feature-logic slot and the window.
    static constexpr int UILOGIC_SLOT = 33;
    static constexpr int kWindowID = 34;

    // A new logic (the caller's reference) that has run init.
    static UITaskLogLogic* create();
    ~UITaskLogLogic() override;
    // Listens to events 149, 150, 151, 153 and 154.
    bool init();
    // Forgets what was shown and the tracked task.
    virtual void OnReset();

    int onEvent(Events::EventInfo& info);

    // The window and its parts; null parts stay null.
    void setUI(UITaskLog* window);
    // The window is going away.
    void forgetUI(UITaskLog* window);

    // Opens a closed window (closes an open one); the first opening since a
    // reset lands on the task to follow, later ones on the last list shown.
    void showUI();
    void hideUI();
    // Refills tabs, counts and bars for the type and list; nothing for type 0.
    void updateUI(int type, bool accepted);
    // Fills and shows the detail popup of the task; nothing for -1.
    void updateTaskDesc(int taskId);
    // Stores the tracked task and raises 152.
    void setTaskTrack(int taskId, bool accepted);
    // Drops a tracked task that is neither accepted nor acceptable now, silently.
    void updateTaskTrack();
    void onTaskTrack();
    void onTaskCancel();
    void onTaskTeleport();
    void firstOpenUI();

    // ---- presses of the views ----
    void onClickButtonCallBack_TaskAcceptBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskCanAcceptBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskLeftBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskLeftBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskLeftBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskLeftBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskLeftBtn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskLeftBtn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskBarBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskBarTrackBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskBarCancelBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskBarTeleportBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskDescTrackBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskDescCancelBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskDescCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- state ----
    UITaskLog* getUITaskLog() const { return m_pUITaskLog; }
    UITaskTypeList* getUITaskTypeList() const { return m_pUITaskTypeList; }
    UITaskList* getUITaskList() const { return m_pUITaskList; }
    UITaskDesc* getUITaskDesc() const { return m_pUITaskDesc; }
    UITaskLogDetail* getUITaskLogDetail() const { return m_pUITaskLogDetail; }
    int getOpenCount() const { return m_nOpenCount; }
    int getCurTaskType() const { return m_nCurTaskType; }
    bool getIsAccept() const { return m_bIsAccept; }
    int getSelectTaskID() const { return m_nSelectTaskID; }
    bool getTrackTaskIsAccept() const { return m_bTrackTaskIsAccept; }
    int getTrackTaskID() const { return m_nTrackTaskID; }
    bool isVisible() const;
    bool isDetailVisible() const;

private:
    UITaskLogLogic() = default;

    // Event 6 while the window is shown.
    void listenToBag(bool listen);
    void showDetail(bool shown);
    // The bar of a bar button's press; null, with a check line, outside a bar.
    UITaskListBar* barOf(engine::Ref* sender, const char* function) const;
    void fillAcceptList(int type);
    void fillCanAcceptList(int type);
    static TASKLISTBAR barOfTask(const TaskLogic& task, bool canCancel);
    void fillRewards(const TaskLogic& task);

    UITaskLog* m_pUITaskLog = nullptr;
    UITaskTypeList* m_pUITaskTypeList = nullptr;
    UITaskList* m_pUITaskList = nullptr;
    UITaskDesc* m_pUITaskDesc = nullptr;
    UITaskLogDetail* m_pUITaskLogDetail = nullptr;
    int32_t m_nOpenCount = 0;
    int m_nCurTaskType = 0;
    bool m_bIsAccept = false;
    int32_t m_nSelectTaskID = -1;
    bool m_bTrackTaskIsAccept = false;
    int32_t m_nTrackTaskID = -1;
};
