// The HUD controller's rise-order, assistant, limited-time and open-server logics.
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UIOSNLogic.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivityLogic.h"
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

UIRiseOrderLogic* UIMainLogic::getExistingUIRiseOrderLogic() const {
    return static_cast<UIRiseOrderLogic*>(m_pUIRiseOrderLogic.get());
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

namespace {
// The logic in the slot, made auto-released on first use (the slot takes its
// own reference); init runs every time.
template <class Logic> Logic* sharedLogic(engine::RefPtr<UIBaseLogic>& slot, Logic* (*create)()) {
    if (!slot)
        slot = create();
    auto* logic = static_cast<Logic*>(slot.get());
    logic->init();
    return logic;
}
} // namespace

UIOpenServerActivityLogic* UIMainLogic::getUIOpenServerActivityLogic() {
    return sharedLogic(m_pUIOpenServerActivityLogic,
                       &UIOpenServerActivityLogic::createUIOpenServerActivityLogic);
}

UIOSNLogic* UIMainLogic::getUIOSNLogic() {
    return sharedLogic(m_pUIOSNLogic, &UIOSNLogic::createUIOSNLogic);
}

void UIMainLogic::releaseHelperLogics() {
    if (m_pUIOpenServerActivityLogic)
        static_cast<UIOpenServerActivityLogic*>(m_pUIOpenServerActivityLogic.get())->releaseUI();
    if (m_pUITimeActivityLogic)
        static_cast<UITimeActivityLogic*>(m_pUITimeActivityLogic.get())->releaseUI();
    if (m_pUIRiseOrderLogic)
        static_cast<UIRiseOrderLogic*>(m_pUIRiseOrderLogic.get())->releaseUI();
    if (m_pUIAssistantLogic)
        static_cast<UIAssistantLogic*>(m_pUIAssistantLogic.get())->releaseUI();
}
