#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"

#include <new>

#include "common/Event/EventInterface.h"
#include "engine/base/Create.h"

namespace {
const Events::CallbackEventID kTradeEvents[] = {245, 246, 247, 248, 211};
}

UIBuyingbusinessLogic* UIBuyingbusinessLogic::create(UIBuyingbusiness* window) {
    return engine::createRefWith<UIBuyingbusinessLogic>(
        [&](UIBuyingbusinessLogic* logic) { return logic->init(window); });
}

bool UIBuyingbusinessLogic::init(UIBuyingbusiness* window) {
    m_pWindow = window;
    return true;
}

int UIBuyingbusinessLogic::onEvent(Events::EventInfo& /*info*/) {
    return 1;
}

void UIBuyingbusinessLogic::CancelCallBack() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIBuyingbusinessLogic::onEvent);
    for (Events::CallbackEventID id : kTradeEvents)
        Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    Events::EventInterface::ExecuteCallbackEvent(174);
}
