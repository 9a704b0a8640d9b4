#pragma once
// The dungeon window's controller: the list and detail of the dungeons, the
// sweep result and the team confirmation. The dungeon views forward their
// buttons here and the dungeon messages call it through the dungeon window.
//
// Declared with the operations its views and messages call; the dungeon
// window's own change gives them their behaviour, in place.
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIBaseLayer;

namespace Packets {
class GCInstanceSweep;
}

class UIInstanceNewLogic : public UIBaseLogic {
public:
    // The list of the client state's dungeon record.
    virtual void showInstance();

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
    virtual void refreshTeamState(int roleID, int state);
    virtual void hideTeamState();
    // Confirm after the map check; refuse and close answer refuse.
    virtual void onClickButtonCallBack_InstanceTeamTransConfirmBtn(engine::Ref* sender,
                                                                   engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceTeamTransRefuseBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceTeamTransCloseBtn(engine::Ref* sender,
                                                                 engine::ControlEvent event);
};

// What the dungeon window answers for its controller.
class UIInstanceNewLogicHolder {
public:
    virtual ~UIInstanceNewLogicHolder() = default;
    virtual UIInstanceNewLogic* getUIInstanceNewLogic() const = 0;
};

// The controller of a dungeon window; null for null or another window.
UIInstanceNewLogic* instanceNewLogicOf(UIBaseLayer* window);
