#pragma once
// The wealth-of-heaven controller: builds the count window hidden, asks the
// server for the current period, shows it when the period arrives and lets
// the player leave the activity's map. The HUD keeps it.
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIWealthofHeaven;

class UIWealthofHeavenLogic : public UIBaseLogic {
public:
    // New and auto-released; the window is built by init.
    static UIWealthofHeavenLogic* createUIWealthofHeavenLogic();
    ~UIWealthofHeavenLogic() override;
    // Builds the window, hidden, when there is none.
    bool init();
    // Asks the server for the count window.
    void OpenUIWealthHeaven();
    // Starts the window's countdown and shows it.
    void InitUIWealthHeaven(int count, int seconds);
    // Hides, detaches and forgets the window; nothing without a parent.
    void releaseUI();

    void onClickButtonCallBack_UIWealthofHeavenBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIWealthofHeavenBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIWealthofHeavenCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    UIWealthofHeaven* getWindow() const { return m_pWindow.get(); }

private:
    engine::RefPtr<UIWealthofHeaven> m_pWindow;
};
