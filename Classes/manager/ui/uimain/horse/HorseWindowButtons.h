#pragma once
// The mount windows' buttons: each handler writes its name to the log and
// calls the controller's handler of the same name when a controller is set.
#include "engine/base/Log.h"

#define HORSE_FORWARD_BUTTON(Window, Name)                                                                   \
    void Window::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {             \
        engine::log("onClickButtonCallBack_" #Name);                                                         \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Name(sender, event);                                           \
    }
