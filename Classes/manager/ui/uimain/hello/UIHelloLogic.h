/*
 * Declares the controller that removes the hello window when its close button is clicked.
 */
#pragma once
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIHello;

class UIHelloLogic : public UIBaseLogic {
public:
    static UIHelloLogic* createLogic(UIHello* window);
    void onClickButtonCallBack_UIHelloCloseBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    /* A plain pointer that createLogic sets, not a counted reference. */
    UIHello* m_pWindow = nullptr;
};
