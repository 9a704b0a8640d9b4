#pragma once
// The dungeon window's controller: the list and detail of the dungeons, the
// sweep result and the team confirmation. The dungeon views forward their
// buttons here and the dungeon messages call it through the dungeon window.
//
// The window holds the controller; the controller points back at the window
// and at the views inside it without references. The team confirmation
// window lives in the HUD layer and is held here while shown.
#include <array>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIBaseLayer;
class UIInstanceNew;
class UIInstanceNewBar;
class UIInstanceNewScroll;
class UIInstanceReward3;
class UIInstanceTeamTrans;

namespace Packets {
class GCInstanceSweep;
}

class UIInstanceNewLogic : public UIBaseLogic {
public:
    // The entry item of every dungeon.
    static constexpr int kEntryItem = 1207;
    // The wait for the members' answers and the count before the transfer, in seconds.
    static constexpr int kWaitSeconds = 15;
    static constexpr int kTransferSeconds = 5;
    static constexpr int kMemberRows = 3;

    UIInstanceNewLogic() = default;
    ~UIInstanceNewLogic() override;

    // Auto-released, with `init` run on the window; null when it fails.
    static UIInstanceNewLogic* createLogic(UIInstanceNew* window);
    virtual bool init(UIInstanceNew* window);
    // The window is going: its views go with it.
    void forgetWindow();
    // Loads the detail panel into the window once.
    void createUIInstanceNewScroll();

    // The list of the client state's dungeon record.
    virtual void showInstance();
    // The difficulty buttons and label.
    void refreshHand();
    // The list rows, one per dungeon, reused.
    void refreshLeft();
    // The detail of dungeon `index`; an index beyond the rows changes nothing.
    void selectLeft(int index);

    // Difficulty 0, 1 and 2; then the difficulty buttons, the list and the detail.
    virtual void onClickButtonCallBack_UIInstanceNewScrollEasyBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event);
    virtual void onClickButtonCallBack_UIInstanceNewScrollNormalBtn(engine::Ref* sender,
                                                                    engine::ControlEvent event);
    virtual void onClickButtonCallBack_UIInstanceNewScrollHardBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event);
    // The ticket check, then the entry request.
    virtual void onClickButtonCallBack_UIInstanceNewScrollEnterBtn(engine::Ref* sender,
                                                                   engine::ControlEvent event);
    // The ticket check, then the sweep request.
    virtual void onClickButtonCallBack_UIInstanceNewScrollAutoBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event);
    // A list row: selects the dungeon of the button's tag.
    virtual void onClickButtonCallBack_UIInstanceNewBarBtn(engine::Ref* sender, engine::ControlEvent event);
    // The window's close button.
    virtual void onClickButtonCallBack_InstanceNewCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // The purchase prompt's confirms: enter, or sweep, without counting again.
    void goIntoInstance(engine::Ref* object);
    void goIntoInstance1(engine::Ref* object);
    // The bag's unexpired stacks of the item.
    static int getItemNum(int itemId);
    // Hides and forgets the window; the HUD removes it, and this controller goes with it.
    void colseUI();

    // The sweep result: fills and shows the sweep-reward window.
    virtual void showInstanceSweep(Packets::GCInstanceSweep* sweep);
    // Both hide the sweep-reward window.
    virtual void onClickButtonCallBack_InstanceReward3CloseBtn(engine::Ref* sender,
                                                               engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceReward3ConfirmBtn(engine::Ref* sender,
                                                                 engine::ControlEvent event);

    // The team confirmation: opened with the dungeon, its map and difficulty
    // 1 to 3; a member's answer state 1 to 3; hidden when the party is put in.
    virtual void showTeam(int instanceModelID, int mapID, int difficulty);
    void updateTeam(int instanceModelID, int mapID, int difficulty);
    virtual void refreshTeamState(int roleID, int state);
    virtual void hideTeamState();
    void onInstanceTeamVisible(bool visible);
    // Removes the confirmation window and closes the dungeon window.
    void closeTeamUI();
    // The two countdowns' ticks.
    void setWaitCountDown(float dt);
    void setCountDown(float dt);
    // Confirm after the map check; refuse and close answer refuse.
    virtual void onClickButtonCallBack_InstanceTeamTransConfirmBtn(engine::Ref* sender,
                                                                   engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceTeamTransRefuseBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceTeamTransCloseBtn(engine::Ref* sender,
                                                                 engine::ControlEvent event);

    UIInstanceNew* getWindow() const { return m_pUIInstanceNew; }
    UIInstanceNewScroll* getScroll() const { return m_pUIInstanceNewScroll; }
    UIInstanceNewBar* getBar(int index) const;
    int getBarCount() const;
    UIInstanceReward3* getReward3() const { return m_pUIInstanceReward3; }
    UIInstanceTeamTrans* getTeamTrans() const { return m_pUIInstanceTeamTrans.get(); }
    int getDifficulty() const { return m_nDifficulty; }
    int getSelectIndex() const { return m_nSelectIndex; }

private:
    void setDifficulty(int difficulty, const char* button);
    // The current difficulty's count of dungeon `index` (0 outside 0 to 2).
    int difficultyCount(int index) const;
    // True when `index` names a dungeon of the list.
    bool isListed(int index) const;
    // The request goes at once when held + 1 - cost >= 0; otherwise the
    // purchase prompt whose confirm runs `confirm`.
    void payOrSend(int held, void (UIInstanceNewLogic::*send)(),
                   void (UIInstanceNewLogic::*confirm)(engine::Ref*));
    void sendEnter();
    void sendSweep();
    void sendTeamAnswer(int answer);

    UIInstanceNew* m_pUIInstanceNew = nullptr;
    UIInstanceNewScroll* m_pUIInstanceNewScroll = nullptr;
    engine::RefPtr<engine::Array> m_arrBars;
    int m_nDifficulty = 0;
    int m_nSelectIndex = 0;
    UIInstanceReward3* m_pUIInstanceReward3 = nullptr;
    engine::RefPtr<UIInstanceTeamTrans> m_pUIInstanceTeamTrans;
    int m_nWaitCountDown = 0;
    int m_nCountDown = 0;
    int m_nMapID = 0;
    std::array<int, kMemberRows> m_arrMemberIDs{};
};

// What the dungeon window answers for its controller.
class UIInstanceNewLogicHolder {
public:
    virtual ~UIInstanceNewLogicHolder() = default;
    virtual UIInstanceNewLogic* getUIInstanceNewLogic() const = 0;
};

// The controller of a dungeon window; null for null or another window.
UIInstanceNewLogic* instanceNewLogicOf(UIBaseLayer* window);
