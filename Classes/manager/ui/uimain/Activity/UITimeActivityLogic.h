#pragma once
// The limited-time activities: the list the server announced, and for the
// picked activity its remark, time, description and reward slots with their
// claim buttons. The HUD controller holds the logic from the first opening;
// the window is loaded hidden on first use and shown when an answer arrives.
// The activity messages' handlers call it directly.
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CCSpriteButton;
class UILimitedTimeActivity;
class ActivityTimeItem;
namespace engine {
class Node;
}

class UITimeActivityLogic : public UIBaseLogic {
public:
    // The item-description popup.
    static constexpr int kItemTipEvent = 198;

    static UITimeActivityLogic* createUITimeActivityLogic();
    ~UITimeActivityLogic() override;

    // Loads the window hidden when there is none; always true.
    bool init();
    // Asks the server for the list.
    void OpenUITimeActivity();
    // Rebuilds the list from the client state, picks the first activity and
    // shows the window.
    void InitUITimeActivity();
    // Rebuilds the detail pane of an activity and shows the window; a claim
    // keeps the pane where it was.
    void InitUITimeActivityItem(int type);
    // Closes the window and throws the schedule records away.
    void releaseUI();

    void onClickActivity(engine::Ref* button);
    void onClickReceive(engine::Ref* slotId);
    void onClickAward(engine::Ref* itemId);
    void onClickTextLink(engine::Ref* object);
    void onClickButtonCallBack_UILimitedTimeActivityBtn(engine::Ref* sender, engine::ControlEvent event);

    void forgetWindow(UILimitedTimeActivity* window);

    UILimitedTimeActivity* getWindow() const { return m_pWindow.get(); }
    CCSpriteButton* getSelectedButton() const { return m_pSelectedButton; }
    int getSelectedType() const { return m_nSelectedType; }
    float getScrollMemo() const { return m_fScrollMemo; }

private:
    UITimeActivityLogic() = default;
    // One slot row into the rows container; answers its height.
    int addSlotRow(engine::Node* rows, ActivityTimeItem* slot, int index);

    float m_fScrollMemo = 1.0f;
    engine::RefPtr<UILimitedTimeActivity> m_pWindow;
    CCSpriteButton* m_pSelectedButton = nullptr; // lies in the list
    int m_nSelectedType = -1;
};
