#pragma once
// The weekly loop's controller, made once by the HUD. It shows the ring the
// server sent (stars, target, rewards and counts), accepts it, completes it
// at once by the VIP rule, refreshes its stars and opens the two side
// windows beside the main window. While the window reads the ring's texts it
// is the ring's source of task information.
#include <cstdint>
#include <string>

#include "common/Event/EventDefine.h"
#include "data/task/TaskData.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UITaskWeekLoop01;
class UITaskWeekLoop02;
class UITaskWeekLoopItem;
class UIBaseLayer;

class UITaskWeekLoopNewLogic : public UIBaseLogic, public TaskDataDelegate {
public:
    static constexpr int UILOGIC_SLOT = 34;
    static constexpr int kWindowID = 35;
    static constexpr int kQuickCompleteItem = 9280;
    static constexpr int kStarsPerWindow = 5;

    // A new logic (the caller's reference) that has run init.
    static UITaskWeekLoopNewLogic* create();
    ~UITaskWeekLoopNewLogic() override;
    // Listens to 155, 156 and 157.
    bool init();
    // Always 1: the registrations stay.
    int onEvent(Events::EventInfo& info);

    // The held ring's record; null for any other task.
    CTaskInfo* getTaskInfo(int taskId) override;
    static int getRefreshStarItemID() { return 41103; }

    // ---- windows ----
    void setUI(UITaskWeekLoop01* window) { m_pUITaskWeekLoop01 = window; }
    void forgetUI(UITaskWeekLoop01* window);
    // Loads the star window and the reward list above the main window, hidden.
    void initChildUI();
    void showUI();
    void hideUI();
    // Fills the three windows from the held ring.
    void updateUI();
    void setContent(int taskId, int first, int second, const std::string& starTexts, const CTaskInfo& info,
                    const CTaskReward& reward, int extra);
    void resetAttr();
    void updateHaveItemNum();
    // The bag's answer to 11 for the item; 0 unanswered.
    int getHaveItemNum(int itemId) const;
    // The bag's unexpired count of the item.
    int getGoodNum(int itemId) const;

    // ---- presses ----
    void onClickButtonCallBack_TaskWeekLoopCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskWeekLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskWeekLoopAcceptBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskWeekLoopCompleteBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskWeekLoop02CloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_TaskWeekLoopBuyRefreshStarItemBtn(engine::Ref* sender,
                                                                 engine::ControlEvent event);
    void onClickButtonCallBack_UITaskWeekLoopItemCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    // The main window's star button: the star window beside it, or away.
    void toggleStarWindow();
    // The star window's button: a star refresh, asking first without the item.
    void refreshStar();
    // A reward-list slot: the item's information popup (198).
    void onClickItemCallback(engine::Ref* item);
    // Confirmations of the two-button box.
    void useYuanbao(engine::Ref* object);
    void doubleSitInterruptTouch(engine::Ref* object);

    // ---- state ----
    UITaskWeekLoop01* getUITaskWeekLoop01() const { return m_pUITaskWeekLoop01; }
    UITaskWeekLoop02* getUITaskWeekLoop02() const { return m_pUITaskWeekLoop02.get(); }
    UITaskWeekLoopItem* getUITaskWeekLoopItem() const { return m_pUITaskWeekLoopItem.get(); }
    int getTaskID() const { return m_nTaskID; }
    const CTaskReward& getReward() const { return m_reward; }

private:
    UITaskWeekLoopNewLogic() = default;
    void listenToBag(bool listen);
    // Shows the wanted side window beside the main window, or hides it and
    // centres the main window; the other side window goes.
    void toggleSideWindow(UIBaseLayer* wanted, UIBaseLayer* other);
    void setStarLv(int level);
    void setRewardAttribute(int copper, int experience, int zhenqi);
    void setRewardGoods(const std::string& text);
    void setStarLv02(int level);
    void setRefreshStarItemID(int itemId);
    void setStarLvExp(const std::string& texts);
    void updateTaskItem();
    void sendLoopSubmit() const;
    void sendRefreshStar() const;

    UITaskWeekLoop01* m_pUITaskWeekLoop01 = nullptr;
    engine::RefPtr<UITaskWeekLoop02> m_pUITaskWeekLoop02;
    engine::RefPtr<UITaskWeekLoopItem> m_pUITaskWeekLoopItem;
    int32_t m_nTaskID = -1;
    int32_t m_nFirst = 0;
    int32_t m_nSecond = 0;
    std::string m_strStarTexts;
    CTaskInfo m_info;
    CTaskReward m_reward;
    int32_t m_nExtra = -1;
};
