#include "manager/ui/uimain/Hook/UIHookEnd2NewLogic.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/hook/HookData.h"
#include "manager/ui/uimain/Hook/HookTexts.h"
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Hook/UIHookEnd2NewLogic";

Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UIHookEnd2NewLogic::onEvent);
}

HookData* storedHook() {
    return DataManager::getInstance()->getHookData();
}
} // namespace

UIHookEnd2NewLogic* UIHookEnd2NewLogic::create() {
    auto* logic = new UIHookEnd2NewLogic();
    logic->init();
    return logic;
}

UIHookEnd2NewLogic::~UIHookEnd2NewLogic() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

bool UIHookEnd2NewLogic::init() {
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_HOOKEND2NEW_OPEN, this, handler());
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_HOOKEND2NEW_CLOSE, this, handler());
    return true;
}

int UIHookEnd2NewLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_HOOKEND2NEW_OPEN:
            showUI();
            break;
        case Events::CE_UI_HOOKEND2NEW_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_PACKAGE_UPDATE:
            updateUI();
            break;
        default:
            MyAssert(kSource, __LINE__, "onEvent", "false", "%s", "");
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UIHookEnd2NewLogic::showUI() {
    toggleUI();
    if (isShown())
        updateUI();
    hook::followBagChanges(this, handler(), isShown());
}

void UIHookEnd2NewLogic::hideUI() {
    hook::followBagChanges(this, handler(), false);
    closeUI();
}

void UIHookEnd2NewLogic::updateUI() {
    HookData* hook = storedHook();
    if (!hook || !m_pUI)
        return;
    const HookDB& run = hook->m_hookDB;
    m_pUI->setDuration(hook::durationText(run.m_nStartTime, run.m_nEndTime));
    m_pUI->setExp(run.m_nExp);
    m_pUI->setZhenqi(run.m_nZhenqi);
    m_pUI->setCostItem(hook::kClaimTicket, hook::bagCount(hook::kClaimTicket), 1);
}

void UIHookEnd2NewLogic::onClickButtonCallBack_UIHookEnd2NewCloseBtn(engine::Ref*, engine::ControlEvent) {
    hideUI();
}

void UIHookEnd2NewLogic::onClickButtonCallBack_UIHookEnd2NewMBtn01(engine::Ref*, engine::ControlEvent) {
    if (HookData* hook = storedHook())
        hook::claimRun(hook->m_hookDB.m_strKey);
    hideUI();
}

void UIHookEnd2NewLogic::onClickButtonCallBack_UIHookEnd2NewMBtn02(engine::Ref*, engine::ControlEvent) {
    hook::requestBuy(hook::kClaimTicket);
}
