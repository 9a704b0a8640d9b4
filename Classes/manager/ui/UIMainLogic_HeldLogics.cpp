// The feature controllers the HUD makes on first request and keeps.
#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"
#include "manager/ui/uimain/marriage/UIJadeShopLogic.h"
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

namespace {

// The slot is typed as a plain Ref, so the result is cast back on every call. A creation that
// fails leaves the slot empty: the caller gets null, the warning is logged, and the next request
// tries again.
template <class T> T* held(engine::RefPtr<engine::Ref>& slot, T* (*create)(), const char* what) {
    if (!slot) {
        slot = create();
        if (!slot)
            engine::logAt(engine::LogLevel::Warning, "%s could not be made", what);
    }
    return dynamic_cast<T*>(slot.get());
}

} // namespace

UIMarriageLogic* UIMainLogic::getUIMarriageLogic() {
    return held<UIMarriageLogic>(m_pUIMarriageLogic, &UIMarriageLogic::createUIMarriageLogic,
                                 "marriage logic");
}

// Looks without making: null means the logic was never requested, could not be made or has been
// released.
UIMarriageLogic* UIMainLogic::getExistingUIMarriageLogic() const {
    return dynamic_cast<UIMarriageLogic*>(m_pUIMarriageLogic.get());
}

UIJadeShopLogic* UIMainLogic::getUIJadeShopLogic() {
    return held<UIJadeShopLogic>(m_pUIJadeShopLogic, &UIJadeShopLogic::createUIJadeShopLogic,
                                 "jade shop logic");
}

UIJadeShopLogic* UIMainLogic::getExistingUIJadeShopLogic() const {
    return dynamic_cast<UIJadeShopLogic*>(m_pUIJadeShopLogic.get());
}

UIFactionBannerLogic* UIMainLogic::getUIFactionBannerLogic() {
    return held<UIFactionBannerLogic>(m_pUIFactionBannerLogic,
                                      &UIFactionBannerLogic::createUIFactionBannerLogic, "banner logic");
}

UIFactionBannerLogic* UIMainLogic::getExistingUIFactionBannerLogic() const {
    return dynamic_cast<UIFactionBannerLogic*>(m_pUIFactionBannerLogic.get());
}

UIWealthofHeavenLogic* UIMainLogic::getUIWealthofHeavenLogic() {
    UIWealthofHeavenLogic* heaven = held<UIWealthofHeavenLogic>(
        m_pUIWealthofHeavenLogic, &UIWealthofHeavenLogic::createUIWealthofHeavenLogic,
        "wealth-of-heaven logic");
    // Unlike the other three getters, this one runs init on every request, also when the logic
    // already existed. getExistingUIWealthofHeavenLogic skips it.
    if (heaven)
        heaven->init();
    return heaven;
}

UIWealthofHeavenLogic* UIMainLogic::getExistingUIWealthofHeavenLogic() const {
    return dynamic_cast<UIWealthofHeavenLogic*>(m_pUIWealthofHeavenLogic.get());
}

// Goes through the getExisting getters, so that a logic nobody asked for is not made just to be
// released.
void UIMainLogic::releaseHeldLogics() {
    if (UIMarriageLogic* marriage = getExistingUIMarriageLogic())
        marriage->releaseUI();
    if (UIJadeShopLogic* shop = getExistingUIJadeShopLogic())
        shop->releaseUI();
    if (UIFactionBannerLogic* banner = getExistingUIFactionBannerLogic())
        banner->releaseUI();
    if (UIWealthofHeavenLogic* heaven = getExistingUIWealthofHeavenLogic())
        heaven->releaseUI();
    // The slots are emptied after all four releaseUI calls, so each logic is still held while the
    // others let go of their windows. A later getUI call makes a new logic.
    m_pUIMarriageLogic.reset();
    m_pUIWealthofHeavenLogic.reset();
    m_pUIJadeShopLogic.reset();
    m_pUIFactionBannerLogic.reset();
}
