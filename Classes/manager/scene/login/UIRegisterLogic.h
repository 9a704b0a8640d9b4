#pragma once
// The register window's logic: fills the window from the register answer
// (event 471), reports a refused own-account login (event 472) and lets the
// login button work at most once every 2 seconds.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIRegister;

class UIRegisterLogic : public UIBaseLogic {
public:
    static constexpr float kButtonPause = 2;

    // Auto-released; null when init fails.
    static UIRegisterLogic* createRegisterLogic(UIRegister* window);
    // Drops a pending pause, which names this logic.
    ~UIRegisterLogic() override;
    bool init(UIRegister* window);
    void registerEvent();
    int onEvent(Events::EventInfo& info);
    // A one-button box over the register window.
    void showMessage(const std::string& text);
    void reBtn(float dt);

    void onClickButtonCallBack_UIRegisterBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRegisterBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRegisterBtn3(engine::Ref* sender, engine::ControlEvent event);

    bool isReady() const { return m_bReady; }

private:
    UIRegister* m_pWindow = nullptr;
    bool m_bReady = true;
};
