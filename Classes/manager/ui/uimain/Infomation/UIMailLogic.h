#pragma once
// The mail box's logic: rebuilds the box's rows from the client state's mail
// list whenever the list changes (callback event 230), and closes the box.
// It keeps no copy of the list, and does not hold the box: the box holds it.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIMail;

class UIMailLogic : public UIBaseLogic {
public:
    static constexpr const char* kRowLayout = "20130603/Files/Infomation/UIInformationMailBar.ccbi";
    static constexpr const char* kDetailLayout = "20130603/Files/Infomation/UIInformationMail.ccbi";

    // Auto-released.
    static UIMailLogic* create();

    // Links the box, builds its rows and listens for event 230.
    void initView(UIMail* window);
    // Event 230: the rows again; stays registered.
    int packetHandler(Events::EventInfo& info);
    // The rows from the last mail upward, so that the first mail stands on
    // top and a short list hangs from the top of the view; then the box shows.
    void setEmailList();
    UIMail* getUIMail() const { return m_pUIMail; }

    // Both hide and close the box.
    void onClickButtonCallBack_UIMailCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SettingCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    // Only logged: the rows and the detail window act themselves.
    void onClickButtonCallBack_getBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MailBarNodeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_MailBarNodeDelBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InfoLayer4Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InfoLayer4Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InfoLayer4Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InfoLayer4Btn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_InfoLayer4Btn5(engine::Ref* sender, engine::ControlEvent event);

private:
    void closeBox(const char* button);
    static void logButton(const char* button);

    UIMail* m_pUIMail = nullptr;
};
