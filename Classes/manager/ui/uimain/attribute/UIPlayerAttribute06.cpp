/*
 * Ties the page's members and buttons to their layout names, passes button presses to the logic
 * and turns the gauge sprites into progress bars. PA06_SELECTORS supplies both the button rows and
 * the forwarding handlers, so the two stay in step. The members must be bound before setLogic
 * runs, as it takes the gauge sprites from m_pUIZhaohunJW and stores the bars in m_pBars.
 */
#include "manager/ui/uimain/attribute/UIPlayerAttribute06.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIPlayerAttribute06)

namespace {
using W = UIPlayerAttribute06;
} // namespace

engine::ProgressTimer* createCCProgressTimer(engine::Sprite* sprite, engine::Node* /*layer*/) {
    if (!sprite || !sprite->getParent())
        return nullptr;
    // Parent and z order are read before the removal, after which the sprite has no parent to ask.
    engine::Node* parent = sprite->getParent();
    const int z = sprite->getZOrder();
    // Removal may drop the last other reference, so this one keeps the sprite alive until the end
    // of the function.
    engine::RefPtr<engine::Sprite> keep(sprite);
    sprite->removeFromParent();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(sprite);
    if (!bar)
        return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setMidpoint(engine::Point(0, 0));
    bar->setPosition(sprite->getPosition());
    bar->setPercentage(100);
    parent->addChild(bar, z);
    return bar;
}

const UILayoutMembers<UIPlayerAttribute06>& UIPlayerAttribute06::layoutMembers() {
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIZhaohunBtn01>("UIZhaohunBtn01"),
        uiElement<&W::m_pUIZhaohunJW, 0>("UIZhaohunJW01_02"),
        uiElement<&W::m_pUIZhaohunJW, 1>("UIZhaohunJW02_02"),
        uiElement<&W::m_pUIZhaohunJW, 2>("UIZhaohunJW03_02"),
        uiElement<&W::m_pUIZhaohunJW, 3>("UIZhaohunJW04_02"),
        uiElement<&W::m_pUIZhaohunJW, 4>("UIZhaohunJW05_02"),
        uiMember<&W::m_pUIZhaohunNum>("UIZhaohunNum"),
        uiMember<&W::m_pTigerIcon>("TigerIcon"),
        uiMember<&W::m_pUIZhaohunGWTJBtn>("UIZhaohunGWTJBtn"),
        uiMember<&W::m_pUIAttributeSoulNumber01>("UIAttributeSoulNumber01"),
        uiMember<&W::m_pUIZhaohunYJLYBtn>("UIZhaohunYJLYBtn"),
        uiMember<&W::m_pUIZhaohunYJLYStopBtn>("UIZhaohunYJLYStopBtn"),
    };
    return rows;
}

const UILayoutButtons<UIPlayerAttribute06>& UIPlayerAttribute06::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {PA06_SELECTORS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIPlayerAttribute06, Name, Selector, Logged)
PA06_SELECTORS(FORWARD)
#undef FORWARD

void UIPlayerAttribute06::setLogic(UIPlayerAttributeLogic* logic) {
    // A second pass would find the sprites without a parent, get null for each and empty m_pBars.
    if (logic == m_pLogic)
        return;
    holdLogic(logic);
    for (int i = 0; i < kGauges; ++i) {
        engine::ProgressTimer* bar = createCCProgressTimer(m_pUIZhaohunJW[i].get(), this);
        // Only the height follows the percentage: at 50 the lower half shows at full width.
        if (bar)
            bar->setBarChangeRate(engine::Point(0, 1));
        m_pBars[i].reset(bar);
    }
}

void UIPlayerAttribute06::setUILogic(UIBaseLogic* logic) {
    setLogic(dynamic_cast<UIPlayerAttributeLogic*>(logic));
}
