// The HUD controller's rise-order, assistant and limited-time activity logics.
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UITimeActivityLogic.h"
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"

namespace {

// The logic held in the slot, made there on first use; init runs every time.
template <class Logic> Logic* heldLogic(engine::RefPtr<UIBaseLogic>& slot, Logic* (*create)()) {
    if (!slot)
        slot = engine::RefPtr<UIBaseLogic>::adopt(create());
    auto* logic = static_cast<Logic*>(slot.get());
    if (logic)
        logic->init();
    return logic;
}

} // namespace

UIRiseOrderLogic* UIMainLogic::getUIRiseOrderLogic() {
    return heldLogic(m_pUIRiseOrderLogic, &UIRiseOrderLogic::createUIRiseOrderLogic);
}

UIAssistantLogic* UIMainLogic::getUIAssistantLogic() {
    return heldLogic(m_pUIAssistantLogic, &UIAssistantLogic::createUIAssistantLogic);
}

UITimeActivityLogic* UIMainLogic::getUITimeActivityLogic() {
    // Made auto-released: the slot takes its own reference.
    if (!m_pUITimeActivityLogic)
        m_pUITimeActivityLogic = UITimeActivityLogic::createUITimeActivityLogic();
    auto* logic = static_cast<UITimeActivityLogic*>(m_pUITimeActivityLogic.get());
    logic->init();
    return logic;
}

void UIMainLogic::releaseHelperLogics() {
    if (m_pUITimeActivityLogic)
        static_cast<UITimeActivityLogic*>(m_pUITimeActivityLogic.get())->releaseUI();
    if (m_pUIRiseOrderLogic)
        static_cast<UIRiseOrderLogic*>(m_pUIRiseOrderLogic.get())->releaseUI();
    if (m_pUIAssistantLogic)
        static_cast<UIAssistantLogic*>(m_pUIAssistantLogic.get())->releaseUI();
}
