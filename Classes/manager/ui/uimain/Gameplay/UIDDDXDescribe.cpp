/*
 * Runs the entry popup: either button hides it, and the enter button then also requests the
 * activity's map. The popup holds its controller, while the controller has only a plain pointer
 * back, which hideUI clears so that the closing work runs once. initLogic has to run before a
 * press can have an effect.
 */
#include "manager/ui/uimain/Gameplay/UIDDDXDescribe.h"

#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIDDDXDescribe)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Gameplay/UIDDDXDescribe";
}

// The popup is not retained, since it holds this controller and a reference back would keep both
// alive for good. The result is auto-released, so the caller must take hold of it within the
// frame.
UIDDDXDescribeLogic* UIDDDXDescribeLogic::createLogic(UIDDDXDescribe* popup) {
    auto* logic = new UIDDDXDescribeLogic();
    logic->m_pPopup = popup;
    logic->autorelease();
    return logic;
}

void UIDDDXDescribeLogic::hideUI() {
    try {
        UIDDDXDescribe* popup = m_pPopup;
        if (!popup)
            return;
        // The popup and this controller live on to the end of the frame: the
        // press that closes them is still running.
        retain();
        // The pair adds one reference now and drops it when the pool is emptied, leaving the count
        // balanced.
        autorelease();
        popup->retain();
        popup->autorelease();
        // Cleared before the HUD is called, so a second or nested call returns at the check above.
        m_pPopup = nullptr;
        popup->setIsClickAndVisible(false, true);
        // Without a HUD or its controller the popup is only hidden, not removed.
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            if (UIMainLogic* controller = hud->getUIMainLogic())
                controller->hideUIDDDXDescribe();
    } catch (...) {
        // An exception from any step is reported here. m_pPopup may be null by then, in which case
        // calling again does nothing.
        MyAssert(kSource, __LINE__, "hideUI", "FALSE", "%s", "");
    }
}

void UIDDDXDescribeLogic::onClickButtonCallBack_UIDDDXDescribeCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIDDDXDescribeCloseBtn");
    hideUI();
}

void UIDDDXDescribeLogic::onClickButtonCallBack_UIDDDXDescribeEnterBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIDDDXDescribeEnterBtn");
    hideUI();
    // Runs after the popup is hidden, and whether or not there was still one to hide. The id is a
    // class constant, so nothing is read from the popup.
    FactionPacket::requestZhenmotaEnter(kSceneID);
}

const UILayoutMembers<UIDDDXDescribe>& UIDDDXDescribe::layoutMembers() {
    using W = UIDDDXDescribe;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIDDDXDescribeCloseBtn>("UIDDDXDescribeCloseBtn"),
        uiMember<&W::m_pUIDDDXDescribeContent>("UIDDDXDescribeContent"),
        uiMember<&W::m_pUIDDDXDescribeTitle>("UIDDDXDescribeTitle"),
        uiMember<&W::m_pUIDDDXDescribeEnterBtn>("UIDDDXDescribeEnterBtn"),
    };
    return rows;
}

const UILayoutButtons<UIDDDXDescribe>& UIDDDXDescribe::layoutButtons() {
    using W = UIDDDXDescribe;
    // The close button's selector is written without the "onClick" of the others.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON_SELECTOR(W, UIDDDXDescribeCloseBtn, "UIDDDXDescribeCloseBtn:"),
        UI_BUTTON(W, UIDDDXDescribeEnterBtn),
    };
    return rows;
}

// The check for unbound members waits for this callback, because before the layout is read no
// member could be bound.
void UIDDDXDescribe::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}

void UIDDDXDescribe::initLogic() {
    // Repeated calls keep the first controller. holdLogic takes the auto-released object at once,
    // before the pool can drop it.
    if (!m_pLogic)
        holdLogic(UIDDDXDescribeLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIDDDXDescribe, UIDDDXDescribeCloseBtn)
UI_FORWARD_BUTTON(UIDDDXDescribe, UIDDDXDescribeEnterBtn)
