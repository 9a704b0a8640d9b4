#pragma once
// The quit-game dialog the back key opens in the HUD and on the login
// screen. Quitting goes by the channel: some channels quit through the host,
// one asks first whether to open the forum.
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIQuitTips : public UILayoutWindow<UIQuitTips> {
public:
    // Text of the forum question, and its z order on the running scene.
    static constexpr int kForumQuestionText = 100307;
    static constexpr int kForumQuestionZOrder = 999;

    UI_LAYOUT_CREATOR(UIQuitTips)
    static const UILayoutMembers<UIQuitTips>& layoutMembers();
    static const UILayoutButtons<UIQuitTips>& layoutButtons();

    // Hides the dialog again.
    void onClickButtonCallBack_QuitTipscancel(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_QuitTipsBtn(engine::Ref* sender, engine::ControlEvent event);
    // The forum question's answer (an engine integer): 0 opens the forum;
    // every answer ends the game.
    void TipsErrorHandler(engine::Ref* answer);

private:
    engine::RefPtr<engine::ControlButton> m_pCancel;
    engine::RefPtr<engine::ControlButton> m_pQuit;
};
UI_LAYOUT_LOADER(UIQuitTips, engine::LayerLoader)
