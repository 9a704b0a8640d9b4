#pragma once
// The revival dialog's logic: fills the dialog from the bag and the player,
// shows the countdown and sends the chosen revival through the game scene.
#include <cstdint>
#include <string>

#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIBaseLogic.h"

class UIReborn;

class UIRebornLogic : public UIBaseLogic {
public:
    // A new auto-released logic bound to the view.
    static UIRebornLogic* createUIRebornLogic(UIReborn* view);
    bool init(UIReborn* view);

    void setGameScene(GameScene* scene) { m_pGameScene.reset(scene); }
    // Fills the dialog; the text (the death prompt) is not shown.
    void initUI(const std::string& text);
    // Both countdown labels show the seconds.
    void setCountDown(int seconds);
    // Hides the dialog, makes the HUD forget it and removes it.
    void closeUI();
    void goHomeReborn();
    // The view is going away.
    void forgetView(UIReborn* view);

    void onClickButtonCallBack_ui_death_revival_0(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ui_death_revival_1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ui_death_revival_2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RebornCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    int getRebornItemCount() const { return m_nRebornItemCount; }

private:
    // Queues the second dialog for the next map (outside the special
    // scenes), then goes home.
    void returnHome();

    int32_t m_nRebornItemCount = 0;
    UIReborn* m_pView = nullptr;
    // Not kept alive: a scene replaced while the dialog shows is forgotten.
    engine::WeakRef<GameScene> m_pGameScene;
};
